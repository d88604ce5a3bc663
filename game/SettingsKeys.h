#pragma once
// Every key of the settings store, with its type and what its absence means; the game reads and
// writes the store through these names only.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/settings_store.h"

namespace setting {

enum class Type { Int, Float, Text };

struct IntKey {
  std::string_view name;
  std::int32_t absent = 0;
};
struct FloatKey {
  std::string_view name;
  float absent = 0;
};
struct TextKey {
  std::string_view name;
  std::string_view absent = {};
};
// A "yes"/"no" text. A setting is on unless it says "no"; a state flag is on only when it says "yes".
struct SwitchKey {
  std::string_view name;
  bool onWhenAbsent;
};
// A key that counts by its presence; it always holds the same text.
struct MarkerKey {
  std::string_view name;
  std::string_view value;
};

// ---- coins and progress
inline constexpr IntKey coins{"coins"};  // the second copy of the balance; absent: the file's alone counts
inline constexpr IntKey reward10level{"reward10level"};  // the last level whose 1000-coin bonus was paid
inline constexpr FloatKey seconds_per_tile{"seconds_per_tile", 4.0f};  // the player's pace
inline constexpr IntKey rewarded_tuto{"rewarded_tuto"};  // the victory panel's video hint shown: 1, then 2
// ---- styles
inline constexpr TextKey tile{"tile"};              // the chosen tile style; absent: classic
inline constexpr TextKey background{"background"};  // the chosen background; absent: green
// ---- the daily board
inline constexpr TextKey gameoftheday{"gameoftheday"};  // the local day-month text of its last win
inline constexpr IntKey gameoftheday_coins{"gameoftheday_coins"};  // coins won on it on that day
inline constexpr IntKey gameoftheday_id{"gameoftheday_id"};        // the last board drawn (never read back)
inline constexpr IntKey gameoftheday_level{"gameoftheday_level"};
// ---- the menu
inline constexpr TextKey rewarded_timetarget{"rewarded_timetarget"};  // "HH:mm:ss dd/MM/yyyy", universal time
inline constexpr MarkerKey adwords_conversion{"adwords_conversion", "ok"};  // the welcome tutorial was shown
inline constexpr IntKey menu_tutorial{"menu_tutorial"};  // 0: the hand hint is still to come; 1: shown
// ---- options
inline constexpr SwitchKey sound{"sound", true};
inline constexpr SwitchKey autozoom{"autozoom", true};
inline constexpr TextKey language{"language"};  // a language name; absent: from the device
// ---- support and native services
inline constexpr MarkerKey noads{"noads", "yes"};  // no ads, three times the coins
inline constexpr TextKey device_id{"device_id"};
inline constexpr SwitchKey awaiting_answer{"awaiting_answer", false};
inline constexpr IntKey notification{"notification"};  // 1: the messages button shows the unread mark
inline constexpr IntKey SendMessage{"SendMessage"};    // 1: a message waits to be sent again
inline constexpr IntKey gdprconsent{"gdprconsent"};    // 1: the data consent was accepted
inline constexpr TextKey install_date{"install_date"};  // "yyyy-MM-dd", universal time
inline constexpr TextKey player_id{"player_id"};        // shown on the menu's customize panel; never written
// ---- written or removed only by the support commands (nothing else in the game reads them)
inline constexpr TextKey audienceid{"audienceid"};             // removed with the consent
inline constexpr TextKey fb_emerald{"fb_emerald"};
inline constexpr IntKey testnotification{"testnotification"};  // 1
inline constexpr TextKey registered_abtest{"registered_abtest"};
inline constexpr IntKey abtest_hasuads{"abtest_hasuads"};      // 1 or 2
// ---- the program
inline constexpr TextKey server_url{"server_url"};  // the web service's address; --server wins; absent: the default

// ---- the desktop window, where it stood when the game last ended
inline constexpr IntKey window_x{"window_x"};
inline constexpr IntKey window_y{"window_y"};
inline constexpr IntKey window_width{"window_width"};
inline constexpr IntKey window_height{"window_height"};
inline constexpr SwitchKey window_fullscreen{"window_fullscreen", false};

struct KeyInfo {
  std::string_view name;
  Type type;
};
// Every key above, for tools that list or check the store.
std::span<const KeyInfo> AllKeys();

// ---- typed access
inline std::int32_t Get(const store::SettingsStore& s, IntKey k) { return s.GetInt(k.name, k.absent); }
inline float Get(const store::SettingsStore& s, FloatKey k) { return s.GetFloat(k.name, k.absent); }
inline std::string Get(const store::SettingsStore& s, TextKey k) { return s.GetString(k.name, k.absent); }
inline bool Get(const store::SettingsStore& s, SwitchKey k) {
  if (!s.HasKey(k.name)) return k.onWhenAbsent;
  const std::string v = s.GetString(k.name);
  return k.onWhenAbsent ? v != "no" : v == "yes";
}
inline bool Get(const store::SettingsStore& s, MarkerKey k) { return s.HasKey(k.name); }

inline bool Set(store::SettingsStore& s, IntKey k, std::int32_t v) { return s.SetInt(k.name, v); }
inline bool Set(store::SettingsStore& s, FloatKey k, float v) { return s.SetFloat(k.name, v); }
inline bool Set(store::SettingsStore& s, TextKey k, std::string_view v) { return s.SetString(k.name, v); }
inline bool Set(store::SettingsStore& s, SwitchKey k, bool on) { return s.SetString(k.name, on ? "yes" : "no"); }
inline bool Set(store::SettingsStore& s, MarkerKey k) { return s.SetString(k.name, k.value); }

template <class Key>
bool Has(const store::SettingsStore& s, Key k) {
  return s.HasKey(k.name);
}
template <class Key>
bool Delete(store::SettingsStore& s, Key k) {
  return s.DeleteKey(k.name);
}

}  // namespace setting
