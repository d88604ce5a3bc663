/*
 * Lists the languages offered and settles which one the game uses. A stored setting wins;
 * otherwise the device's language is written to the settings, so later calls return that value
 * even if the device's language changes.
 */
#include "game/Language.h"

#include <algorithm>

#include "game/GameServices.h"
#include "game/SettingsKeys.h"

const std::vector<std::string>& LanguageNames() {
  static const std::vector<std::string> names = {
      "English",  "French", "German",    "Spanish",  "Italian",           "Portuguese",         "Hungarian",
      "Polish",   "Bulgarian", "Romanian", "Czech",   "Greek",             "Turkish",            "Indonesian",
      "Japanese", "Korean", "Russian",   "ChineseSimplified", "ChineseTraditional", "Thai", "Arabic", "Malay"};
  return names;
}

bool IsTranslatedLanguage(const std::string& name) {
  const auto& names = LanguageNames();
  return name != "English" && std::find(names.begin(), names.end(), name) != names.end();
}

std::string ResolveLanguage(eng::Engine& e) {
  auto& prefs = Prefs(e);
  if (setting::Has(prefs, setting::language)) return setting::Get(prefs, setting::language);
  auto* device = e.service<DeviceInfo>();
  std::string lang = device ? device->language : "Unknown";
  if (lang == "Chinese") lang = "ChineseSimplified";
  // Stored unchecked: a name outside the list, "Unknown" included, is kept as well, and
  // IsTranslatedLanguage answers false for it.
  setting::Set(prefs, setting::language, lang);
  return lang;
}
