#pragma once
// Which tag a value is stored under, chosen from its text so that reading it back gives the same text:
//   int32 when the text is exactly the decimal form of a 32-bit integer ("2000", "-5"; not "007", "+5", "-0");
//   float when it is exactly the shortest decimal form of a finite single-precision number, written in plain
//     notation ("2.5", "0.1", "-0", "3000000000"; not "2147483648", whose float writes back as "2147483600",
//     nor "1e+10");
//   double the same for double precision ("3.14159265358979", "2147483648", "2147483649");
//   boolean for exactly "true" or "false";
//   text for everything else ("True", "1.0", "1e5", "1e+10", "inf", "").
#include <cstdint>
#include <string_view>

#include "platform/doc/stored_format.h"

namespace doc {

struct TaggedValue {
  Tag tag = Tag::kText;
  std::int32_t int32 = 0;
  float single = 0;
  double real = 0;
  bool boolean = false;
};

TaggedValue ClassifyValueText(std::string_view text);
inline Tag ChooseTag(std::string_view text) { return ClassifyValueText(text).tag; }

}  // namespace doc
