#pragma once
// Messages from the native side to the game: addressed to an object by its name and to a method by
// its name, with one text argument. The native side may post from any thread; they are delivered on
// the main thread at the start of the next frame, in the order posted, to every component of the
// first active object of that name that is a MessageReceiver. A message nobody takes is dropped.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace eng {

struct NativeMessage {
  std::string object, method, argument;
};

// A component that takes messages by method name; false when it has no such method.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual bool ReceiveMessage(const std::string& method, const std::string& argument) = 0;
};

// Delivers one message now; false when no receiver took it.
bool DeliverMessage(Engine& engine, const NativeMessage& message);

class NativeMessages : public EngineSystem {
 public:
  // Joins the engine's frame and becomes engine.service<NativeMessages>(); leaves both when destroyed.
  explicit NativeMessages(Engine& engine);
  ~NativeMessages() override;
  NativeMessages(const NativeMessages&) = delete;
  NativeMessages& operator=(const NativeMessages&) = delete;

  // Safe from any thread. Past kQueueLimit waiting messages, new ones are dropped (a native side
  // that floods the game must not exhaust its memory).
  void Post(NativeMessage message);
  // Delivers what is waiting (the frame does this; the scenario runner too, between frames).
  void DeliverPending();
  size_t waiting() const;

  void OnFrameStart(Engine&) override { DeliverPending(); }
  static constexpr size_t kQueueLimit = 1000;

 private:
  Engine& engine_;
  mutable std::mutex mutex_;
  std::vector<NativeMessage> queue_;
};

}  // namespace eng
