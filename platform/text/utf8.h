#pragma once
// UTF-8 to code points and back. Bad bytes become U+FFFD, so any input decodes.
#include <string>
#include <string_view>

namespace eng::text {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace eng::text
