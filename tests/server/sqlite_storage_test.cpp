/*
 * Runs the shared storage contract against SQLite files, then checks what depends on a file's
 * earlier contents: a schema that is too new, a file of another kind, and a schema that is too
 * old. These tests prepare the file by hand, through a raw sqlite3 connection or a plain stream,
 * and judge what Migrate makes of it. All files live under one temporary folder, so every test has
 * to pick a path no other test uses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>

#include <fstream>

#include "server/migrations.h"
#include "server/sqlite_storage.h"
#include "storage_contract.h"
#include "tests/platform/store/temp_folder.h"

namespace {

// Each test gets a database file of its own; the folders go when the binary ends.
TempFolder& Folder() {
  static TempFolder dir;
  return dir;
}

// The counter is shared by all callers: the first call opens db1/boards.sqlite, the second
// db2/boards.sqlite, so no test finds rows left by another.
std::unique_ptr<server::Storage> FreshSqlite() {
  static int n = 0;
  return server::OpenSqliteStorage((Folder().path() / ("db" + std::to_string(++n)) / "boards.sqlite").string(), 8);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, StorageContract, ::testing::Values(StorageMaker{"sqlite", FreshSqlite}),
                         StorageMakerName);

TEST(SqliteStorageTest, ADatabaseFromANewerProgramIsRefused) {
  auto storage = FreshSqlite();
  storage->Migrate();
  // The row can go in only after the first Migrate, which creates schema_migrations. The second
  // Migrate then meets version 999, above any the program knows.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(storage->location().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO schema_migrations VALUES (999, 'future', 0)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  try {
    storage->Migrate();
    FAIL() << "a newer schema was accepted";
  } catch (const server::StorageError& e) {
    EXPECT_NE(std::string(e.what()).find("newer than this program"), std::string::npos);
  }
}

TEST(SqliteStorageTest, AFileThatIsNotADatabaseIsReportedNotOverwritten) {
  auto path = Folder().path() / "not_a_database.sqlite";
  { std::ofstream(path) << "these are a player's notes, not a database"; }
  // Opening and migrating share one expression, so either may throw. The storage is gone before
  // the file is read back.
  EXPECT_THROW(server::OpenSqliteStorage(path.string())->Migrate(), server::StorageError);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "these are a player's notes, not a database");
}

// A database from before the console: the answers already given keep their place in the threads.
TEST(SqliteStorageTest, AnswersFromBeforeTheConsoleKeepTheirPlaceInTheThreads) {
  const auto path = Folder().path() / "before_console.sqlite";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  auto exec = [&](const std::string& sql) {
    char* why = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &why), SQLITE_OK) << (why ? why : "");
    sqlite3_free(why);
  };
  exec("CREATE TABLE schema_migrations (version INTEGER PRIMARY KEY, name TEXT NOT NULL, applied_at INTEGER NOT NULL)");
  // Only versions 1 to 3 are applied and recorded, so the Migrate below has to start at 4 and
  // convert the rows inserted here.
  for (const auto& m : server::Migrations())
    if (m.version <= 3) {
      exec(m.sqlite);
      exec("INSERT INTO schema_migrations VALUES (" + std::to_string(m.version) + ", 'old', 0)");
    }
  // Ids follow the order of insertion: 'one' is 1, 'hi' 2, 'two' 3, 'three' 4. The answer at time
  // 25 falls between 'two' (20) and 'three' (30).
  exec("INSERT INTO support_messages (device_id, body, created_at) VALUES ('aaaaaaaaaa_1', 'one', 10), "
       "('bbbbbbbbbb_2', 'hi', 11), ('aaaaaaaaaa_1', 'two', 20), ('aaaaaaaaaa_1', 'three', 30)");
  exec("INSERT INTO support_answers (device_id, sender, body, coins, created_at) VALUES "
       "('aaaaaaaaaa_1', 'staff', 'to two', 100, 25), ('bbbbbbbbbb_2', 'staff', 'to hi', 0, 12)");
  sqlite3_close(db);

  auto storage = server::OpenSqliteStorage(path.string());
  ASSERT_EQ(storage->Migrate(), server::LatestSchemaVersion());
  auto answers = storage->Answers("aaaaaaaaaa_1");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].answersThrough, 3);  // 'two', the last message before it
  EXPECT_EQ(answers[0].staffAccount, "");
  auto waiting = storage->Threads(server::ThreadFilter::Waiting, 0, 50);
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].deviceId, "aaaaaaaaaa_1");
  // 'three' came after the answer, so one message waits. The other device's message at 11 was
  // answered at 12, which keeps its thread off the list.
  EXPECT_EQ(waiting[0].unanswered, 1);
  EXPECT_EQ(storage->Grants(0, 50).size(), 1u);
}

}  // namespace
