#pragma once
// The desktop window's place between runs, kept in the settings store.
#include "platform/store/settings_store.h"
#include "platform/window/window.h"

namespace app {

// The place stored by the last run over the defaults in `options`: its position, size and full
// screen. Nothing changes when nothing was stored.
void ApplyStoredPlacement(const store::SettingsStore& prefs, eng::WindowOptions& options);
void StorePlacement(store::SettingsStore& prefs, const eng::WindowPlacement& placement);

}  // namespace app
