/*
 * Runs the menu scene with a real web client, which a small engine system polls at each frame
 * start, so requests advance as frames run. OpenMenu comes before OpenCommunity, and both finish
 * through WaitWeb. SaveBoard asks the server directly, without the client.
 */
#include "community_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "server_boards.h"

using namespace eng;

struct CommunityFixture::Polling : EngineSystem {
  explicit Polling(net::WebClient& w) : web(w) {}
  void OnFrameStart(Engine&) override { web.Poll(); }
  net::WebClient& web;
};

CommunityFixture::CommunityFixture(bool portrait) : f(portrait), polling_(std::make_unique<Polling>(web)) {
  UseNoService();
  f.g.e.Provide<net::WebClient>(&web);
  f.g.e.AddSystem(polling_.get());
}

CommunityFixture::~CommunityFixture() {
  // The engine is a member declared before the client and the poller, so it outlives both; it must
  // let go of the poller here.
  f.g.e.Shutdown();
  f.g.e.RemoveSystem(polling_.get());
}

MenuManager* CommunityFixture::OpenMenu() {
  f.LaterStart();
  MenuManager* m = f.Open();
  f.Wait(1);
  WaitWeb();
  return m;
}

bool CommunityFixture::WaitWeb(double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // A request in flight resets the count, so follow-up requests are waited for too. The deadline
  // is in real time.
  for (int still = 0; still < 30;) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (web.inFlight() > 0) {
      still = 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
      ++still;
    }
    f.Frames(1);
  }
  return true;
}

void CommunityFixture::OpenCommunity() {
  f.Press("StartButton");
  f.Settle();
  f.Press("CommunityMode");
  f.Settle();
  EXPECT_TRUE(WaitWeb());
}

int SaveBoard(const ServerUnderTest& s, const nlohmann::ordered_json& board) {
  auto answer = s.Get(SavePath(GameText(board)));
  EXPECT_EQ(answer.status, 200) << answer.body;
  return answer.json().value("id", 0);
}
