/*
 * Carries the window's size, position and full-screen flag between the settings store and the
 * engine's window structures; width with height, and x with y, move only as pairs.
 */
#include "app/window_settings.h"

#include "game/SettingsKeys.h"

namespace app {

void ApplyStoredPlacement(const store::SettingsStore& prefs, eng::WindowOptions& options) {
  using namespace setting;
  if (Has(prefs, window_width) && Has(prefs, window_height)) {
    options.width = Get(prefs, window_width);
    options.height = Get(prefs, window_height);
  }
  if (Has(prefs, window_x) && Has(prefs, window_y)) {
    options.x = Get(prefs, window_x);
    options.y = Get(prefs, window_y);
  }
  options.fullscreen = Get(prefs, window_fullscreen);
}

void StorePlacement(store::SettingsStore& prefs, const eng::WindowPlacement& p) {
  using namespace setting;
  // A zero or negative size is not written, so the stored one stays.
  if (p.width > 0 && p.height > 0) {
    Set(prefs, window_width, p.width);
    Set(prefs, window_height, p.height);
  }
  // Tests presence, not value: a coordinate of 0 is still stored.
  if (p.x && p.y) {
    Set(prefs, window_x, *p.x);
    Set(prefs, window_y, *p.y);
  }
  Set(prefs, window_fullscreen, p.fullscreen);
}

}  // namespace app
