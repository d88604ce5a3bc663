#include "platform/native/plugin_bridge.h"

namespace eng {

// Writes each call to the bridge's log before the plugin's own object takes it.
class LoggedObject : public NativeObject {
 public:
  LoggedObject(PluginBridge& bridge, std::unique_ptr<NativeObject> inner) : bridge_(bridge), inner_(std::move(inner)) {}
  void Call(const std::string& method) override {
    bridge_.Log(method);
    inner_->Call(method);
  }

 private:
  PluginBridge& bridge_;
  std::unique_ptr<NativeObject> inner_;
};

void PluginBridge::Register(const std::string& className, PluginClass pluginClass) {
  classes_[className] = std::move(pluginClass);
}

std::unique_ptr<NativeObject> PluginBridge::Create(const std::string& className) {
  auto it = classes_.find(className);
  if (it == classes_.end() || !it->second.create) return nullptr;
  std::unique_ptr<NativeObject> inner = it->second.create();
  if (!inner) return nullptr;
  // The log outlives no bridge: objects are the game's, the bridge the app's, made before the game.
  return std::make_unique<LoggedObject>(*this, std::move(inner));
}

std::optional<std::string> PluginBridge::CallStatic(const std::string& className, const std::string& method) {
  auto it = classes_.find(className);
  if (it == classes_.end()) return std::nullopt;
  Log(method);
  return it->second.callStatic ? it->second.callStatic(method) : std::nullopt;
}

void PluginBridge::Log(const std::string& method) {
  if (calls_.size() >= kLogLimit) calls_.erase(calls_.begin(), calls_.begin() + kLogLimit / 2);
  calls_.push_back(method);
}

namespace {
class SilentObject : public NativeObject {
 public:
  void Call(const std::string&) override {}
};
}  // namespace

PluginClass SilentPluginClass() {
  PluginClass c;
  c.create = [] { return std::make_unique<SilentObject>(); };
  c.callStatic = [](const std::string&) -> std::optional<std::string> { return std::string(); };
  return c;
}

}  // namespace eng
