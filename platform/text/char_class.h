#pragma once
// What the layout needs to know about a code point: which kind of font draws it, whether it
// attaches to the character before it, and where a line may break around it. Hand-made ranges
// covering the game's 22 languages; anything unknown counts as neutral punctuation.
namespace eng::text {

enum class Script {
  Common,  // spaces, digits, punctuation, symbols: drawn by the font of the text around them
  Latin,   // Latin, Greek, Cyrillic and other alphabets Noto Sans covers
  Han,
  Kana,
  Hangul,
  CjkPunctuation,  // ideographic space, 、。「」, full-width forms
  Thai,
  Arabic,
};

Script ScriptOf(char32_t cp);
bool IsCjk(Script s);  // Han, Kana, Hangul or CJK punctuation

// Combining marks and joiners: they belong to the character before them (same font, same
// grapheme cluster, no break in between).
bool IsMark(char32_t cp);
// Characters that take no room and need no glyph (zero-width space, joiners, bidi marks, BOM,
// soft hyphen): left out of what is drawn.
bool IsInvisible(char32_t cp);
// Breakable spaces: a line may end after them, and they vanish at the end of a line.
bool IsBreakSpace(char32_t cp);
// East Asian line-breaking rules (kinsoku): no line starts with a closing mark and none ends
// with an opening one.
bool NoBreakBefore(char32_t cp);
bool NoBreakAfter(char32_t cp);
// Thai vowels written before their consonant: a word is never cut right after one.
bool IsThaiLeadingVowel(char32_t cp);

// Arabic letters (base and presentation forms): a paragraph holding one reads right to left.
bool IsArabicLetter(char32_t cp);
// Harakat and the like, removed when diacritics are not kept. The hamza and madda marks
// (U+0653..U+0655) stay: in decomposed text they are part of the letter.
bool IsArabicDiacritic(char32_t cp);

}  // namespace eng::text
