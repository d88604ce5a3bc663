#include "game/Language.h"

#include <array>

#include "game/GameServices.h"
#include "game/SettingsKeys.h"

bool IsTranslatedLanguage(const std::string& name) {
  static const std::array<const char*, 21> names = {
      "French", "German", "Spanish", "Italian", "Portuguese", "Hungarian", "Polish",
      "Bulgarian", "Romanian", "Czech", "Greek", "Turkish", "Indonesian", "Japanese",
      "Korean", "Russian", "ChineseSimplified", "ChineseTraditional", "Thai", "Arabic", "Malay"};
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

std::string ResolveLanguage(eng::Engine& e) {
  auto& prefs = Prefs(e);
  if (setting::Has(prefs, setting::language)) return setting::Get(prefs, setting::language);
  auto* device = e.service<DeviceInfo>();
  std::string lang = device ? device->language : "Unknown";
  if (lang == "Chinese") lang = "ChineseSimplified";
  setting::Set(prefs, setting::language, lang);
  return lang;
}
