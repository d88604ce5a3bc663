// The PostgreSQL backend against a real PostgreSQL, started once for this binary: the storage contract, and
// several server processes sharing one database as they would behind a load balancer.
#include <gtest/gtest.h>

#include <iostream>

#include "platform/res/picture_codec.h"
#include "postgres_instance.h"
#include "server/postgres_storage.h"
#include "server_boards.h"
#include "server_under_test.h"
#include "staff_client.h"
#include "storage_contract.h"

namespace {

PostgresInstance* g_postgres = nullptr;
const std::string kSeedThree = std::string(TESSELANE_TEST_DIR) + "/fixtures/three_boards.json";
const std::string kDevice = "k3v9x0q2mz_1712345678.123456";

std::unique_ptr<server::Storage> FreshPostgres() { return server::OpenPostgresStorage(g_postgres->CreateDatabase(), 8); }

INSTANTIATE_TEST_SUITE_P(Postgres, StorageContract, ::testing::Values(StorageMaker{"postgresql", FreshPostgres}),
                         StorageMakerName);

TEST(PostgresStorageTest, UnreachableDatabaseIsReportedWithoutItsPassword) {
  try {
    server::OpenPostgresStorage("postgresql://tesselane:hunter2@127.0.0.1:1/none");
    FAIL() << "a database on port 1 was reached";
  } catch (const server::StorageError& e) {
    EXPECT_EQ(std::string(e.what()).find("hunter2"), std::string::npos) << e.what();
  }
  EXPECT_EQ(server::RedactedDatabaseUrl("postgresql://u:hunter2@h:5/d?sslmode=require&password=x2"),
            "postgresql://u:***@h:5/d?sslmode=require&password=***");
}

class SharedDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { url = g_postgres->CreateDatabase(); }
  std::unique_ptr<ServerUnderTest> Serve(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--db", url, "--seed", kSeedThree};
    args.insert(args.end(), extra.begin(), extra.end());
    return ServerUnderTest::Start(args);
  }
  std::string url;
};

TEST_F(SharedDatabaseTest, ABoardSavedThroughOneProcessIsListedAndDownloadedThroughTheOther) {
  auto a = Serve(), b = Serve();
  ASSERT_TRUE(a && b);
  auto saved = a->Get(SavePath(GameText(TowerBoard()))).json();
  ASSERT_TRUE(saved.contains("id"));
  int64_t id = saved["id"];
  EXPECT_EQ(ListedIds(*b, "latest").front(), id);
  auto download = b->Get("/mahjong/downloadmahjong.php?id=" + std::to_string(id)).json();
  EXPECT_EQ(download["board"]["total"], 6);
  EXPECT_EQ(PlayedOf(*a, id), 1);
  // The picture lives in the database, so either process serves it.
  auto fromA = a->Get("/mahjong/thumbnail/" + std::to_string(id) + ".png"),
       fromB = b->Get("/mahjong/thumbnail/" + std::to_string(id) + ".png");
  EXPECT_EQ(fromB.status, 200);
  EXPECT_EQ(fromA.body, fromB.body);
  EXPECT_TRUE(eng::DecodePicture(fromB.body));
  EXPECT_EQ(b->Get("/health").json()["storage"], "postgresql");
}

TEST_F(SharedDatabaseTest, MessagesAndAnswersCrossProcessesAndAnAnswerIsHandedOutOnce) {
  auto a = Serve(), b = Serve();
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->Get("/msg/sendmessage.php?device_id=" + kDevice + "&msg=" + Escaped("Where are my coins?")).status, 200);
  std::string out;
  ASSERT_EQ(RunServerCommand({"thread", "--db", url, "--device", kDevice}, &out), 0);
  EXPECT_NE(out.find("Where are my coins?"), std::string::npos);
  ASSERT_EQ(RunServerCommand({"answer", "--db", url, "--device", kDevice, "--msg", "Here", "--coins", "500"}), 0);
  auto answer = b->Get("/msg/getanswer.php?device_id=" + kDevice).json();
  EXPECT_EQ(answer["coins"], 500);
  EXPECT_FALSE(a->Get("/msg/getanswer.php?device_id=" + kDevice).json().contains("sender"));
}

TEST_F(SharedDatabaseTest, TheLimitCountsRequestsToEveryProcess) {
  auto a = Serve({"--saves-per-hour", "2"}), b = Serve({"--saves-per-hour", "2"});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Get(SavePath(GameText(RowBoard(2)))).status, 200);
  EXPECT_EQ(b->Get(SavePath(GameText(RowBoard(2)))).status, 200);
  EXPECT_EQ(a->Get(SavePath(GameText(RowBoard(2)))).status, 429);
  EXPECT_EQ(b->Get(SavePath(GameText(RowBoard(2)))).status, 429);
}

// The console keeps nothing in a process: a sign-in through one works through the other, and so does a pause
// that wrong passwords caused.
TEST_F(SharedDatabaseTest, StaffSessionsAndSignInPausesHoldInEveryProcess) {
  auto a = Serve({"--sign-in-delay", "60"}), b = Serve({"--sign-in-delay", "60"});
  ASSERT_TRUE(a && b);
  const std::string password = "correct horse battery";
  ASSERT_EQ(AddStaff(*a, "ana", password, {"--db", url}), 0);
  ASSERT_EQ(a->Get("/msg/sendmessage.php?device_id=" + kDevice + "&msg=" + Escaped("Hi there")).status, 200);
  StaffClient ana(*a);
  ASSERT_EQ(ana.SignIn("ana", password).status, 303);
  StaffClient viaB(*b);
  viaB.SetCookie("tesselane_staff", ana.Cookie("tesselane_staff"));
  auto page = viaB.Get("/staff/thread?device=" + kDevice);
  ASSERT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("Hi there"), std::string::npos);
  auto sent = viaB.Post("/staff/answer", {{"csrf", viaB.csrf()}, {"device", kDevice}, {"msg", "Hello"}, {"coins", "50"}});
  EXPECT_EQ(sent.status, 303) << sent.body;
  EXPECT_EQ(a->Get("/msg/getanswer.php?device_id=" + kDevice).json()["coins"], 50);

  StaffClient guesser(*a);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(guesser.SignIn("ana", "not it").status, 403);
  StaffClient elsewhere(*b);
  EXPECT_EQ(elsewhere.SignIn("ana", password).status, 429);
}

TEST_F(SharedDatabaseTest, ProcessesStartingTogetherMigrateAndSeedOnce) {
  std::vector<std::unique_ptr<ServerUnderTest>> servers;
  for (int i = 0; i < 3; ++i) servers.push_back(ServerUnderTest::Launch({"--db", url, "--seed", kSeedThree}));
  for (auto& s : servers) ASSERT_TRUE(s && s->WaitReady());
  EXPECT_EQ(ListedIds(*servers[0], "latest").size(), 3u);
  std::string out;
  ASSERT_EQ(RunServerCommand({"migrate", "--db", url}, &out), 0);
  EXPECT_NE(out.find("schema version"), std::string::npos) << out;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string why;
  bool absent = false;
  auto postgres = PostgresInstance::Start(&why, &absent);
  if (!postgres) {
    std::cerr << (absent ? "skipped: " : "cannot start PostgreSQL: ") << why << "\n";
    return absent ? 77 : 1;  // 77: ctest reports the binary as skipped
  }
  g_postgres = postgres.get();
  int rc = RUN_ALL_TESTS();
  g_postgres = nullptr;
  return rc;
}
