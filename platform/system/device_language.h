#pragma once
// The device's language as the game names it: the English name of the language ("French",
// "ChineseSimplified", "Dutch"), or "Unknown".
#include <string>
#include <string_view>

namespace eng {

// From a POSIX locale ("fr_FR.UTF-8", "de", "zh_TW", "sr_RS@latin") or a language tag ("zh-Hant").
// "C", "POSIX", an empty text or an unknown language give "Unknown". Chinese without a region or
// script that tells its writing is "Chinese".
std::string LanguageNameFromLocale(std::string_view locale);

// The locale of the messages: the first set of LC_ALL, LC_MESSAGES and LANG.
std::string MessagesLocaleFromEnvironment();

// LanguageNameFromLocale(MessagesLocaleFromEnvironment()).
std::string DeviceLanguageName();

}  // namespace eng
