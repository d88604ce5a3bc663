#include "server/stop_signal.h"

#include <pthread.h>
#include <signal.h>

namespace server {

namespace {

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

StopOnSignal::StopOnSignal(std::function<void()> onStop) : onStop_(std::move(onStop)) {
  sigset_t set = StopSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  // Writing to a client that went away must not end the process.
  signal(SIGPIPE, SIG_IGN);
  waiter_ = std::thread([this, set] {
    int sig = 0;
    sigwait(&set, &sig);
    if (leaving_) return;
    received_ = sig;
    onStop_();
  });
}

StopOnSignal::~StopOnSignal() {
  if (!received_) {
    leaving_ = true;
    pthread_kill(waiter_.native_handle(), SIGTERM);  // wakes the waiter, which then just returns
  }
  waiter_.join();
}

}  // namespace server
