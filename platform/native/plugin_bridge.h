#pragma once
// The desktop's native side: plugin classes registered by name, standing in for the Java classes
// an Android build reaches through JNI. Every call that crosses it is written to a log, in order,
// so that tests and the scenario runner can tell what the game asked of its plugins.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/native_bridge.h"

namespace eng {

struct PluginClass {
  // Makes an object of the class; a null answer is a failed construction.
  std::function<std::unique_ptr<NativeObject>()> create;
  // Static methods: the answer, or nullopt for a method the class does not have.
  std::function<std::optional<std::string>(const std::string& method)> callStatic;
};

class PluginBridge : public NativeBridge {
 public:
  void Register(const std::string& className, PluginClass pluginClass);

  std::unique_ptr<NativeObject> Create(const std::string& className) override;
  std::optional<std::string> CallStatic(const std::string& className, const std::string& method) override;

  // The method names of every static and instance call since the bridge was made, oldest first
  // (constructions are not calls). The oldest half goes when kLogLimit is reached.
  const std::vector<std::string>& calls() const { return calls_; }
  static constexpr size_t kLogLimit = 10000;

 private:
  friend class LoggedObject;
  void Log(const std::string& method);
  std::map<std::string, PluginClass> classes_;
  std::vector<std::string> calls_;
};

// A plugin class whose objects take every call and do nothing: the headless runner's plugin,
// where scripts deliver the callbacks a real plugin would send.
PluginClass SilentPluginClass();

}  // namespace eng
