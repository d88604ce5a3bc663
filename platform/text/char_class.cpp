#include "platform/text/char_class.h"

namespace eng::text {

namespace {
constexpr bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }
}  // namespace

Script ScriptOf(char32_t cp) {
  if (cp < 0x80) {
    if (In(cp, 'A', 'Z') || In(cp, 'a', 'z')) return Script::Latin;
    return Script::Common;
  }
  if (In(cp, 0x00C0, 0x024F)) return (cp == 0x00D7 || cp == 0x00F7) ? Script::Common : Script::Latin;
  if (In(cp, 0x0250, 0x02AF) || In(cp, 0x1E00, 0x1EFF) || In(cp, 0x2C60, 0x2C7F) || In(cp, 0xA720, 0xA7FF))
    return Script::Latin;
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
  if (In(cp, 0x2E80, 0x2FDF) || In(cp, 0x3005, 0x3007) || In(cp, 0x3021, 0x3029) || In(cp, 0x3038, 0x303B) ||
      In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xF900, 0xFAFF) || In(cp, 0x20000, 0x3FFFF))
    return Script::Han;
  if (In(cp, 0x3000, 0x303F) || In(cp, 0xFE30, 0xFE4F) || In(cp, 0xFF00, 0xFF65) || In(cp, 0xFFE0, 0xFFEE) ||
      In(cp, 0x3190, 0x31EF) || In(cp, 0x3200, 0x33FF))
    return Script::CjkPunctuation;
  return Script::Common;
}

bool IsCjk(Script s) {
  return s == Script::Han || s == Script::Kana || s == Script::Hangul || s == Script::CjkPunctuation;
}

bool IsMark(char32_t cp) {
  return In(cp, 0x0300, 0x036F) || In(cp, 0x0483, 0x0489) || In(cp, 0x1AB0, 0x1AFF) || In(cp, 0x1DC0, 0x1DFF) ||
         In(cp, 0x20D0, 0x20FF) || In(cp, 0xFE20, 0xFE2F) || In(cp, 0xFE00, 0xFE0F) ||  // variation selectors
         cp == 0x200D ||                                                                // zero-width joiner
         // Thai above and below vowels, tone marks; SARA AM leans on the consonant before it
         cp == 0x0E31 || In(cp, 0x0E33, 0x0E3A) || In(cp, 0x0E47, 0x0E4E) ||
         // Arabic marks
         In(cp, 0x0610, 0x061A) || In(cp, 0x064B, 0x065F) || cp == 0x0670 || In(cp, 0x06D6, 0x06DC) ||
         In(cp, 0x06DF, 0x06E4) || In(cp, 0x06E7, 0x06E8) || In(cp, 0x06EA, 0x06ED) || In(cp, 0x08D3, 0x08E1) ||
         In(cp, 0x08E3, 0x08FF) ||
         // Hangul and kana voicing marks that combine
         In(cp, 0x3099, 0x309A) || In(cp, 0x302A, 0x302F);
}

bool IsInvisible(char32_t cp) {
  return In(cp, 0x200B, 0x200F) || In(cp, 0x202A, 0x202E) || In(cp, 0x2060, 0x2069) || cp == 0xFEFF ||
         cp == 0x00AD || cp == 0x061C || cp == 0x034F;
}

bool IsBreakSpace(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == 0x3000 || In(cp, 0x2000, 0x2006) || In(cp, 0x2008, 0x200A) ||
         cp == 0x205F || cp == 0x1680;
}

bool NoBreakBefore(char32_t cp) {
  switch (cp) {
    case '!': case '%': case ')': case ',': case '.': case ':': case ';': case '?': case ']': case '}':
    case 0x00BB: case 0x2019: case 0x201D: case 0x2026: case 0x203A: case 0x2030:
    case 0x3001: case 0x3002: case 0x3005: case 0x3009: case 0x300B: case 0x300D: case 0x300F: case 0x3011:
    case 0x3015: case 0x3017: case 0x3019: case 0x301B: case 0x301F: case 0x303B: case 0x309D: case 0x309E:
    case 0x30A0: case 0x30FB: case 0x30FC: case 0x30FD: case 0x30FE:
    case 0xFF01: case 0xFF05: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F:
    case 0xFF3D: case 0xFF5D: case 0xFF60: case 0xFF61: case 0xFF63: case 0xFF64:
    // small kana
    case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083: case 0x3085:
    case 0x3087: case 0x308E: case 0x3095: case 0x3096: case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7:
    case 0x30A9: case 0x30C3: case 0x30E3: case 0x30E5: case 0x30E7: case 0x30EE: case 0x30F5: case 0x30F6:
      return true;
    default:
      return In(cp, 0x31F0, 0x31FF);
  }
}

bool NoBreakAfter(char32_t cp) {
  switch (cp) {
    case '(': case '[': case '{': case 0x00AB: case 0x2018: case 0x201C: case 0x2039:
    case 0x3008: case 0x300A: case 0x300C: case 0x300E: case 0x3010: case 0x3014: case 0x3016: case 0x3018:
    case 0x301A: case 0x301D: case 0xFF08: case 0xFF3B: case 0xFF5B: case 0xFF5F: case 0xFF62:
      return true;
    default:
      return false;
  }
}

bool IsThaiLeadingVowel(char32_t cp) { return In(cp, 0x0E40, 0x0E44); }

bool IsArabicLetter(char32_t cp) {
  if (In(cp, 0x0620, 0x064A) || In(cp, 0x066E, 0x066F) || In(cp, 0x0671, 0x06D3) || cp == 0x06D5 ||
      In(cp, 0x06EE, 0x06EF) || In(cp, 0x06FA, 0x06FF) || In(cp, 0x0750, 0x077F) || In(cp, 0x08A0, 0x08C9))
    return true;
  return (In(cp, 0xFB50, 0xFDFF) || In(cp, 0xFE70, 0xFEFC)) && !IsMark(cp);
}

bool IsArabicDiacritic(char32_t cp) {
  return In(cp, 0x064B, 0x0652) || In(cp, 0x0656, 0x065F) || cp == 0x0670 || In(cp, 0x0610, 0x061A) ||
         In(cp, 0x06D6, 0x06DC) || In(cp, 0x06DF, 0x06E4) || In(cp, 0x06E7, 0x06E8) || In(cp, 0x06EA, 0x06ED) ||
         In(cp, 0x08D3, 0x08E1) || In(cp, 0x08E3, 0x08FF);
}

}  // namespace eng::text
