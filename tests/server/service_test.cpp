// The service as the game meets it: the real program on a loopback port, spoken to over HTTP.
#include <gtest/gtest.h>

#include "platform/res/picture_codec.h"
#include "server_boards.h"
#include "server_under_test.h"

namespace {

using nlohmann::json;

const std::string kSeedThree = std::string(TESSELANE_TEST_DIR) + "/fixtures/three_boards.json";
const std::string kDevice = "k3v9x0q2mz_1712345678.123456";

class ServiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = ServerUnderTest::Start({"--seed", "none", "--saves-per-hour", "0", "--messages-per-hour", "0"}).release();
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(server_); }
  static ServerUnderTest* server_;
  const ServerUnderTest& s() { return *server_; }
  int64_t Save(const std::string& text) {
    auto a = s().Get(SavePath(text));
    EXPECT_EQ(a.status, 200) << a.body;
    return a.json().value("id", int64_t{-1});
  }
};
ServerUnderTest* ServiceTest::server_ = nullptr;

TEST_F(ServiceTest, ASavedBoardIsListedPicturedDownloadedAndCounted) {
  auto saved = s().Get(SavePath(GameText(TowerBoard())));
  ASSERT_EQ(saved.status, 200) << saved.body;
  auto answer = saved.json();
  ASSERT_TRUE(answer.contains("id") && answer["id"].is_number_integer()) << saved.body;
  int64_t id = answer["id"];
  std::string url = answer["url"];
  ASSERT_EQ(url.rfind(s().url() + "/", 0), 0u) << url;

  auto picture = s().Get(url.substr(s().url().size()));
  EXPECT_EQ(picture.contentType, "image/png");
  std::string error;
  auto decoded = eng::DecodePicture(picture.body, &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_GT(decoded->width, 40);

  auto latest = s().Get("/mahjong/getcommunityboards.php?cat=latest").json();
  ASSERT_TRUE(latest.contains("response"));
  ASSERT_FALSE(latest["data"].empty());
  EXPECT_EQ(latest["data"][0]["id"], id);
  EXPECT_EQ(latest["data"][0]["thumbnail"], url);
  EXPECT_EQ(latest["data"][0]["played"], 0);

  auto download = s().Get("/mahjong/downloadmahjong.php?id=" + std::to_string(id));
  ASSERT_EQ(download.status, 200);
  auto board = download.json();
  ASSERT_TRUE(board.contains("response"));
  // The layout comes back with numbers as numbers and without the editor's own keys; the game reads either.
  EXPECT_EQ(board["board"], json::parse(R"({"width":8,"height":2,"data":[[[0,0],[2,0],[4,0],[6,0]],[[1,0],[3,0]]],
                                           "items":[4,2],"floors":2,"total":6})"));
  EXPECT_EQ(PlayedOf(s(), id), 1);
  s().Get("/mahjong/downloadmahjong.php?id=" + std::to_string(id));
  EXPECT_EQ(PlayedOf(s(), id), 2);
}

TEST(ServiceListTest, MostPlayedComesFirstNewestAmongEqualsAndListsStopAtFifty) {
  auto server = ServerUnderTest::Start({"--seed", "none", "--saves-per-hour", "0"});
  ASSERT_TRUE(server);
  const ServerUnderTest& s = *server;
  std::vector<int64_t> ids;
  for (int i = 0; i < 52; ++i) ids.push_back(s.Get(SavePath(GameText(RowBoard(2 + 2 * (i % 5))))).json()["id"]);
  s.Get("/mahjong/downloadmahjong.php?id=" + std::to_string(ids[3]));
  for (int i = 0; i < 3; ++i) s.Get("/mahjong/downloadmahjong.php?id=" + std::to_string(ids[10]));
  auto popular = ListedIds(s, "most_popular");
  ASSERT_EQ(popular.size(), 50u);
  EXPECT_EQ(popular[0], ids[10]);
  EXPECT_EQ(popular[1], ids[3]);
  EXPECT_EQ(popular[2], ids[51]);  // then the never-played boards, newest first
  EXPECT_EQ(popular[3], ids[50]);
  auto latest = ListedIds(s, "latest");
  ASSERT_EQ(latest.size(), 50u);
  EXPECT_EQ(latest[0], ids[51]);
  EXPECT_EQ(latest[49], ids[2]);
}

// The hostile boards the game refuses to play, and what only the service refuses, never get an id.
TEST_F(ServiceTest, RefusedBoardsGetAnErrorAndNoIdAndChangeNothing) {
  int64_t newest = Save(GameText(RowBoard(2)));
  const std::vector<std::string> refused = {
      SavePath(R"({"width":"6", "height":"4", "data":[ [ [ "0", "0" ], [ "1", "1" ] ] ], "items":[ "2" ], "floors":"1", "total":"2"})"),
      SavePath(R"({"width":"4", "height":"2", "data":[ [ [ "0", "0" ], [ "3", "0" ] ] ], "items":[ "2" ], "floors":"1", "total":"2"})"),
      SavePath(GameText(RowBoard(3))),                  // odd
      SavePath(GameText(GridBoard(166))),               // beyond the editor's 164
      SavePath("{\"width\":"),                          // not JSON
      "/mahjong/save_mahjong.php",                      // nothing sent
      "/mahjong/save_mahjong.php?json=",
  };
  for (const std::string& path : refused) {
    auto a = s().Get(path);
    EXPECT_GE(a.status, 400) << path;
    EXPECT_LT(a.status, 500) << path;
    auto body = a.json();
    EXPECT_FALSE(body.contains("id")) << path;
    EXPECT_TRUE(body.contains("error")) << path << ": " << a.body;
  }
  EXPECT_EQ(ListedIds(s(), "latest").front(), newest);
  auto largest = s().Get(SavePath(GameText(GridBoard(164))));
  EXPECT_EQ(largest.status, 200) << largest.body;
}

TEST_F(ServiceTest, UnknownOrMalformedIdsAndCategoriesAnswerErrors) {
  int64_t id = Save(GameText(RowBoard(2)));
  struct Case {
    std::string path;
    int status;
  };
  const std::vector<Case> cases = {
      {"/mahjong/downloadmahjong.php?id=" + std::to_string(id + 1000), 404},
      {"/mahjong/downloadmahjong.php?id=abc", 400},
      {"/mahjong/downloadmahjong.php?id=-1", 400},
      {"/mahjong/downloadmahjong.php?id=0", 400},
      {"/mahjong/downloadmahjong.php?id=1e3", 400},
      {"/mahjong/downloadmahjong.php?id=" + std::to_string(id) + "%20OR%201=1", 400},
      {"/mahjong/downloadmahjong.php?id=99999999999999999999999", 400},
      {"/mahjong/downloadmahjong.php", 400},
      {"/mahjong/thumbnail/" + std::to_string(id + 1000) + ".png", 404},
      {"/mahjong/thumbnail/..%2F..%2Fetc%2Fpasswd", 404},
      {"/mahjong/getcommunityboards.php?cat=friends", 400},
      {"/mahjong/getcommunityboards.php", 400},
  };
  for (const Case& c : cases) {
    auto a = s().Get(c.path);
    EXPECT_EQ(a.status, c.status) << c.path << ": " << a.body;
    EXPECT_FALSE(a.json().contains("board")) << c.path;
    EXPECT_TRUE(a.json().contains("error")) << c.path;
  }
  EXPECT_EQ(PlayedOf(s(), id), 0);
}

TEST_F(ServiceTest, MessagesAreStoredPerDeviceAndAnswersHandedOutOnce) {
  const std::string text = "Hello & thanks: 100% \"fun\" / 中文 + العربية?";
  ASSERT_EQ(s().Get("/msg/sendmessage.php?device_id=" + kDevice + "&msg=" + Escaped(text)).status, 200);
  ASSERT_EQ(s().Get("/msg/sendmessage.php?device_id=" + kDevice + "&msg=" + Escaped("second")).status, 200);
  std::string out;
  ASSERT_EQ(RunServerCommand({"thread", "--data-dir", s().dataDir(), "--device", kDevice}, &out), 0);
  auto lines = SplitLines(out);
  ASSERT_EQ(lines.size(), 2u) << out;
  EXPECT_EQ(json::parse(lines[0])["msg"], text);
  EXPECT_EQ(json::parse(lines[1])["msg"], "second");

  EXPECT_FALSE(s().Get("/msg/getanswer.php?device_id=" + kDevice).json().contains("sender"));
  ASSERT_EQ(RunServerCommand({"answer", "--data-dir", s().dataDir(), "--device", kDevice, "--msg", "Enjoy!", "--coins",
                              "500", "--rate"}),
            0);
  ASSERT_EQ(RunServerCommand({"answer", "--data-dir", s().dataDir(), "--device", kDevice, "--no-ads", "--level", "30"}),
            0);
  auto first = s().Get("/msg/getanswer.php?device_id=" + kDevice).json();
  EXPECT_TRUE(first.contains("sender"));
  EXPECT_EQ(first["msg"], "Enjoy!");
  EXPECT_EQ(first["coins"], 500);
  EXPECT_EQ(first["rate"], 1);
  EXPECT_EQ(first["no_ads"], 0);
  auto second = s().Get("/msg/getanswer.php?device_id=" + kDevice).json();
  EXPECT_EQ(second["no_ads"], 1);
  EXPECT_EQ(second["level"], 30);
  EXPECT_FALSE(s().Get("/msg/getanswer.php?device_id=" + kDevice).json().contains("sender"));
  EXPECT_FALSE(s().Get("/msg/getanswer.php?device_id=zzzzzzzzzz_1").json().contains("sender"));
}

TEST_F(ServiceTest, BadMessagesAreRefusedAndNotStored) {
  const std::string device = "abcdefghij_1700000000.5";
  const std::vector<std::string> refused = {
      "/msg/sendmessage.php?device_id=" + device,
      "/msg/sendmessage.php?device_id=" + device + "&msg=",
      "/msg/sendmessage.php?device_id=" + device + "&msg=" + std::string(2001, 'a'),
      "/msg/sendmessage.php?device_id=" + device + "&msg=%ff%fe",
      "/msg/sendmessage.php?device_id=" + device + "&msg=a%00b",
      "/msg/sendmessage.php?device_id=short&msg=hello",
      "/msg/sendmessage.php?device_id=" + Escaped("abcdefghij_1'; DROP TABLE boards; --") + "&msg=hello",
      "/msg/sendmessage.php?msg=hello",
      "/msg/getanswer.php?device_id=",
      "/msg/getanswer.php",
  };
  for (const std::string& path : refused) {
    auto a = s().Get(path);
    EXPECT_EQ(a.status, 400) << path;
    EXPECT_TRUE(a.json().contains("error")) << path;
  }
  std::string out;
  ASSERT_EQ(RunServerCommand({"thread", "--data-dir", s().dataDir(), "--device", device}, &out), 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(s().Get("/health").status, 200);
}

TEST_F(ServiceTest, AnswersBeyondTheBoundsAreNotQueued) {
  for (std::vector<std::string> extra : {std::vector<std::string>{"--coins", "100001"}, {"--msg", ""}})
    EXPECT_EQ(RunServerCommand([&] {
                std::vector<std::string> a = {"answer", "--data-dir", s().dataDir(), "--device", kDevice};
                a.insert(a.end(), extra.begin(), extra.end());
                return a;
              }()),
              2);
  EXPECT_NE(RunServerCommand({"answer", "--data-dir", s().dataDir(), "--device", "not-a-device", "--msg", "x"}), 0);
}

TEST_F(ServiceTest, PagesForPeopleAndTheHealthCheck) {
  for (const char* page : {"/privacy.php", "/eula.php", "/share_mahjong.php", "/"}) {
    auto a = s().Get(page);
    EXPECT_EQ(a.status, 200) << page;
    EXPECT_EQ(a.contentType, "text/html; charset=utf-8") << page;
    EXPECT_NE(a.body.find("<html lang=\"en\">"), std::string::npos) << page;
  }
  auto privacy = s().Get("/privacy.php").body;
  for (const char* stored : {"Boards you publish", "Play counts", "Support messages", "device identifier"})
    EXPECT_NE(privacy.find(stored), std::string::npos) << stored;
  auto health = s().Get("/health");
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.json()["storage"], "sqlite");
  auto missing = s().Get("/nothing/here");
  EXPECT_EQ(missing.status, 404);
  EXPECT_TRUE(missing.json().contains("error"));
}

// Whatever arrives, the answer is a clear refusal or a normal answer, and the service keeps answering.
TEST_F(ServiceTest, JunkRequestsNeverBringTheServiceDown) {
  const std::vector<std::string> junk = {
      "/mahjong/save_mahjong.php?json=" + std::string(7000, '['),
      "/mahjong/save_mahjong.php?json=%zz%",
      "/mahjong/save_mahjong.php?json=" + Escaped(R"({"width":"1e309","height":"nan","floors":"-0","total":"2"})"),
      "/mahjong/save_mahjong.php?json=" + Escaped(R"({"width":4,"height":2,"floors":1,"total":2,"data":"x","items":{}})"),
      "/mahjong/save_mahjong.php?json=" + Escaped(R"({"width":4,"height":2,"floors":1,"total":2,"data":[[["a"],[null,{}]]],"items":[2]})"),
      "/mahjong/getcommunityboards.php?cat=latest&cat=most_popular",
      "/mahjong/getcommunityboards.php?cat=%00",
      "/mahjong/downloadmahjong.php?id[]=1",
      "/msg/sendmessage.php?device_id=" + kDevice + "&msg=%",
      "/%2e%2e/%2e%2e/etc/passwd",
      "/mahjong/thumbnail/",
      "/mahjong/thumbnail/1.png.png",
      "/health?" + std::string(9000, 'a'),
  };
  for (const std::string& path : junk) {
    auto a = s().Get(path);
    EXPECT_NE(a.status, 0) << path.substr(0, 80);
    EXPECT_LT(a.status, 500) << path.substr(0, 80) << ": " << a.body;
  }
  EXPECT_EQ(s().Get("/health").status, 200);
}

TEST(ServiceStartTest, AFreshDatabaseGetsTheSeedBoardsOnce) {
  TempFolder dir;
  {
    auto s = ServerUnderTest::Start({"--seed", kSeedThree}, dir.path().string());
    ASSERT_TRUE(s);
    auto list = s->Get("/mahjong/getcommunityboards.php?cat=latest").json()["data"];
    ASSERT_EQ(list.size(), 3u);
    for (const auto& entry : list) {
      std::string url = entry["thumbnail"];
      auto png = s->Get(url.substr(s->url().size()));
      EXPECT_TRUE(eng::DecodePicture(png.body)) << url;
    }
  }
  auto again = ServerUnderTest::Start({"--seed", kSeedThree}, dir.path().string());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Get("/mahjong/getcommunityboards.php?cat=latest").json()["data"].size(), 3u);
}

