#pragma once
// Step routines: C++20 coroutines owned by a behaviour and resumed by the engine's frame loop.
//
//   eng::Routine Blink(GameObject* o) {
//     for (;;) { o->SetActive(!o->activeSelf()); co_await eng::WaitSeconds(0.5f); }
//   }
//   StartCoroutine(Blink(lamp), "Blink");
//
// A routine runs at once up to its first co_await. It dies with its owner (and so with its scene),
// can be stopped by name, and may co_await another Routine, which then runs to its end first.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace eng {

class Behaviour;
class Engine;

enum class WaitKind { None, Frame, Seconds, FixedStep, EndOfFrame, Until };

namespace detail {
struct RoutineRecord {
  Engine* engine = nullptr;
  Behaviour* owner = nullptr;
  std::string name;
  std::coroutine_handle<> root;  // owns the whole chain of frames
  std::coroutine_handle<> leaf;  // the frame to resume
  WaitKind wait = WaitKind::None;
  double until = 0;           // Seconds
  long long pass = 0;         // phase counter at the time of the wait
  std::function<bool()> ready;  // Until
  bool finished = false;
  bool stopped = false;
  bool running = false;
  std::exception_ptr error;
};
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::RoutineRecord* record = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.record) p.record->finished = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      if (record) record->error = std::current_exception();
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine from another runs it as part of the caller, to its end.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    h_.promise().record = parent.promise().record;
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().record && h_.promise().record->error) {
      auto e = std::exchange(h_.promise().record->error, nullptr);
      std::rethrow_exception(e);
    }
  }

 private:
  Handle h_;
};

namespace detail {
// Records what the suspended frame waits for; the engine's scheduler does the rest.
void Suspend(RoutineRecord* r, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
             std::function<bool()> ready);

template <WaitKind K>
struct SimpleWait {
  double seconds = 0;
  std::function<bool()> ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { Suspend(h.promise().record, h, K, seconds, std::move(ready)); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame at least `seconds` of game time later (never in the same frame).
inline auto WaitSeconds(double seconds) { return detail::SimpleWait<WaitKind::Seconds>{seconds, {}}; }
// Resumes in the next frame's update phase.
inline auto NextFrame() { return detail::SimpleWait<WaitKind::Frame>{}; }
// Resumes after the next fixed (physics) step.
inline auto NextFixedStep() { return detail::SimpleWait<WaitKind::FixedStep>{}; }
// Resumes after this frame has been drawn.
inline auto EndOfFrame() { return detail::SimpleWait<WaitKind::EndOfFrame>{}; }
// Resumes in the update phase of the first later frame on which ready() answers true.
inline auto WaitUntil(std::function<bool()> ready) {
  return detail::SimpleWait<WaitKind::Until>{0, std::move(ready)};
}
// Waits for anything with done(): a web request, for instance (held by shared_ptr while waiting).
template <class T>
auto WaitFor(std::shared_ptr<T> op) {
  return WaitUntil([op] { return !op || op->done(); });
}

}  // namespace eng
