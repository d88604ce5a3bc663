#pragma once
// Line layout independent of pixels: a text is split into paragraphs at '\n', each character is
// given the font slot that draws it, and paragraphs are wrapped greedily to a width. All lengths
// are in em (multiples of the font size), since advances scale with the size.
//
// Lines break where the Unicode line-breaking rules allow (LineBreaker: after spaces, between East
// Asian characters but not before a closing mark, between Thai words, at zero-width spaces). A word
// wider than the line is cut between grapheme clusters. Spaces at a break vanish; spaces the text
// ends with stay, since callers pad texts with them. A paragraph holding Arabic letters is in
// visual order already (shaped), so it breaks at its spaces and its lines are filled from the right
// end: the first line holds the start of the sentence.
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font_catalog.h"
#include "platform/text/line_breaks.h"

namespace eng::text {

// What the layout asks of the fonts.
class RunShaper {
 public:
  virtual ~RunShaper() = default;
  virtual bool Provides(FontSlot slot, char32_t cp) = 0;
  // Advance width in em of a run drawn with one font.
  virtual float Width(FontSlot slot, std::u32string_view run) = 0;
};

struct LaidOutRun {
  FontSlot slot = FontSlot::Latin;
  std::u32string text;
  float width = 0;  // em
};

struct LaidOutLine {
  std::vector<LaidOutRun> runs;
  float width = 0;  // em
};

struct TextLayout {
  std::vector<LaidOutLine> lines;  // top to bottom; an empty text has none
  float widest = 0;                // em
  std::u32string missing;          // characters no installed font has (drawn as boxes)
  bool cutWords = false;           // a word wider than the line was cut between its clusters
};

// wrapWidth in em; 0 (or less) lays each paragraph out on one line.
TextLayout LayOutText(std::u32string_view text, float wrapWidth, RunShaper& shaper, LineBreaker& breaks);

// The slot a character is drawn with: a mark stays with the character before it (`previous`);
// digits, spaces and punctuation take the font of the text around them (`previousText`, the last
// slot that is not a symbol font); a letter takes its script's font; failing those, the first of
// Latin, symbols, CJK, Arabic, Thai, emoji that has the character. Null pointers at the start of a line.
FontSlot ChooseSlot(char32_t cp, const FontSlot* previous, const FontSlot* previousText, RunShaper& shaper,
                    bool* found);

}  // namespace eng::text
