#pragma once
// The device's language as the game names it: the English name of the language ("French",
// "ChineseSimplified", "Dutch"), or "Unknown".
#include <string>
#include <string_view>

namespace eng {

// From a POSIX locale ("fr_FR.UTF-8", "de", "zh_TW", "sr_RS@latin") or a language tag ("zh-Hant").
// "C", "POSIX" and an empty text (no locale set) give "English"; an unknown language (Malay among
// them: the game reaches it only through its chooser) "Unknown".
// Chinese is "ChineseTraditional" for Taiwan, Hong Kong, Macao and the Hant script, otherwise
// "ChineseSimplified".
std::string LanguageNameFromLocale(std::string_view locale);

// The locale of the messages: the first set of LC_ALL, LC_MESSAGES and LANG.
std::string MessagesLocaleFromEnvironment();

// LanguageNameFromLocale(MessagesLocaleFromEnvironment()).
std::string DeviceLanguageName();

}  // namespace eng
