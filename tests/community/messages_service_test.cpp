// The messages panel against the real service: the device identifier, made once in its form and
// sent with every message; sends and an answer fetch running at once, none losing another's change
// to the thread; a message that failed sent once at a later start.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "community_fixture.h"
#include "game/AdManager.h"
#include "game/GameServices.h"
#include "game/SupportThread.h"
#include "server_boards.h"

using nlohmann::ordered_json;

namespace {

class MessagesService : public ::testing::Test {
 protected:
  void SetUp() override {
    server = ServerUnderTest::Start({"--seed", "none", "--messages-per-hour", "0"});
    ASSERT_TRUE(server);
    c.UseService(*server);
  }
  // Types a message into the panel's input and presses Send.
  void Send(const std::string& text) {
    c.menu()->InputMsg->text = text;
    c.f.Press("SendMsg");
  }
  // What the service keeps for a device: its messages' texts, oldest first.
  std::vector<std::string> Received(const std::string& device) {
    std::string out;
    EXPECT_EQ(RunServerCommand({"thread", "--data-dir", server->dataDir(), "--device", device}, &out), 0);
    std::vector<std::string> texts;
    for (const std::string& line : SplitLines(out)) {
      auto j = ordered_json::parse(line, nullptr, false);
      if (j.is_object() && j.value("from", "") == "player") texts.push_back(j.value("msg", ""));
    }
    return texts;
  }
  ordered_json Thread() { return support_thread::Load(c.f.g.e).value_or(ordered_json()); }

