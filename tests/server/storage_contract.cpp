/*
 * Puts boards, support messages, answers and rate limits through the same checks on whichever
 * backend the test parameter makes. SetUp builds and migrates a new storage before each test body,
 * so the tests can count rows exactly. Board and Answer fill in the fields a test does not care
 * about, and everything then goes through the shared storage pointer. Times are numbers chosen by
 * the tests, so refills and deliveries need no real waiting.
 */
#include "storage_contract.h"

#include <atomic>
#include <thread>

#include "server/migrations.h"

using namespace server;

void StorageContract::SetUp() {
  storage = GetParam().make();
  // A fatal failure here keeps the test body from running on a database without its tables.
  ASSERT_EQ(storage->Migrate(), LatestSchemaVersion());
}

std::string StorageMakerName(const ::testing::TestParamInfo<StorageMaker>& info) { return info.param.name; }

namespace {

NewBoard Board(int tiles, std::string png = "png") {
  NewBoard b;
  // The tile count is written into the document, so a test can tell which board it got back:
  // Board(4) holds {"total":4}.
  b.document = "{\"total\":" + std::to_string(tiles) + "}";
  b.tiles = tiles;
  b.thumbnailPng = std::move(png);
  b.createdAt = 1700000000;
  return b;
}

// Keeps the order of the list, so comparing the result checks sorting as well as content.
std::vector<std::int64_t> Ids(const std::vector<BoardSummary>& list) {
  std::vector<std::int64_t> ids;
  for (const auto& b : list) ids.push_back(b.id);
  return ids;
}

SupportAnswer Answer(const std::string& device, const std::string& text) {
  SupportAnswer a;
  a.deviceId = device;
  a.sender = "staff";
  a.text = text;
  a.coins = 500;
  a.rate = true;
  a.createdAt = 1700000000;
  return a;
}

TEST_P(StorageContract, MigratingAgainChangesNothing) {
  EXPECT_EQ(storage->SchemaVersion(), LatestSchemaVersion());
  EXPECT_EQ(storage->Migrate(), LatestSchemaVersion());
  // A row saved between two migrations shows that the repeated one neither drops nor rebuilds the
  // tables.
  storage->SaveBoard(Board(2));
  EXPECT_EQ(storage->Migrate(), LatestSchemaVersion());
  EXPECT_EQ(storage->CountBoards(), 1);
}

TEST_P(StorageContract, ListsMostPlayedThenNewestAmongEquals) {
  std::vector<std::int64_t> id;
  // All four boards carry the same createdAt, so newest first has to follow the order of saving.
  // The plays below come to 0, 2, 1 and 0, which leaves id[3] and id[0] tied, and the newer id[3]
  // goes first.
  for (int i = 0; i < 4; ++i) id.push_back(storage->SaveBoard(Board(2 + 2 * i)));
  storage->PlayBoard(id[1]);
  storage->PlayBoard(id[1]);
  storage->PlayBoard(id[2]);
  EXPECT_EQ(Ids(storage->ListBoards(BoardOrder::MostPlayed, 50)), (std::vector<std::int64_t>{id[1], id[2], id[3], id[0]}));
  EXPECT_EQ(Ids(storage->ListBoards(BoardOrder::Newest, 50)), (std::vector<std::int64_t>{id[3], id[2], id[1], id[0]}));
  EXPECT_EQ(Ids(storage->ListBoards(BoardOrder::Newest, 2)), (std::vector<std::int64_t>{id[3], id[2]}));
  auto played = storage->ListBoards(BoardOrder::MostPlayed, 1);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].played, 2);
}

TEST_P(StorageContract, APlayHandsOutTheDocumentAndCountsOnce) {
  // The length is given because the text would otherwise end at the first NUL.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\xff", 11);  // picture bytes hold NULs and high bytes
  std::int64_t id = storage->SaveBoard(Board(4, png));
  EXPECT_EQ(storage->Thumbnail(id), png);
  EXPECT_EQ(storage->PlayBoard(id), "{\"total\":4}");
  // Reading the thumbnail before did not count; only PlayBoard raises the number.
  EXPECT_EQ(storage->ListBoards(BoardOrder::Newest, 1)[0].played, 1);
  // An identifier not handed out yet gives nothing and must not create a row, as the count below
  // confirms.
  EXPECT_EQ(storage->PlayBoard(id + 1), std::nullopt);
  EXPECT_EQ(storage->Thumbnail(id + 1), std::nullopt);
  EXPECT_EQ(storage->CountBoards(), 1);
}

TEST_P(StorageContract, SeedsOnlyADatabaseThatNeverHadBoards) {
  EXPECT_FALSE(storage->WasSeeded());
  // The result is the number of boards added, so a refused seeding returns 0.
  EXPECT_EQ(storage->SeedIfEmpty({Board(2), Board(4), Board(6)}), 3);
  EXPECT_TRUE(storage->WasSeeded());
  EXPECT_EQ(storage->SeedIfEmpty({Board(2)}), 0);
  EXPECT_EQ(storage->CountBoards(), 3);
}

