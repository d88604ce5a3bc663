#pragma once
// What the layout needs to know about a code point: which kind of font draws it, whether it
// attaches to the character before it, whether it is a space a line may end with. The scripts are
// hand-made ranges covering the game's 22 languages (anything unknown counts as neutral
// punctuation); marks and spaces are ICU's character properties. Where lines break is
// line_breaks.h.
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
// Combining marks and joiners: they belong to the character before them (same font, same
// grapheme cluster, no break in between).
bool IsMark(char32_t cp);
// Characters that take no room and need no glyph (zero-width space, joiners, bidi marks, BOM,
// soft hyphen, variation selectors such as an emoji's U+FE0F): left out of what is drawn.
bool IsInvisible(char32_t cp);
// Breakable spaces (not the no-break ones): they vanish at the end of a line.
bool IsBreakSpace(char32_t cp);

// Arabic letters (base and presentation forms): a paragraph holding one reads right to left.
bool IsArabicLetter(char32_t cp);
// Harakat and the like, removed when diacritics are not kept. The hamza and madda marks
// (U+0653..U+0655) stay: in decomposed text they are part of the letter.
bool IsArabicDiacritic(char32_t cp);

}  // namespace eng::text
