#pragma once
// The language of the game's texts: the stored choice, else the device's language, stored.
#include <string>

#include "platform/core/engine.h"

// The device's language as an English name ("French", "ChineseSimplified", "Chinese", "Unknown");
// the app provides it.
struct DeviceInfo {
  std::string language = "Unknown";
};

// The 21 languages the game is translated into (English is the scenes' own).
bool IsTranslatedLanguage(const std::string& name);
// Resolves and, when nothing was stored yet, stores the language ("Chinese" becomes "ChineseSimplified").
std::string ResolveLanguage(eng::Engine& e);