TEST_P(StorageContract, ADatabaseWithPlayersBoardsIsNotSeeded) {
  storage->SaveBoard(Board(2));
  EXPECT_EQ(storage->SeedIfEmpty({Board(4), Board(6)}), 0);
  EXPECT_EQ(storage->CountBoards(), 1);
}

TEST_P(StorageContract, MessagesAreKeptPerDevice) {
  storage->AddMessage("aaaaaaaaaa_1", "first", 10);
  storage->AddMessage("bbbbbbbbbb_2", "other's", 11);
  storage->AddMessage("aaaaaaaaaa_1", "second, 中文", 12);
  auto thread = storage->Messages("aaaaaaaaaa_1");
  ASSERT_EQ(thread.size(), 2u);
  EXPECT_EQ(thread[0].text, "first");
  EXPECT_EQ(thread[1].text, "second, 中文");
  EXPECT_EQ(thread[1].createdAt, 12);
  // A device that never wrote has an empty thread, not an error.
  EXPECT_EQ(storage->Messages("cccccccccc_3").size(), 0u);
}

TEST_P(StorageContract, AnswersAreHandedOutOldestFirstEachOnce) {
  storage->QueueAnswer(Answer("aaaaaaaaaa_1", "one"));
  storage->QueueAnswer(Answer("bbbbbbbbbb_2", "not yours"));
  storage->QueueAnswer(Answer("aaaaaaaaaa_1", "two"));
  auto first = storage->DeliverNextAnswer("aaaaaaaaaa_1", 50);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text, "one");
  EXPECT_EQ(first->coins, 500);
  EXPECT_TRUE(first->rate);
  EXPECT_FALSE(first->noAds);
  EXPECT_EQ(first->deliveredAt, 50);
  EXPECT_EQ(storage->DeliverNextAnswer("aaaaaaaaaa_1", 51)->text, "two");
  EXPECT_EQ(storage->DeliverNextAnswer("aaaaaaaaaa_1", 52), std::nullopt);
  // Delivery only marks an answer with its time; the answer stays in the device's list, and the
  // other device's answer is still undelivered.
  auto all = storage->Answers("aaaaaaaaaa_1");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].deliveredAt, 51);
  EXPECT_FALSE(storage->Answers("bbbbbbbbbb_2")[0].deliveredAt);
}

TEST_P(StorageContract, BucketsEmptyAndRefillPerAddressAndAction) {
  const RateLimit limit{3, 300};  // three at once, one more every 100 s
  // The bucket starts with 3 tokens and gains 0.01 a second, so after these three about 0.02 is
  // left. At 1050 it holds about 0.5, still too little; at 1110 about 1.1, enough for one. Refused
  // attempts must not cost anything, or the take at 1110 would fail.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(storage->TakeToken("1.2.3.4", "save", limit, 1000.0 + i));
  EXPECT_FALSE(storage->TakeToken("1.2.3.4", "save", limit, 1003));
  EXPECT_TRUE(storage->TakeToken("1.2.3.5", "save", limit, 1003));
  EXPECT_TRUE(storage->TakeToken("1.2.3.4", "message", limit, 1003));
  EXPECT_FALSE(storage->TakeToken("1.2.3.4", "save", limit, 1050));
  EXPECT_TRUE(storage->TakeToken("1.2.3.4", "save", limit, 1110));  // 110 s later: one back
  EXPECT_FALSE(storage->TakeToken("1.2.3.4", "save", limit, 1111));
  EXPECT_TRUE(storage->TakeToken("1.2.3.4", "save", RateLimit{0, 300}, 1111));  // no limit
  // The bucket was last used before 2000, so it is dropped and the next take starts from a full
  // one.
  storage->ForgetIdleBuckets(2000);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(storage->TakeToken("1.2.3.4", "save", limit, 1112));
}

// Request threads share the storage: no play is lost, and no answer is handed out twice.
TEST_P(StorageContract, ConcurrentPlaysAndFetchesLoseNothingAndRepeatNothing) {
  std::int64_t id = storage->SaveBoard(Board(2));
  // All answers are queued before any thread starts, so a thread that finds none left can stop for
  // good.
  for (int i = 0; i < 40; ++i) storage->QueueAnswer(Answer("aaaaaaaaaa_1", std::to_string(i)));
  std::atomic<int> delivered{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      // 8 threads with 25 plays each make the 200 expected below; a lost update would show as a
      // smaller number.
      for (int i = 0; i < 25; ++i) storage->PlayBoard(id);
      while (auto a = storage->DeliverNextAnswer("aaaaaaaaaa_1", 60)) ++delivered;
    });
  // The totals are read only after every thread has ended.
  for (auto& t : threads) t.join();
  EXPECT_EQ(storage->ListBoards(BoardOrder::MostPlayed, 1)[0].played, 200);
  EXPECT_EQ(delivered, 40);
  for (const auto& a : storage->Answers("aaaaaaaaaa_1")) EXPECT_TRUE(a.deliveredAt);
}

}  // namespace
