// The scenario runner's wait for the game's web requests, added to the command table here:
//   wait_web [SECONDS]   runs frames until no request has been under way for half a second of game
//                        time; while one is, real time passes too (a few milliseconds a frame), so
//                        that a service on this machine can answer. Fails when that takes longer
//                        than SECONDS of real time (default 20).
// The simulated clock runs far ahead of real time, so a plain `wait` may end before a request does.
#include <chrono>
#include <thread>

#include "app/host.h"
#include "app/script_commands.h"
#include "platform/core/engine.h"
#include "platform/net/web_client.h"

namespace app {

namespace {

void WaitWeb(ScriptContext& c, const ScriptLine& w) {
  auto* web = c.engine().service<net::WebClient>();
  if (!web) throw ScriptFailure{1, "this game makes no web requests"};
  const double limit = w.size() > 1 ? w.Number(1) : 20;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  // Half a second of frames with nothing under way: the step that follows an answer (a thumbnail
  // asked for after its list) has started by then.
  const long quiet = static_cast<long>(0.5 / GameHost::kHeadlessFrame);
  for (long still = 0; still < quiet;) {
    if (std::chrono::steady_clock::now() > deadline)
      throw ScriptFailure{1, "web requests still under way after " + (w.size() > 1 ? w[1] : std::string("20")) + " s"};
    if (web->inFlight() > 0) {
      still = 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } else {
      ++still;
    }
    c.Frames(1);
  }
}

const ScriptCommandRegistration kWaitWeb{
    {"wait_web", "wait_web [SECONDS]", "runs frames until the game's web requests are over (real time at most SECONDS)",
     0, 0, WaitWeb}};

}  // namespace

}  // namespace app
