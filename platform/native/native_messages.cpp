#include "platform/native/native_messages.h"

namespace eng {

bool DeliverMessage(Engine& engine, const NativeMessage& message) {
  GameObject* target = engine.Find(message.object);
  if (!target) return false;
  bool taken = false;
  // A receiver may destroy objects or load scenes; the list is copied first.
  std::vector<MessageReceiver*> receivers;
  for (auto& c : target->components())
    if (auto* r = dynamic_cast<MessageReceiver*>(c.get())) receivers.push_back(r);
  for (MessageReceiver* r : receivers) taken |= r->ReceiveMessage(message.method, message.argument);
  return taken;
}

NativeMessages::NativeMessages(Engine& engine) : engine_(engine) {
  engine_.AddSystem(this);
  engine_.Provide<NativeMessages>(this);
}

NativeMessages::~NativeMessages() {
  engine_.RemoveSystem(this);
  if (engine_.service<NativeMessages>() == this) engine_.Provide<NativeMessages>(nullptr);
}

void NativeMessages::Post(NativeMessage message) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (queue_.size() < kQueueLimit) queue_.push_back(std::move(message));
}

size_t NativeMessages::waiting() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

void NativeMessages::DeliverPending() {
  std::vector<NativeMessage> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(queue_);
  }
  // What a receiver posts while this batch runs waits for the next delivery.
  for (const NativeMessage& m : batch) DeliverMessage(engine_, m);
}

}  // namespace eng
