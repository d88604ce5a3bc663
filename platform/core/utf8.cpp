/*
 * Reads, writes and steps through UTF-8 held in plain byte strings. Read does the full validation,
 * and Decode and Sanitize advance by the length it reports, which is at least 1, so their loops
 * end. Counting and boundary moves look only at the continuation bits, so on malformed text they
 * can split it differently from Read: C3 A9 80 is two steps for Read but one for Next.
 */
#include "platform/core/utf8.h"

namespace eng::utf8 {

namespace {
bool Continues(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

Step Read(std::string_view s, size_t pos) {
  // The caller must pass pos < s.size(); there is no check here.
  const auto c = static_cast<unsigned char>(s[pos]);
  if (c < 0x80) return {c, 1, true};
  int extra;
  char32_t cp, minimum;
  // The minimum exposes overlong forms: C0 80 would decode to 0, below the 0x80 that two bytes
  // must reach.
  if ((c & 0xE0) == 0xC0) extra = 1, cp = c & 0x1F, minimum = 0x80;
  else if ((c & 0xF0) == 0xE0) extra = 2, cp = c & 0x0F, minimum = 0x800;
  else if ((c & 0xF8) == 0xF0) extra = 3, cp = c & 0x07, minimum = 0x10000;
  else return {kReplacement, 1, false};  // a stray continuation byte or no lead at all
  int got = 0;
  // Stops at the first byte that does not continue, so a broken sequence can't swallow its
  // neighbour: E2 82 41 gives one invalid step of 2 bytes, then 'A'.
  while (got < extra && pos + 1 + got < s.size() && Continues(static_cast<unsigned char>(s[pos + 1 + got]))) {
    // Six bits per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (static_cast<unsigned char>(s[pos + 1 + got]) & 0x3F);
    ++got;
  }
  const size_t length = 1 + got;
  if (got < extra) return {kReplacement, length, false};  // cut short
  // Overlong forms, surrogates and values past the last plane are not characters.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, length, false};
  return {cp, length, true};
}

std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    Step step = Read(s, i);
    out.push_back(step.cp);
    i += step.length;
  }
  return out;
}

void Append(std::string& out, char32_t cp) {
  // Replaced before the width is chosen, so a bad value takes the three-byte branch.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // U+00E9 becomes C3 A9: the top bits 3 go in the lead, the low six bits 0x29 in the second
    // byte.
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

std::string Encode(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) Append(out, cp);
  return out;
}

std::string Sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    Step step = Read(s, i);
    if (step.valid) out.append(s.substr(i, step.length));
    i += step.length;
  }
  return out;
}

size_t CountCodePoints(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += !Continues(static_cast<unsigned char>(c));
  return n;
}

size_t Snap(std::string_view s, size_t pos) {
  // Also keeps the loop below from reading s[pos] at the end of the text.
  if (pos >= s.size()) return s.size();
  while (pos > 0 && Continues(static_cast<unsigned char>(s[pos]))) --pos;
  return pos;
}

size_t Previous(std::string_view s, size_t pos) {
  pos = Snap(s, pos);
  if (pos == 0) return 0;
  // pos - 1 is the last byte of the preceding character, and Snap walks back to its lead: in 61 C3
  // A9, from 3 to 1.
  return Snap(s, pos - 1);
}

size_t Next(std::string_view s, size_t pos) {
  pos = Snap(s, pos);
  if (pos >= s.size()) return s.size();
  // The first byte is passed whatever it is, so a text that starts with a continuation byte still
  // moves forward.
  ++pos;
  while (pos < s.size() && Continues(static_cast<unsigned char>(s[pos]))) ++pos;
  return pos;
}

size_t BytesOfFirst(std::string_view s, size_t n) {
  size_t pos = 0;
  for (size_t k = 0; k < n && pos < s.size(); ++k) pos = Next(s, pos);
  return pos;
}

}  // namespace eng::utf8