  std::unique_ptr<ServerUnderTest> server;
  CommunityFixture c;
};

TEST_F(MessagesService, TheDeviceIdentifierIsMadeOnceAndGoesWithEveryMessage) {
  c.OpenMenu();
  c.f.Press("DisplayMsg");
  c.f.Settle();
  Send("first");
  ASSERT_TRUE(c.WaitWeb());
  const std::string id = c.f.g.prefs->GetString("device_id");
  // 10 characters of a-z and 0-9, "_", the seconds since 1970-01-01 08:00 UTC at its making.
  EXPECT_TRUE(std::regex_match(id, std::regex("[a-z0-9]{10}_[0-9]+(\\.[0-9]+)?"))) << id;
  const double made = std::stod(id.substr(11));
  EXPECT_NEAR(made, c.f.Now() - 8 * 3600, 1) << id;

  c.OpenMenu();  // a later visit
  c.f.Press("DisplayMsg");
  c.f.Settle();
  Send("second");
  ASSERT_TRUE(c.WaitWeb());
  EXPECT_EQ(c.f.g.prefs->GetString("device_id"), id);
  EXPECT_EQ(Received(id), (std::vector<std::string>{"first", "second"}));
}

TEST_F(MessagesService, SendsAndAnAnswerFetchAtOnceKeepEveryChangeToTheThread) {
  const std::string id = "abcdefghij_1772851200.5";
  c.f.g.prefs->SetString("device_id", id);
  c.f.g.prefs->SetString("awaiting_answer", "yes");
  ASSERT_EQ(RunServerCommand({"answer", "--data-dir", server->dataDir(), "--device", id, "--msg", "Hello!",
                              "--coins", "10"}),
            0);
  // The menu's start fetches the answer; before it comes, the panel opens (a second fetch) and two
  // messages go out.
  c.f.LaterStart();
  MenuManager* m = c.f.Open();
  c.f.Press("DisplayMsg");
  Send("one");
  Send("two");
  ASSERT_GE(c.web.inFlight(), 3u);
  ASSERT_TRUE(c.WaitWeb());
  ordered_json data = Thread()["data"];
  ASSERT_EQ(data.size(), 4u) << data.dump();
  EXPECT_EQ(data[0]["sender"], "quorel");  // the welcome
  EXPECT_EQ(data[1], (ordered_json{{"sender", "user"}, {"msg", "one"}}));
  EXPECT_EQ(data[2], (ordered_json{{"sender", "user"}, {"msg", "two"}}));
  EXPECT_EQ(data[3], (ordered_json{{"sender", "quorel"}, {"msg", "Hello!"}}));
  EXPECT_EQ(m->current_coins, 2010);
  auto received = Received(id);  // sent side by side: in either order
  std::sort(received.begin(), received.end());
  EXPECT_EQ(received, (std::vector<std::string>{"one", "two"}));
}

TEST_F(MessagesService, AMessageThatFailedIsSentOnceAtALaterStartAndOthersKeepTheirMark) {
  const std::string id = "abcdefghij_1772851200.5";
  c.f.g.prefs->SetString("device_id", id);
  c.UseNoService();
  c.OpenMenu();
  c.f.Press("DisplayMsg");
  c.f.Settle();
  Send("lost in a tunnel");
  Send("and this one");
  ASSERT_TRUE(c.WaitWeb());
  EXPECT_EQ(Thread()["data"][1]["sent"], "no");
  EXPECT_EQ(Thread()["data"][2]["sent"], "no");
  EXPECT_EQ(c.f.g.prefs->GetInt("SendMessage"), 1);

  // A new message that goes through leaves the failed ones waiting: they were not sent.
  c.UseService(*server);
  c.f.g.prefs->SetInt("SendMessage", 1);
  c.f.Press("HideMsg");
  c.f.Settle();
  c.f.Press("DisplayMsg");
  c.f.Settle();
  Send("online again");
  ASSERT_TRUE(c.WaitWeb());
  EXPECT_EQ(Thread()["data"][1]["sent"], "no");
  EXPECT_EQ(c.f.g.prefs->GetInt("SendMessage"), 1);

  // The next start sends the two, once each, side by side (in either order).
  auto sorted = [](std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  for (int start = 0; start < 2; ++start) {
    c.OpenMenu();
    ordered_json data = Thread()["data"];
    ASSERT_EQ(data.size(), 4u) << data.dump();
    EXPECT_EQ(data[1]["sent"], "yes");
    EXPECT_EQ(data[2]["sent"], "yes");
    EXPECT_EQ(c.f.g.prefs->GetInt("SendMessage"), 0);
    EXPECT_EQ(sorted(Received(id)), sorted({"online again", "lost in a tunnel", "and this one"})) << start;
  }
}

TEST_F(MessagesService, AnAnswerTurnsAdsOffAndRaisesTheLevelOnlyUpwards) {
  const std::string id = "abcdefghij_1772851200.5";
  c.f.g.prefs->SetString("device_id", id);
  c.f.g.prefs->SetString("awaiting_answer", "yes");
  c.f.SetPlayer(40);
  auto answer = [&](std::vector<std::string> grants) {
    std::vector<std::string> args = {"answer", "--data-dir", server->dataDir(), "--device", id, "--msg", "Done"};
    args.insert(args.end(), grants.begin(), grants.end());
    ASSERT_EQ(RunServerCommand(args), 0);
    c.f.g.prefs->SetString("awaiting_answer", "yes");
  };
  struct Step {
    std::vector<std::string> grants;
    int level;  // the menu's and the file's afterwards
  } steps[] = {{{"--level", "30", "--no-ads"}, 40}, {{"--level", "60"}, 60}};
  for (const Step& s : steps) {
    answer(s.grants);
    MenuManager* m = c.OpenMenu();
    EXPECT_EQ(c.f.g.prefs->GetString("awaiting_answer"), "no");
    EXPECT_EQ(m->current_level, s.level);
    EXPECT_EQ(c.f.g.ReadPlayerData()["level"], std::to_string(s.level));
  }
  EXPECT_EQ(c.f.g.prefs->GetString("noads"), "yes");
  ASSERT_TRUE(AdManager::instance);
  EXPECT_TRUE(AdManager::instance->noads);
}

}  // namespace
