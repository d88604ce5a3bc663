/*
 * Tests the key and value store that keeps settings in an SQLite file or in memory. One group runs
 * the same checks on both kinds, covering types, fallbacks, deletion and odd keys. The other works
 * on real files: values must survive a reopen bit for bit, be committed when the call returns, and
 * a damaged file must be renamed while a fresh store takes its place. Open reports through its
 * message, which stays empty when nothing unusual happened, so the tests check the text as well as
 * the pointer.
 */
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/store/temp_folder.h"

namespace {

using store::SettingsStore;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Finds set-aside files by the ".corrupt-" marker in their names, so tests can count them and
// compare their bytes without knowing the rest of the name.
std::vector<std::filesystem::path> AsideCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

// The behaviour the game relies on holds for the file store and the in-memory one alike.
class SettingsSemantics : public testing::TestWithParam<bool> {
 protected:
  // The parameter picks the kind of store: true for a file, false for memory. The message must be
  // empty even on success, because Open also uses it to tell that an old file was set aside.
  void SetUp() override {
    std::string message;
    store_ = GetParam() ? SettingsStore::Open(folder_.path() / "settings.sqlite", &message)
                        : SettingsStore::OpenInMemory();
    ASSERT_NE(store_, nullptr) << message;
    EXPECT_EQ(message, "");
  }

