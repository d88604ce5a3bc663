// Arabic for a renderer that draws left to right: GNU FriBidi joins the letters into their
// presentation forms (lam-alef ligatures included) and reorders each line into visual order.
#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "platform/text/char_class.h"
#include "platform/text/text_system.h"
#include "platform/text/utf8.h"

namespace eng {

namespace {

// Characters whose only job is to steer bidi or joining: once the text is in visual order and
// joined they mean nothing, and a font may draw them as boxes. FriBidi leaves FRIBIDI_CHAR_FILL
// where the alef of a lam-alef ligature was.
bool DropAfterShaping(char32_t cp) {
  return cp == FRIBIDI_CHAR_FILL || cp == 0x200C || cp == 0x200D || cp == 0x200E || cp == 0x200F ||
         (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x061C;
}

bool HasRightToLeft(const std::u32string& line) {
  return std::any_of(line.begin(), line.end(),
                     [](char32_t cp) { return FRIBIDI_IS_RTL_LETTER(fribidi_get_bidi_type(cp)); });
}

// One line (no '\n') in logical order → shaped, in visual order. A line without right-to-left
// letters is already in visual order and stays as it is.
std::u32string ShapeLine(const std::u32string& logical) {
  constexpr size_t kLongestLine = 1 << 20;  // FriBidi counts in int; no game text comes near this
  if (!HasRightToLeft(logical) || logical.size() > kLongestLine) return logical;
  const auto len = static_cast<FriBidiStrIndex>(logical.size());
  std::vector<FriBidiChar> str(logical.begin(), logical.end());
  std::vector<FriBidiCharType> types(str.size());
  std::vector<FriBidiBracketType> brackets(str.size());
  std::vector<FriBidiLevel> levels(str.size());
  std::vector<FriBidiJoiningType> joining(str.size());
  std::vector<FriBidiArabicProp> props(str.size());

  fribidi_get_bidi_types(str.data(), len, types.data());
  fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
  // The game's Arabic texts are right-to-left paragraphs even when they open with a Latin word.
  FriBidiParType base = FRIBIDI_PAR_RTL;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()))
    return logical;  // FriBidi ran out of memory: better unshaped than nothing
  fribidi_get_joining_types(str.data(), len, joining.data());
  std::copy(joining.begin(), joining.end(), props.begin());
  fribidi_join_arabic(types.data(), len, levels.data(), props.data());
  fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels.data(), len, props.data(), str.data());
  // REORDER_NSM keeps each mark after its letter in the visual string, where a renderer wants it.
  if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), len, 0, base, levels.data(), str.data(), nullptr))
    return logical;

  std::u32string visual;
  visual.reserve(str.size());
  for (FriBidiChar c : str)
    if (!DropAfterShaping(c)) visual.push_back(c);
  return visual;
}

}  // namespace

std::string ShapeArabic(const std::string& utf8, bool keepDiacritics, bool arabicDigits) {
  std::u32string text = text::DecodeUtf8(utf8);
  if (!keepDiacritics) std::erase_if(text, [](char32_t cp) { return text::IsArabicDiacritic(cp); });

  // Each line is its own paragraph: reordering across a line break would swap the lines.
  std::u32string out;
  out.reserve(text.size());
  size_t start = 0;
  while (true) {
    const size_t end = text.find(U'\n', start);
    out += ShapeLine(text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start));
    if (end == std::u32string::npos) break;
    out.push_back(U'\n');
    start = end + 1;
  }
  // Digits change their look, not their place: the bidi order was settled on the Western digits
  // the text was written with.
  if (arabicDigits)
    for (char32_t& cp : out)
      if (cp >= U'0' && cp <= U'9') cp = 0x0660 + (cp - U'0');
  return text::EncodeUtf8(out);
}

}  // namespace eng
