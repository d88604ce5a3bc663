#pragma once
// The native services plugin's callbacks and where each one is sent: the country and the consent
// request go to the game's bridge object, the rewarded video's reports to its ads object. Which
// objects those are is the app's choice (their names); a plugin and the scenario runner address
// callbacks through this table alike.
#include <optional>
#include <string>
#include <vector>

#include "platform/native/native_messages.h"

namespace eng {

struct PluginAddresses {
  std::string bridgeObject;  // takes CountryCallBack, ShowGDPRConsent
  std::string adsObject;     // takes OnRewardedLoaded, OnRewardedClosed, OnRewardedCompleted
};

// Every callback name the plugin may send, in a fixed order (for usage texts).
const std::vector<std::string>& PluginCallbackNames();

// The message of a callback, or nullopt for a name the plugin does not send.
std::optional<NativeMessage> PluginCallback(const PluginAddresses& to, const std::string& name,
                                            const std::string& argument);

}  // namespace eng
