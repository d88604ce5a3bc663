#pragma once
// A clean stop on SIGTERM or SIGINT. Made first thing in main, before any other thread starts: it blocks the two
// signals in every thread and waits for them on a thread of its own, where the stop action may do anything
// (a signal handler could not).
#include <atomic>
#include <functional>
#include <thread>

namespace server {

class StopOnSignal {
 public:
  explicit StopOnSignal(std::function<void()> onStop);
  ~StopOnSignal();
  StopOnSignal(const StopOnSignal&) = delete;
  StopOnSignal& operator=(const StopOnSignal&) = delete;

  // The signal that came, or 0.
  int received() const { return received_; }

 private:
  std::function<void()> onStop_;
  std::atomic<int> received_{0};
  std::atomic<bool> leaving_{false};
  std::thread waiter_;
};

}  // namespace server
