#include "platform/ui/utf8_edit.h"

#include <cstdint>

namespace eng {

namespace utf8 {

namespace {
bool Continues(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::string Sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      ++i;
      continue;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char n = static_cast<unsigned char>(s[i + k]);
      if (!Continues(n)) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (n & 0x3F);
    }
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      ++i;  // drop the lead byte; what follows is looked at again on its own
      continue;
    }
    out.append(s.substr(i, len));
    i += len;
  }
  return out;
}

size_t CountCodePoints(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += !Continues(static_cast<unsigned char>(c));
  return n;
}

size_t Snap(std::string_view s, size_t pos) {
  if (pos >= s.size()) return s.size();
  while (pos > 0 && Continues(static_cast<unsigned char>(s[pos]))) --pos;
  return pos;
}

size_t Previous(std::string_view s, size_t pos) {
  pos = Snap(s, pos);
  if (pos == 0) return 0;
  return Snap(s, pos - 1);
}

size_t Next(std::string_view s, size_t pos) {
  pos = Snap(s, pos);
  if (pos >= s.size()) return s.size();
  ++pos;
  while (pos < s.size() && Continues(static_cast<unsigned char>(s[pos]))) ++pos;
  return pos;
}

size_t BytesOfFirst(std::string_view s, size_t n) {
  size_t pos = 0;
  for (size_t k = 0; k < n && pos < s.size(); ++k) pos = Next(s, pos);
  return pos;
}

}  // namespace utf8

namespace {

std::string Clean(std::string_view typed, bool multiLine) {
  std::string valid = utf8::Sanitize(typed);
  std::string out;
  out.reserve(valid.size());
  for (char ch : valid) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\n' ? !multiLine : (c < 0x20 || c == 0x7F)) continue;
    out.push_back(ch);
  }
  return out;
}

}  // namespace

bool InsertTyped(InputField& f, std::string_view typed) {
  std::string add = Clean(typed, f.multiLine);
  if (f.characterLimit > 0) {
    size_t have = utf8::CountCodePoints(f.text);
    size_t limit = static_cast<size_t>(f.characterLimit);
    size_t room = have >= limit ? 0 : limit - have;
    add.resize(utf8::BytesOfFirst(add, room));
  }
  if (add.empty()) return false;
  f.caret = utf8::Snap(f.text, f.caret);
  f.text.insert(f.caret, add);
  f.caret += add.size();
  return true;
}

bool EraseBeforeCaret(InputField& f) {
  size_t end = utf8::Snap(f.text, f.caret);
  size_t start = utf8::Previous(f.text, end);
  f.caret = start;
  if (start == end) return false;
  f.text.erase(start, end - start);
  return true;
}

bool EraseAfterCaret(InputField& f) {
  size_t start = utf8::Snap(f.text, f.caret);
  size_t end = utf8::Next(f.text, start);
  f.caret = start;
  if (start == end) return false;
  f.text.erase(start, end - start);
  return true;
}

void MoveCaret(InputField& f, CaretMove move) {
  switch (move) {
    case CaretMove::Left: f.caret = utf8::Previous(f.text, f.caret); break;
    case CaretMove::Right: f.caret = utf8::Next(f.text, f.caret); break;
    case CaretMove::Home: f.caret = 0; break;
    case CaretMove::End: f.caret = f.text.size(); break;
  }
}

}  // namespace eng
