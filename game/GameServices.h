#pragma once
// The process-wide services the game's classes use, reached through the engine.
#include "platform/core/engine.h"
#include "platform/store/data_folder.h"
#include "platform/store/settings_store.h"

// The settings store: the one open per process (the app provides it before any scene loads).
inline store::SettingsStore& Prefs(eng::Engine& e) { return *e.service<store::SettingsStore>(); }
// The app's persistent data folder.
inline const store::DataFolder& DataDir(eng::Engine& e) { return *e.service<store::DataFolder>(); }

// Which build runs: the portrait Tesselane or the landscape Dunmere.
struct BuildInfo {
  bool portrait = true;
  const char* title() const { return portrait ? "Tesselane" : "Dunmere"; }
  const char* menuScene() const { return portrait ? "main_menu" : "main_menu_landscape"; }
  const char* gameScene() const { return portrait ? "base" : "base_landscape"; }
};
inline BuildInfo Build(eng::Engine& e) {
  auto* b = e.service<BuildInfo>();
  return b ? *b : BuildInfo{};
}

#include <functional>
#include <string>

// Opens an address in the system (the browser, the store app, a messaging app); the app provides it.
struct UrlOpener {
  std::function<bool(const std::string&)> open;
};
inline bool OpenUrl(eng::Engine& e, const std::string& url) {
  auto* o = e.service<UrlOpener>();
  return o && o->open && o->open(url);
}