  // Declared before the store so that it is destroyed after it: the database is closed before its
  // folder is removed.
  TempFolder folder_;
  std::unique_ptr<SettingsStore> store_;
};

INSTANTIATE_TEST_SUITE_P(FileAndMemory, SettingsSemantics, testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST_P(SettingsSemantics, AKeyAnswersOnlyForItsOwnType) {
  struct Case {
    const char* what;
    std::function<void(SettingsStore&)> set;
    // A column that equals the fallback means the key must not answer for that type. After
    // SetInt("k", 42), for example, GetFloat gives -7.5f and GetString gives "fallback".
    std::int32_t asInt;  // expected with fallbacks -7 / -7.5f / "fallback"
    float asFloat;
    std::string asText;
  };
  const Case cases[] = {
      {"int", [](SettingsStore& s) { s.SetInt("k", 42); }, 42, -7.5f, "fallback"},
      {"float", [](SettingsStore& s) { s.SetFloat("k", 4.25f); }, -7, 4.25f, "fallback"},
      {"text", [](SettingsStore& s) { s.SetString("k", "42"); }, -7, -7.5f, "42"},
      {"empty text", [](SettingsStore& s) { s.SetString("k", ""); }, -7, -7.5f, ""},
      {"absent", [](SettingsStore&) {}, -7, -7.5f, "fallback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share the key "k", so what the last one stored has to go first.
    ASSERT_TRUE(store_->DeleteAll());
    c.set(*store_);
    EXPECT_EQ(store_->GetInt("k", -7), c.asInt);
    EXPECT_EQ(store_->GetFloat("k", -7.5f), c.asFloat);
    EXPECT_EQ(store_->GetString("k", "fallback"), c.asText);
    EXPECT_EQ(store_->HasKey("k"), std::string(c.what) != "absent");
    // Without a fallback the game reads 0, 0.0 and "".
    EXPECT_EQ(store_->GetInt("k"), c.asInt == -7 ? 0 : c.asInt);
    EXPECT_EQ(store_->GetFloat("k"), c.asFloat == -7.5f ? 0.0f : c.asFloat);
    EXPECT_EQ(store_->GetString("k"), c.asText == "fallback" ? "" : c.asText);
  }
}

// A key holds one value of one type at a time. Storing text over an int makes the int unreadable,
// and a later SetInt does not bring back anything older.
TEST_P(SettingsSemantics, SettingAnotherTypeReplacesTheValue) {
  ASSERT_TRUE(store_->SetInt("coins", 9000));
  ASSERT_TRUE(store_->SetString("coins", "lots"));
  EXPECT_EQ(store_->GetInt("coins", -1), -1);
  EXPECT_EQ(store_->GetString("coins"), "lots");

  ASSERT_TRUE(store_->SetFloat("coins", 2.5f));
  EXPECT_EQ(store_->GetString("coins", "none"), "none");
  EXPECT_EQ(store_->GetFloat("coins"), 2.5f);

  ASSERT_TRUE(store_->SetInt("coins", 100));
  EXPECT_EQ(store_->GetInt("coins"), 100);
  EXPECT_EQ(store_->GetFloat("coins", -1.0f), -1.0f);
}

TEST_P(SettingsSemantics, DeleteKeyRemovesOneKeyAndDeleteAllEveryKey) {
  ASSERT_TRUE(store_->SetString("noads", "yes"));
  ASSERT_TRUE(store_->SetInt("gdprconsent", 1));
  ASSERT_TRUE(store_->SetFloat("seconds_per_tile", 3.5f));

  ASSERT_TRUE(store_->DeleteKey("noads"));
  EXPECT_FALSE(store_->HasKey("noads"));
  EXPECT_EQ(store_->GetString("noads"), "");
  EXPECT_TRUE(store_->HasKey("gdprconsent"));
  // Deleting a key that was never set counts as success, so callers need not check first.
  EXPECT_TRUE(store_->DeleteKey("never-set"));

  ASSERT_TRUE(store_->DeleteAll());
  EXPECT_FALSE(store_->HasKey("gdprconsent"));
  EXPECT_FALSE(store_->HasKey("seconds_per_tile"));
  // Misses and harmless deletes must not leave an error behind.
  EXPECT_EQ(store_->lastError(), "");
}

// Keys and values come from outside (support answers, server data): they must be stored as given and
// never change what a statement does.
TEST_P(SettingsSemantics, KeysAndValuesAreStoredExactlyAsGiven) {
  // Each text serves both as key and as value. The explicit length keeps the bytes after the NUL,
  // and the last text checks that nothing is cut at 100,000 characters.
  const std::string texts[] = {
      "'; DROP TABLE settings; --",
      "x') ON CONFLICT DO NOTHING; DELETE FROM settings; --",
      "quote \" and ' and `backtick`",
      "%_?*[]",
      "Ελληνικά ру́сский 中文 العربية 🀄",
      std::string("nul\0inside", 10),
      "",
      std::string(100'000, 'w'),
  };
  // If one of the texts ran as SQL and emptied the table, this row would be gone at the end.
  ASSERT_TRUE(store_->SetString("witness", "still here"));
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    ASSERT_TRUE(store_->SetString(text, text));
    EXPECT_TRUE(store_->HasKey(text));
    EXPECT_EQ(store_->GetString(text, "absent"), text);
  }
  // The second pass runs after every text is stored, so it catches a key that overwrote an earlier
  // one.
  for (const std::string& text : texts) EXPECT_EQ(store_->GetString(text, "absent"), text);
  EXPECT_EQ(store_->GetString("witness"), "still here");
  // Similar keys stay apart: no pattern matching, no cut at the NUL.
  EXPECT_FALSE(store_->HasKey("nul"));
  EXPECT_FALSE(store_->HasKey("%"));
}

class SettingsFile : public testing::Test {
 protected:
  // A failed open is recorded but does not stop the test, and the null pointer is returned. The
  // caller's message is replaced on each call, so text from an earlier open cannot linger.
  std::unique_ptr<SettingsStore> Open(std::string* message = nullptr) {
    std::string text;
    auto store = SettingsStore::Open(file_, &text);
    EXPECT_NE(store, nullptr) << text;
    if (message) *message = text;
    return store;
  }

  TempFolder folder_;
  // Tests may point this at another path before they call Open.
  std::filesystem::path file_ = folder_.path() / "settings.sqlite";
};

TEST_F(SettingsFile, ValuesSurviveReopeningBitForBit) {
  const std::int32_t ints[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1,
                               std::numeric_limits<std::int32_t>::max()};
  // These values are easily changed by a detour through text or a careless conversion: 0.1f has no
  // exact binary form, -0.0f can lose its sign, and the smallest denormal can round to zero.
  const float floats[] = {4.0f,
                          0.1f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  {
    // The store closes at the end of this block, so the reads below come from the file and not
    // from a live connection.
    auto store = Open();
    for (std::size_t i = 0; i < std::size(ints); ++i) ASSERT_TRUE(store->SetInt("int" + std::to_string(i), ints[i]));
    for (std::size_t i = 0; i < std::size(floats); ++i) {
      ASSERT_TRUE(store->SetFloat("float" + std::to_string(i), floats[i]));
    }
    ASSERT_TRUE(store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    ASSERT_TRUE(store->SetString("language", "ChineseSimplified"));
  }
  std::string message;
  auto store = Open(&message);
  EXPECT_EQ(message, "");
  // The fallback 7 is not among the stored numbers, so a lost value cannot pass for a stored one.
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store->GetInt("int" + std::to_string(i), 7), ints[i]);
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    const float read = store->GetFloat("float" + std::to_string(i), 7.0f);
    // Bytes are compared because == treats -0.0f and 0.0f as equal.
    EXPECT_EQ(std::memcmp(&read, &floats[i], sizeof read), 0) << "stored " << floats[i] << ", read " << read;
  }
  // NaN is unequal even to itself, so it is tested apart from the table. SQLite turns a NaN bound
  // as a REAL into NULL, which makes it the value most likely to be lost; a missing key would read
  // as 0 here.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetString("language"), "ChineseSimplified");
}

TEST_F(SettingsFile, AWriteIsCommittedBeforeTheCallReturns) {
  auto writer = Open();
  // Both connections are open before the write, so the reader must query the database on each call
  // and cannot answer from values loaded when it was opened.
  auto reader = Open();  // a second connection sees only committed data
  ASSERT_TRUE(writer->SetInt("coins", 2000));
  EXPECT_EQ(reader->GetInt("coins"), 2000);
  ASSERT_TRUE(writer->DeleteKey("coins"));
  EXPECT_FALSE(reader->HasKey("coins"));
}

TEST_F(SettingsFile, AMissingFolderIsCreated) {
  // Two levels are missing, so creating just the last folder would not be enough.
  file_ = folder_.path() / "not" / "yet" / "settings.sqlite";
  auto store = Open();
  ASSERT_TRUE(store->SetString("sound", "no"));
  EXPECT_TRUE(std::filesystem::is_regular_file(file_));
}

TEST_F(SettingsFile, ADamagedFileIsSetAsideAndAFreshStoreStarted) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
  };
  // The cases fail at different depths: no SQLite header, a header that stops early, a good header
  // with a broken page, and a healthy database whose table has other columns.
  const Case cases[] = {
      {"not a database", [](const auto& file) { WriteFile(file, std::string(4096, 'x') + "coins=9000"); }},
      {"a cut-off database header",
       [](const auto& file) {
         static constexpr char kHeaderStart[] = "SQLite format 3\0\x10\0\x01\x01";
         // The array holds NULs, so its length comes from sizeof, less the terminator. That makes
         // 20 bytes, while a full SQLite header has 100.
         WriteFile(file, std::string(kHeaderStart, sizeof kHeaderStart - 1));
       }},
      {"a database with damaged pages",
       [](const auto& file) {
         {
           std::string message;
           auto store = SettingsStore::Open(file, &message);
           ASSERT_NE(store, nullptr) << message;
           // About 25,000 bytes of values spread the table over several pages, so the second page
           // exists and is in use.
           for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(50, 'v'));
         }
         std::string bytes = ReadFile(file);
         ASSERT_GT(bytes.size(), 8192u);
         for (std::size_t i = 4096 + 100; i < 8192; ++i) bytes[i] = '\xff';  // the second page, past its header
         WriteFile(file, bytes);
       }},
      {"another program's database",
       [](const auto& file) {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
         // The table has the name "settings" but foreign columns, so checking for the table's name
         // alone would accept it.
         ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings (name TEXT, data BLOB)", nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, so exactly one set-aside copy can be expected. It is declared
    // before the store and thus outlives it.
    TempFolder folder;
    file_ = folder.path() / "settings.sqlite";
    c.damage(file_);
    // A failed ASSERT inside the lambda returns only from the lambda, so the loop has to check for
    // it before going on.
    ASSERT_FALSE(HasFatalFailure());
    // Taken before Open runs, as the reference for the untouched copy.
    const std::string damaged = ReadFile(file_);

    std::string message;
    auto store = Open(&message);
    ASSERT_NE(store, nullptr);
    EXPECT_NE(message.find("set aside as settings.sqlite.corrupt-"), std::string::npos) << message;
    EXPECT_EQ(store->openNotice(), message);
    const auto aside = AsideCopies(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    // The comparison is wrapped in EXPECT_TRUE so that a failure does not print kilobytes of
    // binary data.
    EXPECT_TRUE(ReadFile(aside[0]) == damaged);  // nothing the player had is destroyed, not even changed

    // The database with damaged pages held this key; the new store must not have salvaged parts of
    // it.
    EXPECT_FALSE(store->HasKey("key1"));
    ASSERT_TRUE(store->SetInt("coins", 2000));
    store.reset();
    store = Open(&message);
    // The second open has nothing to report, which shows that the fresh file is itself accepted
    // and not set aside again.
    EXPECT_EQ(message, "");
    EXPECT_EQ(store->GetInt("coins"), 2000);
  }
}

TEST_F(SettingsFile, AFileThatCannotBeOpenedIsReportedAndLeftAlone) {
  // A folder where the file should be, and a file where the folder should be.
  std::filesystem::create_directory(file_);
  std::string message;
  EXPECT_EQ(SettingsStore::Open(file_, &message), nullptr);
  EXPECT_NE(message, "");
  EXPECT_TRUE(std::filesystem::is_directory(file_));
  EXPECT_TRUE(AsideCopies(folder_.path()).empty());

  WriteFile(folder_.path() / "plain", "x");
  // Cleared so that the text checked next can only come from the second attempt.
  message.clear();
  EXPECT_EQ(SettingsStore::Open(folder_.path() / "plain" / "settings.sqlite", &message), nullptr);
  EXPECT_NE(message, "");
  EXPECT_EQ(ReadFile(folder_.path() / "plain"), "x");
}

}  // namespace
