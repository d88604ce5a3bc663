#pragma once
// Editing a text field's UTF-8 text at its caret, one code point at a time.
#include <string>
#include <string_view>

#include "platform/ui/widgets.h"

namespace eng {

namespace utf8 {
// Only well-formed UTF-8 is kept: stray bytes, overlong forms, surrogates and values past U+10FFFF
// are dropped.
std::string Sanitize(std::string_view s);
// Counts code points (every byte that does not continue a sequence).
size_t CountCodePoints(std::string_view s);
// Boundaries next to `pos`; safe on any bytes.
size_t Previous(std::string_view s, size_t pos);
size_t Next(std::string_view s, size_t pos);
// `pos` cut to the text and moved back onto a code point boundary.
size_t Snap(std::string_view s, size_t pos);
// The bytes taken by the first `n` code points.
size_t BytesOfFirst(std::string_view s, size_t n);
}  // namespace utf8

enum class CaretMove { Left, Right, Home, End };

// Each returns whether the field's text changed. Typed text is cleaned (malformed bytes and control
// characters dropped; a line break kept only in a multi-line field) and cut to the field's
// characterLimit, counted in code points.
bool InsertTyped(InputField& field, std::string_view typed);
bool EraseBeforeCaret(InputField& field);  // Backspace
bool EraseAfterCaret(InputField& field);   // Delete
void MoveCaret(InputField& field, CaretMove move);  // Home and End: the start and the end of the text

}  // namespace eng
