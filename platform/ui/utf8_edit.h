#pragma once
// Editing a text field's UTF-8 text at its caret, one code point at a time (the walker is utf8.h).
#include <string>
#include <string_view>

#include "platform/core/utf8.h"
#include "platform/ui/widgets.h"

namespace eng {

enum class CaretMove { Left, Right, Home, End };

// Each returns whether the field's text changed. Typed text is cleaned (malformed bytes and control
// characters dropped; a line break kept only in a multi-line field) and cut to the field's
// characterLimit, counted in code points.
bool InsertTyped(InputField& field, std::string_view typed);
bool EraseBeforeCaret(InputField& field);  // Backspace
bool EraseAfterCaret(InputField& field);   // Delete
void MoveCaret(InputField& field, CaretMove move);  // Home and End: the start and the end of the text

}  // namespace eng
