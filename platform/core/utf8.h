#pragma once
// The one UTF-8 walker: code points read one at a time from any bytes, written back, and the
// boundaries between them. Text shaping decodes with it (bad bytes shown as U+FFFD); text fields
// keep only what it reads as well-formed.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at `pos` and the bytes it takes. Malformed bytes (a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate, a value past U+10FFFF) read as one invalid step
// over the lead byte and the continuation bytes that follow it, at least one byte.
struct Step {
  char32_t cp;  // kReplacement when not valid
  size_t length;
  bool valid;
};
Step Read(std::string_view s, size_t pos);

// Every code point, malformed steps as U+FFFD.
std::u32string Decode(std::string_view s);
// A code point in UTF-8; surrogates and values past U+10FFFF are written as U+FFFD.
void Append(std::string& out, char32_t cp);
std::string Encode(std::u32string_view cps);
// Only the well-formed steps, the malformed ones dropped.
std::string Sanitize(std::string_view s);

// Code points, counted as the bytes that do not continue a sequence.
size_t CountCodePoints(std::string_view s);
// `pos` cut to the text and moved back onto a code point boundary.
size_t Snap(std::string_view s, size_t pos);
// The boundaries before and after the code point at `pos`; safe on any bytes.
size_t Previous(std::string_view s, size_t pos);
size_t Next(std::string_view s, size_t pos);
// The bytes taken by the first `n` code points.
size_t BytesOfFirst(std::string_view s, size_t n);

}  // namespace eng::utf8
