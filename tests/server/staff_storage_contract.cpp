// What every storage backend keeps for the staff console: accounts, sessions, the threads waiting for an answer,
// the grant log and runs of wrong passwords. Part of the storage contract, so it runs on SQLite and PostgreSQL.
#include <atomic>
#include <thread>

#include "storage_contract.h"

using namespace server;

namespace {

const std::string kAna = "aaaaaaaaaa_1", kBo = "bbbbbbbbbb_2", kCy = "cccccccccc_3";

SupportAnswer Reply(const std::string& device, std::int64_t through = 0) {
  SupportAnswer a;
  a.deviceId = device;
  a.sender = "staff";
  a.text = "thanks";
  a.createdAt = 1700000100;
  a.answersThrough = through;
  return a;
}

std::vector<std::pair<std::string, int>> Waiting(Storage& s, std::int64_t before = 0, int limit = 50) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& t : s.Threads(ThreadFilter::Waiting, before, limit)) out.push_back({t.deviceId, t.unanswered});
  return out;
}

using Counts = std::vector<std::pair<std::string, int>>;

TEST_P(StorageContract, ThreadsWaitNewestFirstWithTheirUnansweredCounts) {
  storage->AddMessage(kAna, "one", 10);
  storage->AddMessage(kBo, "hi", 11);
  storage->AddMessage(kAna, "two", 12);
  std::int64_t cyLast = storage->AddMessage(kCy, "last", 13);
  EXPECT_EQ(Waiting(*storage), (Counts{{kCy, 1}, {kAna, 2}, {kBo, 1}}));
  EXPECT_EQ(storage->CountWaitingThreads(), 3);
  auto newest = storage->Threads(ThreadFilter::Waiting, 0, 1);
  ASSERT_EQ(newest.size(), 1u);
  EXPECT_EQ(newest[0].lastText, "last");
  EXPECT_EQ(newest[0].lastMessageAt, 13);
  EXPECT_EQ(Waiting(*storage, cyLast), (Counts{{kAna, 2}, {kBo, 1}}));  // the next page

  // An answer takes the thread off the list until the player writes again.
  storage->QueueAnswer(Reply(kAna));
  EXPECT_EQ(Waiting(*storage), (Counts{{kCy, 1}, {kBo, 1}}));
  storage->AddMessage(kAna, "three", 14);
  EXPECT_EQ(Waiting(*storage), (Counts{{kAna, 1}, {kCy, 1}, {kBo, 1}}));
  auto all = storage->Threads(ThreadFilter::All, 0, 50);
  ASSERT_EQ(all.size(), 3u);
  storage->QueueAnswer(Reply(kBo));
  EXPECT_EQ(storage->CountWaitingThreads(), 2);
  all = storage->Threads(ThreadFilter::All, 0, 50);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].deviceId, kBo);
  EXPECT_EQ(all[2].unanswered, 0);
}

// An answer written while a new message came in replies only to what the staff member saw.
TEST_P(StorageContract, AnAnswerRepliesToTheMessagesItWasWrittenTo) {
  std::int64_t seen = storage->AddMessage(kAna, "one", 10);
  storage->AddMessage(kAna, "meanwhile", 11);
  storage->AddMessage(kBo, "other device", 12);
  storage->QueueAnswer(Reply(kAna, seen));
  EXPECT_EQ(Waiting(*storage), (Counts{{kBo, 1}, {kAna, 1}}));
  // A mark past the device's own messages stops at its last one.
  storage->QueueAnswer(Reply(kAna, seen + 1000));
  EXPECT_EQ(Waiting(*storage), (Counts{{kBo, 1}}));
  auto answers = storage->Answers(kAna);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].answersThrough, seen);
  EXPECT_EQ(answers[1].answersThrough, seen + 1);
}

TEST_P(StorageContract, TheGrantLogHoldsAnswersThatGrantNewestFirstWithTheirAccount) {
  SupportAnswer coins = Reply(kAna), words = Reply(kBo), level = Reply(kCy), noAds = Reply(kAna);
  coins.coins = 500;
  coins.staffAccount = "ana";
  level.level = 30;
  level.staffAccount = "bo";
  noAds.noAds = true;
  std::int64_t first = storage->QueueAnswer(coins);
  storage->QueueAnswer(words);
  storage->QueueAnswer(level);
  std::int64_t last = storage->QueueAnswer(noAds);
  auto log = storage->Grants(0, 50);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].id, last);
  EXPECT_TRUE(log[0].noAds);
  EXPECT_EQ(log[0].staffAccount, "");  // queued by a command
  EXPECT_EQ(log[1].level, 30);
  EXPECT_EQ(log[1].staffAccount, "bo");
  EXPECT_EQ(log[2].coins, 500);
  EXPECT_EQ(log[2].staffAccount, "ana");
  EXPECT_EQ(log[2].deviceId, kAna);
  auto older = storage->Grants(log[1].id, 50);
  ASSERT_EQ(older.size(), 1u);
  EXPECT_EQ(older[0].id, first);
  storage->DeliverNextAnswer(kAna, 99);
  EXPECT_EQ(storage->Grants(0, 50)[2].deliveredAt, 99);
}

