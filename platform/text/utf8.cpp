/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of whatever is not a valid
 * character. Decoding walks the bytes once, with each lead byte fixing how many continuation bytes
 * may follow; encoding appends one code point at a time to the caller's string.
 */
#include "platform/text/utf8.h"

namespace eng::text {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  // Each pass of the loop emits one code point and consumes at least one byte, so the byte count
  // is always enough room.
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t cp;
    char32_t minimum;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, minimum = 0x10000;
    } else {
      // A stray continuation byte or a lead byte of 0xF8 and up: only this byte is skipped.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    int got = 0;
    // The bounds test must precede the read, or a sequence cut off by the end of the string would
    // read past it.
    while (got < extra && i + 1 + got < s.size() && IsContinuation(static_cast<unsigned char>(s[i + 1 + got]))) {
      // E2 82 AC goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + 1 + got]) & 0x3F);
      ++got;
    }
    if (got < extra) {  // truncated sequence: one replacement for the bytes read
      out.push_back(kReplacement);
      // The byte that broke the sequence is not consumed: E2 41 gives U+FFFD, then 'A'.
      i += 1 + got;
      continue;
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // The replacement itself then takes the three-byte branch below.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) AppendUtf8(out, cp);
  return out;
}

}  // namespace eng::text