// Behind a proxy or a load balancer the picture addresses carry the address players reach, not the one
// the process listens on.
TEST(ServiceStartTest, PictureAddressesUseThePublicAddress) {
  auto s = ServerUnderTest::Start({"--seed", kSeedThree, "--public-url", "https://boards.example.org/"});
  ASSERT_TRUE(s);
  const std::string prefix = "https://boards.example.org/mahjong/thumbnail/";
  auto saved = s->Get(SavePath(GameText(TowerBoard()))).json();
  const std::string url = saved.value("url", "");
  EXPECT_EQ(url, prefix + std::to_string(saved.value("id", 0)) + ".png");
  for (const auto& entry : s->Get("/mahjong/getcommunityboards.php?cat=latest").json()["data"]) {
    const std::string thumbnail = entry["thumbnail"];
    EXPECT_EQ(thumbnail.rfind(prefix, 0), 0u) << thumbnail;
    // The picture itself is still served by this process under that path.
    EXPECT_EQ(s->Get(thumbnail.substr(prefix.size() - std::string("/mahjong/thumbnail/").size())).contentType,
              "image/png");
  }
  for (const char* bad : {"boards.example.org", "ftp://boards.example.org", "https://boards example.org", "https://"})
    EXPECT_NE(RunServerCommand({"--public-url", bad, "--listen", "127.0.0.1:0", "--seed", "none"}), 0) << bad;
}

