#pragma once
// Texts that, typed as a support message, change a setting on the device instead of being sent.
// A command is compared whole and exactly; it is neither stored in the thread nor sent.
#include <span>
#include <string>
#include <string_view>

#include "platform/store/settings_store.h"

namespace support_commands {

struct Command {
  std::string_view text;
  void (*apply)(store::SettingsStore& prefs);
  bool reloadsMenu;  // the menu starts again, as on a first start
};

std::span<const Command> All();
// The command a text names exactly, or null.
const Command* Find(std::string_view text);

}  // namespace support_commands
