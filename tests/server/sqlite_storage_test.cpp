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

std::unique_ptr<server::Storage> FreshSqlite() {
  static int n = 0;
  return server::OpenSqliteStorage((Folder().path() / ("db" + std::to_string(++n)) / "boards.sqlite").string(), 8);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, StorageContract, ::testing::Values(StorageMaker{"sqlite", FreshSqlite}),
                         StorageMakerName);

TEST(SqliteStorageTest, ADatabaseFromANewerProgramIsRefused) {
  auto storage = FreshSqlite();
  storage->Migrate();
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
  EXPECT_THROW(server::OpenSqliteStorage(path.string())->Migrate(), server::StorageError);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "these are a player's notes, not a database");
}

}  // namespace
