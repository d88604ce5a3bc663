#pragma once
// UTF-8 to code points and back for text shaping, on the one walker (platform/core/utf8.h). Bad
// bytes become U+FFFD, so any input decodes.
#include <string>
#include <string_view>

#include "platform/core/utf8.h"

namespace eng::text {

inline std::u32string DecodeUtf8(std::string_view s) { return utf8::Decode(s); }
inline std::string EncodeUtf8(std::u32string_view cps) { return utf8::Encode(cps); }
inline void AppendUtf8(std::string& out, char32_t cp) { utf8::Append(out, cp); }

}  // namespace eng::text
