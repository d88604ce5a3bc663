// The scenario runner's wait for the game's web requests:
//   wait_web [SECONDS]   runs frames until no web request is out, giving the service real time to answer
//                        (at most SECONDS of real time, 10 by default; fails when a request is still out)
// The simulated clock runs far faster than a real service answers; this lets a script go on once the
// answers are in, instead of guessing a number of frames.
#include <chrono>
#include <thread>

#include "app/script_commands.h"
#include "platform/core/engine.h"
#include "platform/net/web_client.h"

namespace app {

namespace {

void WaitWeb(ScriptContext& c, const ScriptLine& w) {
  auto* web = c.engine().service<net::WebClient>();
  const double limit = w.size() > 1 ? w.Number(1) : 10;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  // One frame first: a request asked for by the last command starts in it.
  c.Frames(1);
  while (web && web->inFlight() > 0) {
    if (std::chrono::steady_clock::now() > deadline)
      throw ScriptFailure{1, "a web request is still out after " + std::to_string(limit) + " s"};
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    c.Frames(1);
  }
  c.Frames(1);  // what the last answer started (a scene load) takes effect
}

const ScriptCommandRegistration kWaitWeb{
    {"wait_web", "wait_web [SECONDS]", "frames until no web request is out (real time, at most SECONDS)", 0, 0, WaitWeb}};

}  // namespace

}  // namespace app