TEST_P(StorageContract, StaffAccountsAreMadeOnceAndTheirSessionsEndWithThem) {
  EXPECT_TRUE(storage->AddStaff("ana", "$argon2id$one", 5));
  EXPECT_FALSE(storage->AddStaff("ana", "$argon2id$two", 6));
  EXPECT_TRUE(storage->AddStaff("bo", "$argon2id$bo", 7));
  auto ana = storage->FindStaff("ana");
  ASSERT_TRUE(ana);
  EXPECT_EQ(ana->passwordHash, "$argon2id$one");
  EXPECT_EQ(ana->createdAt, 5);
  EXPECT_FALSE(storage->FindStaff("Ana"));
  ASSERT_EQ(storage->ListStaff().size(), 2u);
  EXPECT_EQ(storage->ListStaff()[1].name, "bo");

  auto session = [&](const std::string& digest, std::int64_t staffId) {
    storage->CreateSession({digest, staffId, "", "csrf-" + digest, 100, 200});
  };
  session("d1", ana->id);
  session("d2", ana->id);
  session("d3", storage->FindStaff("bo")->id);
  auto found = storage->FindSession("d1", 150);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->staffName, "ana");
  EXPECT_EQ(found->csrfToken, "csrf-d1");
  EXPECT_EQ(found->expiresAt, 200);
  EXPECT_FALSE(storage->FindSession("d1", 200));  // expired
  EXPECT_FALSE(storage->FindSession("nope", 150));
  storage->EndSession("d1");
  EXPECT_FALSE(storage->FindSession("d1", 150));

  // A new password ends the account's other sessions, and only the account's.
  EXPECT_TRUE(storage->SetStaffPassword("ana", "$argon2id$three"));
  EXPECT_EQ(storage->FindStaff("ana")->passwordHash, "$argon2id$three");
  EXPECT_FALSE(storage->FindSession("d2", 150));
  EXPECT_TRUE(storage->FindSession("d3", 150));
  EXPECT_FALSE(storage->SetStaffPassword("cy", "$argon2id$x"));

  EXPECT_TRUE(storage->RemoveStaff("bo"));
  EXPECT_FALSE(storage->RemoveStaff("bo"));
  EXPECT_FALSE(storage->FindStaff("bo"));
  EXPECT_FALSE(storage->FindSession("d3", 150));

  session("d4", ana->id);
  storage->ForgetExpiredSessions(200);
  EXPECT_FALSE(storage->FindSession("d4", 150));
}

TEST_P(StorageContract, WrongPasswordsPauseTheirSubjectAloneUntilCleared) {
  const SignInPolicy policy{5, 10, 40, 1000};
  const double t = 5000;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(storage->TakeSignInAttempt("account:ana", policy, t + i), std::nullopt) << i;
  auto wait = storage->TakeSignInAttempt("account:ana", policy, t + 5);
  ASSERT_TRUE(wait);
  EXPECT_DOUBLE_EQ(*wait, 9);  // 10 s after the fifth failure, at t + 4
  EXPECT_EQ(storage->TakeSignInAttempt("account:bo", policy, t + 5), std::nullopt);
  // The pause refuses without counting, then one more attempt goes through and doubles the next pause.
  EXPECT_EQ(storage->TakeSignInAttempt("account:ana", policy, t + 14), std::nullopt);
  EXPECT_DOUBLE_EQ(storage->TakeSignInAttempt("account:ana", policy, t + 15).value_or(-1), 19);
  storage->ClearSignInFailures("account:ana");
  EXPECT_EQ(storage->TakeSignInAttempt("account:ana", policy, t + 15), std::nullopt);

  for (int i = 0; i < 5; ++i) storage->TakeSignInAttempt("address:1.2.3.4", policy, t);
  EXPECT_TRUE(storage->TakeSignInAttempt("address:1.2.3.4", policy, t + 1));
  storage->ForgetSignInFailures(t + 1);
  EXPECT_EQ(storage->TakeSignInAttempt("address:1.2.3.4", policy, t + 1), std::nullopt);
  // A run long past is forgotten at the next attempt even when nobody swept it away.
  for (int i = 0; i < 6; ++i) storage->TakeSignInAttempt("address:5.6.7.8", policy, t);
  EXPECT_EQ(storage->TakeSignInAttempt("address:5.6.7.8", policy, t + 1000), std::nullopt);
  EXPECT_EQ(storage->TakeSignInAttempt("address:5.6.7.8", policy, t + 1001), std::nullopt);
}

// Guesses sent all at once cannot slip past the count.
TEST_P(StorageContract, SimultaneousSignInAttemptsAreCountedOneAfterAnother) {
  const SignInPolicy policy{5, 60, 60, 1000};
  std::atomic<int> allowed{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      for (int k = 0; k < 3; ++k)
        if (!storage->TakeSignInAttempt("account:ana", policy, 7000)) ++allowed;
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(allowed, 5);
}

}  // namespace
