#include "platform/doc/stored_tag.h"

#include "platform/doc/decimal_text.h"

namespace doc {

TaggedValue ClassifyValueText(std::string_view text) {
  TaggedValue value;
  // Every number text the writer could produce starts with a digit or a minus sign; skip the parsers otherwise.
  const bool may_be_number = !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-');
  if (may_be_number) {
    if (const auto int32 = ParseInt32(text); int32 && DecimalText(*int32) == text) {
      value.tag = Tag::kInt32;
      value.int32 = *int32;
      return value;
    }
    if (const auto single = ParseFloat(text); single && PlainDecimalText(*single) == text) {
      value.tag = Tag::kFloat;
      value.single = *single;
      return value;
    }
    if (const auto real = ParseDouble(text); real && PlainDecimalText(*real) == text) {
      value.tag = Tag::kDouble;
      value.real = *real;
      return value;
    }
  }
  if (text == "true" || text == "false") {
    value.tag = Tag::kBoolean;
    value.boolean = text == "true";
  }
  return value;
}

}  // namespace doc
