/*
 * Maps each callback name to the game object that takes it, through one table that serves both the
 * list of names and the addressing of messages.
 */
#include "platform/native/plugin_callbacks.h"

namespace eng {

namespace {
struct Route {
  const char* name;
  bool toBridge;
};
constexpr Route kRoutes[] = {
    {"OnRewardedLoaded", false}, {"OnRewardedClosed", false}, {"OnRewardedCompleted", false},
    {"CountryCallBack", true},   {"ShowGDPRConsent", true},
};
}  // namespace

const std::vector<std::string>& PluginCallbackNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Route& r : kRoutes) v.push_back(r.name);
    return v;
  }();
  return names;
}

std::optional<NativeMessage> PluginCallback(const PluginAddresses& to, const std::string& name,
                                            const std::string& argument) {
  // A callback without a row in kRoutes gets no message, so a new one must be added there before
  // it can be sent.
  for (const Route& r : kRoutes)
    if (name == r.name) return NativeMessage{r.toBridge ? to.bridgeObject : to.adsObject, name, argument};
  return std::nullopt;
}

}  // namespace eng
