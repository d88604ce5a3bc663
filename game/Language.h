#pragma once
// The language of the game's texts: the stored choice, else the device's language, stored.
#include <string>
#include <vector>

#include "platform/core/engine.h"

// The device's language as an English name ("French", "ChineseSimplified", "Chinese", "Unknown");
// the app provides it.
struct DeviceInfo {
  std::string language = "Unknown";
};

// The 22 languages the game's texts exist in, in the chooser's order: English (the screens' own)
// first, then the 21 translations.
const std::vector<std::string>& LanguageNames();
// One of the 21 translated languages (English is not one).
bool IsTranslatedLanguage(const std::string& name);
// Resolves and, when nothing was stored yet, stores the language ("Chinese" becomes "ChineseSimplified").
std::string ResolveLanguage(eng::Engine& e);