// `migrate` builds the schema of a new database and is harmless on one that has it; the service then
// starts on that database and seeds it as a new one.
TEST(ServiceStartTest, MigrateBuildsTheSchemaOnceAndTheServiceStartsOnIt) {
  TempFolder dir;
  const std::string data = dir.path().string();
  std::string first, second;
  ASSERT_EQ(RunServerCommand({"migrate", "--data-dir", data}, &first), 0);
  EXPECT_NE(first.find("(was 0)"), std::string::npos) << first;
  ASSERT_EQ(RunServerCommand({"migrate", "--data-dir", data}, &second), 0);
  EXPECT_EQ(second.find("was"), std::string::npos) << second;
  EXPECT_EQ(first.substr(0, first.find(" (")), second.substr(0, second.find('\n')));
  auto s = ServerUnderTest::Start({"--seed", kSeedThree}, data);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Get("/mahjong/getcommunityboards.php?cat=latest").json()["data"].size(), 3u);
}

TEST(ServiceStartTest, StopsCleanlyOnSigtermAndLogsWithoutMessageTexts) {
  auto s = ServerUnderTest::Start({"--seed", "none", "--keep-alive", "1"});
  ASSERT_TRUE(s);
  ASSERT_EQ(s->Get("/msg/sendmessage.php?device_id=" + kDevice + "&msg=my+secret+words").status, 200);
  // A client that keeps its connection open does not hold the stop up.
  httplib::Client idle("127.0.0.1", s->port());
  idle.set_keep_alive(true);
  ASSERT_TRUE(idle.Get("/health"));
  EXPECT_EQ(s->Stop(), 0);
  std::string log = s->ErrorOutput();
  EXPECT_NE(log.find("GET /msg/sendmessage.php 200"), std::string::npos) << log;
  EXPECT_EQ(log.find("secret"), std::string::npos) << log;
  EXPECT_EQ(log.find(kDevice), std::string::npos) << log;
  EXPECT_NE(log.find("stopped"), std::string::npos) << log;
}

TEST(ServiceStartTest, ABadCommandLineOrStorageIsReportedAtOnce) {
  TempFolder dir;
  const std::string data = dir.path().string();
  std::string out;
  EXPECT_NE(RunServerCommand({"--data-dir", data, "--listen", "nowhere"}, &out), 0);
  EXPECT_NE(RunServerCommand({"--data-dir", data, "--db", "mysql://somewhere", "--listen", "127.0.0.1:0"}, &out), 0);
  EXPECT_EQ(RunServerCommand({"--help"}, &out), 0);
  EXPECT_NE(out.find("--public-url"), std::string::npos);
}

}  // namespace
