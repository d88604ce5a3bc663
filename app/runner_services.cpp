#include "app/runner_services.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/host.h"
#include "platform/audio/audio.h"
#include "platform/native/native_messages.h"
#include "platform/native/plugin_bridge.h"
#include "platform/native/plugin_callbacks.h"
#include "scenes/kept_objects.h"

namespace app {

std::optional<CommandError> RunServicesCommand(GameHost& host, const std::vector<std::string>& w,
                                               const std::string& rest, std::ostream& out, bool* handled) {
  *handled = true;
  const std::string& cmd = w[0];
  if (cmd == "plugin_calls") {
    out << nlohmann::json(host.plugins().calls()).dump() << "\n";
  } else if (cmd == "plugin_callback") {
    std::string names;
    for (const auto& n : eng::PluginCallbackNames()) names += (names.empty() ? "" : ", ") + n;
    if (w.size() < 2) return CommandError{2, "plugin_callback NAME [TEXT], NAME one of " + names};
    auto message = eng::PluginCallback(scenes::KeptObjectAddresses(), w[1], rest);
    if (!message) return CommandError{2, "no plugin callback named " + w[1] + " (" + names + ")"};
    // Between frames, as the plugin's callbacks arrive; what came before it goes first.
    host.messages().DeliverPending();
    if (!eng::DeliverMessage(host.engine(), *message))
      return CommandError{1, "nothing took " + w[1] + ": no active object " + message->object};
  } else if (cmd == "sounds") {
    auto& audio = host.audio();
    nlohmann::json clips = nlohmann::json::array();
    for (const auto& played : audio.log()) clips.push_back(played.clip);
    audio.ClearLog();
    out << clips.dump() << "\n";
  } else {
    *handled = false;
  }
  return std::nullopt;
}

}  // namespace app
