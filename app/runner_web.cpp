// The scenario runner's wait for the game's web requests:
//   wait_web [SECONDS]   runs frames until no web request has been out for half a second of game time,
//                        giving the service real time to answer while one is (at most SECONDS of real
//                        time, 20 by default; fails when a request is still out then)
// The simulated clock runs far faster than a real service answers; this lets a script go on once the
// answers are in, instead of guessing a number of frames. The quiet half second lets what an answer
// starts (a scene load, the pictures of a list just built) start too, and be waited for.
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
  const double limit = w.size() > 1 ? w.Number(1) : 20;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  const long quiet = static_cast<long>(0.5 / GameHost::kHeadlessFrame);
  for (long still = 0; still < quiet;) {
    if (web && web->inFlight() > 0) {
      if (std::chrono::steady_clock::now() > deadline)
        throw ScriptFailure{1, "a web request is still out after " + (w.size() > 1 ? w[1] : std::string("20")) + " s"};
      still = 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } else {
      ++still;
    }
    c.Frames(1);
  }
}

const ScriptCommandRegistration kWaitWeb{{"wait_web", "wait_web [SECONDS]",
                                          "frames until no web request has been out for half a second (real time, "
                                          "at most SECONDS)",
                                          0, 0, WaitWeb}};

}  // namespace

}  // namespace app
