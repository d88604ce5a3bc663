/*
 * Classifies single code points for text layout and Arabic shaping, with no state between calls.
 * ScriptOf, IsInvisible and the Arabic tests rely on fixed ranges, while IsMark and IsBreakSpace
 * ask ICU for Unicode properties. ScriptOf returns at the first range that matches, so the order
 * of its tests is part of the result.
 */
#include "platform/text/char_class.h"

#include <unicode/uchar.h>

namespace eng::text {

namespace {
constexpr bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }
}  // namespace

Script ScriptOf(char32_t cp) {
  if (cp < 0x80) {
    if (In(cp, 'A', 'Z') || In(cp, 'a', 'z')) return Script::Latin;
    return Script::Common;
  }
  // The multiplication and division signs sit among the accented letters but belong to no script.
  if (In(cp, 0x00C0, 0x024F)) return (cp == 0x00D7 || cp == 0x00F7) ? Script::Common : Script::Latin;
  if (In(cp, 0x0250, 0x02AF) || In(cp, 0x1E00, 0x1EFF) || In(cp, 0x2C60, 0x2C7F) || In(cp, 0xA720, 0xA7FF))
    return Script::Latin;
  // Greek, and Cyrillic below, share the Latin value, so callers cannot tell the three apart.
  if (In(cp, 0x0370, 0x03FF) || In(cp, 0x1F00, 0x1FFF)) return Script::Latin;  // Greek
  if (In(cp, 0x0400, 0x052F) || In(cp, 0x2DE0, 0x2DFF) || In(cp, 0xA640, 0xA69F)) return Script::Latin;  // Cyrillic
  if (In(cp, 0x0600, 0x06FF) || In(cp, 0x0750, 0x077F) || In(cp, 0x08A0, 0x08FF) || In(cp, 0xFB50, 0xFDFF) ||
      In(cp, 0xFE70, 0xFEFC))
    return Script::Arabic;
  if (In(cp, 0x0E00, 0x0E7F)) return Script::Thai;
  if (In(cp, 0x3040, 0x30FF) || In(cp, 0x31F0, 0x31FF) || In(cp, 0xFF66, 0xFF9F) || In(cp, 0x1B000, 0x1B16F))
    return Script::Kana;
  if (In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F) || In(cp, 0xA960, 0xA97F) || In(cp, 0xAC00, 0xD7FF) ||
      In(cp, 0xFFA0, 0xFFDC))
    return Script::Hangul;
  // These few characters lie inside the 0x3000 to 0x303F block tested next, so Han must come
  // first: U+3005 gives Han, U+3001 falls through to CjkPunctuation.
  if (In(cp, 0x2E80, 0x2FDF) || In(cp, 0x3005, 0x3007) || In(cp, 0x3021, 0x3029) || In(cp, 0x3038, 0x303B) ||
      In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xF900, 0xFAFF) || In(cp, 0x20000, 0x3FFFF))
    return Script::Han;
  if (In(cp, 0x3000, 0x303F) || In(cp, 0xFE30, 0xFE4F) || In(cp, 0xFF00, 0xFF65) || In(cp, 0xFFE0, 0xFFEE) ||
      In(cp, 0x3190, 0x31EF) || In(cp, 0x3200, 0x33FF))
    return Script::CjkPunctuation;
  return Script::Common;
}

// Combining and spacing marks (Thai SARA AM among them) and the zero-width joiner: what never
// starts a grapheme cluster.
bool IsMark(char32_t cp) {
  if (cp == 0x200D) return true;
  const auto c = static_cast<UChar32>(cp);
  if (u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND)) return true;
  // Asks for the cluster property because the general category would miss SARA AM (U+0E33), which
  // Unicode lists as a letter.
  return u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_SPACING_MARK;
}

bool IsInvisible(char32_t cp) {
  return In(cp, 0x200B, 0x200F) || In(cp, 0x202A, 0x202E) || In(cp, 0x2060, 0x2069) || cp == 0xFEFF ||
         cp == 0x00AD || cp == 0x061C || cp == 0x034F || In(cp, 0xFE00, 0xFE0F) || In(cp, 0xE0100, 0xE01EF);
}

bool IsBreakSpace(char32_t cp) {
  if (cp == '\t') return true;
  const auto c = static_cast<UChar32>(cp);
  // The no-break space U+00A0 is a space separator too, but its line-break class is glue, so it
  // gives false. Tab is a control character and needs its own test above.
  return u_charType(c) == U_SPACE_SEPARATOR && u_getIntPropertyValue(c, UCHAR_LINE_BREAK) != U_LB_GLUE;
}

bool IsArabicLetter(char32_t cp) {
  if (In(cp, 0x0620, 0x064A) || In(cp, 0x066E, 0x066F) || In(cp, 0x0671, 0x06D3) || cp == 0x06D5 ||
      In(cp, 0x06EE, 0x06EF) || In(cp, 0x06FA, 0x06FF) || In(cp, 0x0750, 0x077F) || In(cp, 0x08A0, 0x08C9))
    return true;
  return (In(cp, 0xFB50, 0xFDFF) || In(cp, 0xFE70, 0xFEFC)) && !IsMark(cp);
}

bool IsArabicDiacritic(char32_t cp) {
  // The gaps are deliberate to keep: U+0653 to U+0655, the maddah and hamza marks, are not
  // matched, so ShapeArabic leaves them in when it strips diacritics.
  return In(cp, 0x064B, 0x0652) || In(cp, 0x0656, 0x065F) || cp == 0x0670 || In(cp, 0x0610, 0x061A) ||
         In(cp, 0x06D6, 0x06DC) || In(cp, 0x06DF, 0x06E4) || In(cp, 0x06E7, 0x06E8) || In(cp, 0x06EA, 0x06ED) ||
         In(cp, 0x08D3, 0x08E1) || In(cp, 0x08E3, 0x08FF);
}

}  // namespace eng::text
