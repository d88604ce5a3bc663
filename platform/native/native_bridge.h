#pragma once
// The way to the platform's native side: objects made by class name, methods called by name, and
// static methods of a class. On Android this is a Java class reached through SDL2's activity and JNI;
// on the desktop the app registers plugin classes of its own (PluginBridge). The app provides one to
// the engine: engine.Provide<NativeBridge>(&bridge). Everything runs on the main thread.
#include <memory>
#include <optional>
#include <string>

namespace eng {

// An object made on the native side.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  // An instance method with no arguments and no result ("ShowBanner").
  virtual void Call(const std::string& method) = 0;
};

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  // A new object of the class, made with no arguments; null when the class is unknown or its
  // construction failed.
  virtual std::unique_ptr<NativeObject> Create(const std::string& className) = 0;
  // A static method of the class that answers a text; nullopt when the class or method is unknown.
  virtual std::optional<std::string> CallStatic(const std::string& className, const std::string& method) = 0;
};

}  // namespace eng
