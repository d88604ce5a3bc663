/*
 * Answers script commands about plugins, opened addresses and sound by printing the host's records
 * as one line of JSON, and gives the same records to `expect` by name. Run and Value share one
 * piece of state, the count of clips already reported, which only the `sounds` command moves on.
 */
#include "app/runner_services.h"

#include <ostream>

#include "app/host.h"
#include "platform/audio/audio.h"
#include "platform/native/native_messages.h"
#include "platform/native/plugin_bridge.h"
#include "platform/native/plugin_callbacks.h"
#include "scenes/kept_objects.h"

namespace app {

nlohmann::ordered_json ServicesCommands::SoundsSinceLast() const {
  const auto& audio = host_.audio();
  nlohmann::ordered_json clips = nlohmann::ordered_json::array();
  const auto& log = audio.log();
  // dropped() + i is a clip's number counted from the first start, so the mark holds when old
  // entries leave the log. With 5 dropped, 3 in the log and soundsSeen_ at 6, the clips numbered 6
  // and 7 are returned.
  for (size_t i = 0; i < log.size(); ++i)
    if (audio.dropped() + i >= soundsSeen_) clips.push_back(log[i].clip);
  return clips;
}

bool ServicesCommands::Run(const std::vector<std::string>& w, const std::string& rest, std::ostream& out,
                           std::optional<CommandError>* error) {
  const std::string& cmd = w[0];
  if (cmd == "plugin_calls") {
    out << nlohmann::json(host_.plugins().calls()).dump() << "\n";
  } else if (cmd == "opened_addresses") {
    out << nlohmann::json(host_.openedAddresses()).dump() << "\n";
  } else if (cmd == "plugin_callback") {
    std::string names;
    for (const auto& n : eng::PluginCallbackNames()) names += (names.empty() ? "" : ", ") + n;
    // The comma makes this return true after setting the error: the command was known, though its
    // line was bad.
    if (w.size() < 2) return *error = CommandError{2, "plugin_callback NAME [TEXT], NAME one of " + names}, true;
    auto message = eng::PluginCallback(scenes::KeptObjectAddresses(), w[1], rest);
    if (!message) return *error = CommandError{2, "no plugin callback named " + w[1] + " (" + names + ")"}, true;
    // Between frames, as the plugin's callbacks arrive; what came before it goes first.
    host_.messages().DeliverPending();
    if (!eng::DeliverMessage(host_.engine(), *message))
      *error = CommandError{1, "nothing took " + w[1] + ": no active object " + message->object};
  } else if (cmd == "sounds") {
    out << SoundsSinceLast().dump() << "\n";
    // Moved on only after printing, or the list would come out empty.
    soundsSeen_ = host_.audio().dropped() + host_.audio().log().size();
  } else {
    return false;
  }
  return true;
}

std::optional<nlohmann::ordered_json> ServicesCommands::Value(const std::string& name) const {
  if (name == "plugin_calls") return nlohmann::ordered_json(host_.plugins().calls());
  if (name == "sounds") return SoundsSinceLast();
  if (name == "opened_addresses") return nlohmann::ordered_json(host_.openedAddresses());
  return std::nullopt;
}

}  // namespace app
