// `make run`'s local service: started only when nothing answers on this machine's loopback, stopped with the game.
#include "app/local_service.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <sstream>
#include <thread>

#include "server_under_test.h"

namespace {

// A missing port means 80, and a lone slash at the end is allowed, but any further path, https,
// another host or a port above 65535 gives no address.
TEST(LocalServiceTest, OnlyPlainHttpOnLoopbackIsOurs) {
  struct Case {
    const char* url;
    bool ours;
    int port;
  };
  for (const Case& c : std::vector<Case>{{"http://127.0.0.1:8780", true, 8780},
                                         {"http://localhost", true, 80},
                                         {"http://[::1]:9000/", true, 9000},
                                         {"https://127.0.0.1:8780", false, 0},
                                         {"http://example.com:8780", false, 0},
                                         {"http://127.0.0.1:8780/api", false, 0},
                                         {"http://127.0.0.1:99999", false, 0},
                                         {"http://127.0.0.1:80a", false, 0}}) {
    auto a = app::ParseLoopbackAddress(c.url);
    EXPECT_EQ(a.has_value(), c.ours) << c.url;
    if (a) {
      EXPECT_EQ(a->port, c.port) << c.url;
    }
  }
}

TEST(LocalServiceTest, StartsWhenNothingAnswersAndStopsWithTheGame) {
  TempFolder player;
  // A port that was free a moment ago, so that nothing answers at this address before the service
  // is started.
  const std::string url = "http://127.0.0.1:" + std::to_string(FreePort());
  std::ostringstream log;
  {
    auto local = app::LocalService::StartIfNeeded(TESSELANE_SERVER, url, player.path(), log);
    // The log is the only account of a failed start, so it is printed here.
    ASSERT_TRUE(local) << log.str();
    EXPECT_TRUE(app::SomethingAnswers(url));
    EXPECT_TRUE(std::filesystem::exists(player.path() / "server" / "tesselane-server.sqlite"));
    // A second game finds it answering and starts nothing.
    std::ostringstream quiet;
    // The first service still holds the port in this block, so the result must be empty.
    EXPECT_FALSE(app::LocalService::StartIfNeeded(TESSELANE_SERVER, url, player.path(), quiet));
  }
  // Leaving the block destroyed `local`, which stops the service. There is no waiting loop here,
  // so the destructor may return only once the address has stopped answering.
  EXPECT_FALSE(app::SomethingAnswers(url));
}

TEST(LocalServiceTest, AnAddressElsewhereIsLeftAlone) {
  TempFolder player;
  std::ostringstream log;
  // The host is loopback, but https makes the address not ours. Port and folder are left
  // untouched, which the missing "server" folder shows.
  EXPECT_FALSE(app::LocalService::StartIfNeeded(TESSELANE_SERVER, "https://127.0.0.1:1", player.path(), log));
  EXPECT_FALSE(std::filesystem::exists(player.path() / "server"));
}

}  // namespace

namespace {

// A game that is killed instead of closed leaves no service running behind it.
TEST(LocalServiceTest, TheServiceEndsWhenTheProgramThatStartedItIsKilled) {
  TempFolder dir;
  const int port = FreePort();
  std::string error;
  // The shell plays the game that gets killed. "&" makes the service its child and "wait" keeps
  // the shell alive as the parent; without them the shell could finish early or be replaced by the
  // service, and the kill would hit the wrong process.
  auto parent = eng::ChildProcess::Start({"sh", "-c",
                                          std::string(TESSELANE_SERVER) + " --listen 127.0.0.1:" + std::to_string(port) +
                                              " --data-dir " + dir.path().string() +
                                              " --seed none --access-log off --stop-with-parent & wait"},
                                         {true, (dir.path() / "err.txt").string(), {}}, &error);
  ASSERT_TRUE(parent) << error;
  // The service writes to the output it inherits from the shell, and its first line there is taken
  // as the sign that it is up.
  ASSERT_TRUE(parent->ReadLine(std::chrono::seconds(20)).has_value());
  const std::string url = "http://127.0.0.1:" + std::to_string(port);
  ASSERT_TRUE(app::SomethingAnswers(url));
  // SIGKILL can't be caught, so the shell has no chance to stop its child. Only --stop-with-parent
  // can end the service.
  kill(parent->pid(), SIGKILL);
  parent->WaitFor(std::chrono::seconds(5));
  bool gone = false;
  // The service notices the death in its own time, so the test asks again every 100 ms, for about
  // ten seconds in all.
  for (int i = 0; i < 100 && !gone; ++i) {
    gone = !app::SomethingAnswers(url);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(gone);
}

}  // namespace
