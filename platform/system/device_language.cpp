#include "platform/system/device_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace eng {

namespace {

struct Entry {
  std::string_view code, name;
};

// ISO 639 codes (and the old ones some systems still use) to the English names the game knows.
// Malay is not among them: the game's list of system languages has no such name (Android's has
// none), so Malay is only ever picked in the game's own chooser.
constexpr Entry kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"bn", "Bengali"},
    {"bs", "SerboCroatian"}, {"ca", "Catalan"}, {"cnr", "SerboCroatian"}, {"cs", "Czech"}, {"cy", "Welsh"},
    {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},
    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},   {"fil", "Filipino"},
    {"fo", "Faroese"},    {"fr", "French"},     {"ga", "Irish"},      {"gl", "Galician"},  {"he", "Hebrew"},
    {"hi", "Hindi"},      {"hr", "SerboCroatian"}, {"hu", "Hungarian"}, {"hy", "Armenian"}, {"id", "Indonesian"},
    {"in", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"iw", "Hebrew"},    {"ja", "Japanese"},
    {"ka", "Georgian"},   {"kk", "Kazakh"},     {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"mk", "Macedonian"}, {"mo", "Romanian"},   {"nb", "Norwegian"}, {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},  {"sl", "Slovenian"}, {"sq", "Albanian"},
    {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"sw", "Swahili"},    {"ta", "Tamil"},     {"th", "Thai"},
    {"tl", "Filipino"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"ur", "Urdu"},      {"vi", "Vietnamese"},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ChineseName(const std::vector<std::string>& subtags) {
  for (const auto& t : subtags) {
    if (t == "hans" || t == "cn" || t == "sg" || t == "my") return "ChineseSimplified";
    if (t == "hant" || t == "tw" || t == "hk" || t == "mo") return "ChineseTraditional";
  }
  return "ChineseSimplified";  // the writing of most Chinese readers
}

}  // namespace

std::string LanguageNameFromLocale(std::string_view locale) {
  // A list ("fr_FR:en") names its first choice first.
  locale = locale.substr(0, locale.find(':'));
  std::string text = Lower(locale);
  std::string modifier;
  if (size_t at = text.find('@'); at != std::string::npos) {
    modifier = text.substr(at + 1);
    text.erase(at);
  }
  if (size_t dot = text.find('.'); dot != std::string::npos) text.erase(dot);
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == '_' || text[i] == '-') {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  const std::string& language = parts.front();
  // No locale at all is the POSIX one, whose messages are English.
  if (locale.empty() || language == "c" || language == "posix") return "English";
  if (language.empty()) return "Unknown";
  if (language == "zh") {
    std::vector<std::string> subtags(parts.begin() + 1, parts.end());
    if (!modifier.empty()) subtags.push_back(modifier);
    return ChineseName(subtags);
  }
  for (const Entry& e : kLanguages)
    if (e.code == language) return std::string(e.name);
  return "Unknown";
}

std::string MessagesLocaleFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return {};
}

std::string DeviceLanguageName() { return LanguageNameFromLocale(MessagesLocaleFromEnvironment()); }

}  // namespace eng
