/*
 * Each edit works on the field's text and caret together: the caret is brought to a code point
 * boundary first, then whole code points go in or out there, so no character is split.
 */
#include "platform/ui/utf8_edit.h"

namespace eng {

namespace {

std::string Clean(std::string_view typed, bool multiLine) {
  std::string valid = utf8::Sanitize(typed);
  std::string out;
  out.reserve(valid.size());
  for (char ch : valid) {
    unsigned char c = static_cast<unsigned char>(ch);
    // Bytes of multi-byte characters are all 0x80 or above, so this byte test cannot cut one. Tabs
    // and carriage returns go even in a multi-line field.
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
    // With a limit of 10 and 8 present, room is 2; text already over the limit gives 0 instead of
    // wrapping the unsigned subtraction.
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
  // Stored even when nothing is erased, so the snapped position is kept.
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
