/*
 * Tests the folder that keeps whole documents as single files, and the choice of where that folder
 * lies. A name such as "/player_data.json" is checked first, then read, replaced or moved aside as
 * one file. Much of the testing is about failure: a write that is refused or cut short must leave
 * the old bytes and no temporary file, so tests list the folder afterwards as well as reading it.
 * Later tests cover clean-up of abandoned temporary files, decoding of stored documents and the
 * environment variables behind the default root.
 */
#include "platform/store/data_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "tests/platform/store/file_size_limit.h"
#include "tests/platform/store/temp_folder.h"

namespace {

using store::DataFolder;

// Hidden files are listed too, so a temporary file left under a dotted name makes the comparison
// fail.
std::set<std::string> FileNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi, int s) {
  using namespace std::chrono;
  return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

// The members are built in the order written, and each uses the one before it. The root itself is
// not created, so every test starts with a folder that does not exist yet. On the way out temp_ is
// destroyed last.
class DataFolderTest : public testing::Test {
 protected:
  TempFolder temp_;
  std::filesystem::path rootPath_ = temp_.path() / "root";
  DataFolder folder_{rootPath_};
};

TEST_F(DataFolderTest, WritesAndReadsWholeFilesCreatingTheFolder) {
  // Building a DataFolder touches nothing on disk; the first write creates the folder.
  EXPECT_FALSE(std::filesystem::exists(rootPath_));
  EXPECT_FALSE(folder_.Exists("/player_data.json"));
  EXPECT_EQ(folder_.ReadAll("/player_data.json"), std::nullopt);

  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<char>(i % 256));  // NULs and high bytes
  std::string error;
  ASSERT_TRUE(folder_.WriteAll("/player_data.json", bytes, &error)) << error;
  EXPECT_TRUE(folder_.Exists("/player_data.json"));
  EXPECT_EQ(folder_.ReadAll("/player_data.json"), bytes);

  ASSERT_TRUE(folder_.WriteAll("/empty.png", ""));
  // An empty file reads as an empty string, which stays distinct from the nullopt of a missing
  // one.
  EXPECT_EQ(folder_.ReadAll("/empty.png"), "");
}

TEST_F(DataFolderTest, ReplacingAFileLeavesOnlyTheNewOne) {
  ASSERT_TRUE(folder_.WriteAll("/mymahjong_3.json", std::string(5000, 'o')));
  ASSERT_TRUE(folder_.WriteAll("/mymahjong_3.json", "new"));
  ASSERT_TRUE(folder_.WriteAll("/thumbnail_3.png", "png"));
  EXPECT_EQ(folder_.ReadAll("/mymahjong_3.json"), "new");  // no tail of the longer old file
  EXPECT_EQ(FileNames(rootPath_), (std::set<std::string>{"mymahjong_3.json", "thumbnail_3.png"}));
}

TEST_F(DataFolderTest, AFailedWriteKeepsTheOldStateAndNoTemporaryFile) {
  // The target name is taken by a folder that is not empty, so the final rename over it must fail,
  // after the new bytes may already have been written elsewhere.
  std::filesystem::create_directories(rootPath_ / "messages.json" / "inside");  // a folder cannot be replaced
  std::string error;
  EXPECT_FALSE(folder_.WriteAll("/messages.json", "thread", &error));
  // The message has to name the file, since the caller may pass it on without further context.
  EXPECT_NE(error.find("/messages.json"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(rootPath_ / "messages.json" / "inside"));
  EXPECT_EQ(FileNames(rootPath_), std::set<std::string>{"messages.json"});
  EXPECT_FALSE(folder_.Exists("/messages.json"));
  EXPECT_EQ(folder_.ReadAll("/messages.json"), std::nullopt);
}

// A valid name is one slash followed by one plain file name. Further slashes, backslashes, NULs
// and the names "." and ".." are refused, and every operation must refuse them, not just
// IsValidName.
TEST_F(DataFolderTest, NamesOutsideOneFileOfTheFolderAreRefused) {
  const std::string refused[] = {
      "", "/", "/.", "/..", "../x", "/../x", "x", "player_data.json", "/a/b", "//x", "/x/", "/a\\b", "/..\\x",
      std::string("/a\0b", 4), std::string("/x\0", 3),
  };
  // With this folder in place "/a/b" would be writable, so its refusal comes from the name and not
  // from a missing parent.
  std::filesystem::create_directories(rootPath_ / "a");
  for (const std::string& name : refused) {
    // PrintToString escapes the NULs, so the failing name can be read in the output.
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_FALSE(DataFolder::IsValidName(name));
    EXPECT_EQ(folder_.PathOf(name), std::nullopt);
    std::string error;
    EXPECT_FALSE(folder_.WriteAll(name, "escaped", &error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(folder_.Exists(name));
    EXPECT_EQ(folder_.ReadAll(name), std::nullopt);
    EXPECT_EQ(folder_.MoveAside(name), std::nullopt);
  }
  // Nothing was written inside the root or beside it.
  EXPECT_EQ(FileNames(rootPath_), std::set<std::string>{"a"});
  EXPECT_TRUE(std::filesystem::is_empty(rootPath_ / "a"));
  // The parent is listed as well, because "/../x" would have landed there.
  EXPECT_EQ(FileNames(temp_.path()), std::set<std::string>{"root"});

  // Only the exact names "." and ".." are special: a leading dot, "..x", spaces and letters beyond
  // ASCII are all allowed.
  for (const char* name : {"/player_data.json", "/.hidden", "/..x", "/a b.json", "/Ελληνικά.json"}) {
    EXPECT_TRUE(DataFolder::IsValidName(name)) << name;
  }
}

TEST_F(DataFolderTest, FoldersAndOversizedFilesAreNotRead) {
  std::filesystem::create_directories(rootPath_ / "cache_latest.json");
  EXPECT_FALSE(folder_.Exists("/cache_latest.json"));
  EXPECT_EQ(folder_.ReadAll("/cache_latest.json"), std::nullopt);

  const auto huge = rootPath_ / "player_data.json";
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, DataFolder::kMaxReadBytes + 1);  // sparse: no real disk use
  // Exists looks only for a regular file and ignores its size, so a true answer does not promise
  // that ReadAll succeeds.
  EXPECT_TRUE(folder_.Exists("/player_data.json"));
  EXPECT_EQ(folder_.ReadAll("/player_data.json"), std::nullopt);
}

// The old file is replaced, never written over: a second name for it (a hard link, or a reader that has it
// open) still sees the old bytes whole.
TEST_F(DataFolderTest, AWriteReplacesTheFileInsteadOfWritingIntoIt) {
  ASSERT_TRUE(folder_.WriteAll("/player_data.json", "old bytes, longer than the new ones"));
  // Both names now refer to the same file data. Writing in place would change what "/link" reads;
  // renaming a new file over the first name leaves it alone.
  std::filesystem::create_hard_link(rootPath_ / "player_data.json", rootPath_ / "link");
  ASSERT_TRUE(folder_.WriteAll("/player_data.json", "new"));
  EXPECT_EQ(folder_.ReadAll("/player_data.json"), "new");
  EXPECT_EQ(folder_.ReadAll("/link"), "old bytes, longer than the new ones");
}

TEST_F(DataFolderTest, AWriteCutOffPartWayLeavesTheOldFileWhole) {
  const std::string old(3000, 'o');
  ASSERT_TRUE(folder_.WriteAll("/player_data.json", old));
  std::string error;
  {
    // The limit of 4096 lies above the 3000 old bytes and below the 10000 new ones, so the write
    // starts, then fails part-way. The scope ends before the checks, which run under the normal
    // limit.
    FileSizeLimit limit(4096);
    EXPECT_FALSE(folder_.WriteAll("/player_data.json", std::string(10000, 'n'), &error));
  }
  EXPECT_NE(error, "");
  EXPECT_EQ(folder_.ReadAll("/player_data.json"), old);
  EXPECT_EQ(FileNames(rootPath_), std::set<std::string>{"player_data.json"});  // no temporary file left
}

TEST_F(DataFolderTest, StaleTemporaryFilesAreRemovedAndHeldOnesKept) {
  ASSERT_TRUE(folder_.WriteAll("/player_data.json", "doc"));
  // A temporary name is a dot, the document's name, ".tmp-" and six letters or digits.
  const char* stale[] = {".player_data.json.tmp-Ab12Cd", ".messages.json.tmp-000000"};
  // These near misses must survive: no leading dot, a suffix of four characters, a "!" in the
  // suffix, or no document name before ".tmp-". An unrelated file is kept as well.
  const char* kept[] = {"tmp-Ab12Cd", ".player_data.json.tmp-Ab12", "player_data.json.tmp-Ab12Cd",
                        ".player_data.json.tmp-Ab12C!", "settings.sqlite", ".tmp-Ab12Cd"};
  for (const char* name : stale) std::ofstream(rootPath_ / name) << "half a write";
  for (const char* name : kept) std::ofstream(rootPath_ / name) << "other";
  // A write under way in another process holds its temporary file.
  const auto busy = rootPath_ / ".mymahjong_1.json.tmp-Zz9Yy8";
  std::ofstream(busy) << "being written";
  const int writer = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  // A flock belongs to the open file description, not to the process, so a second open of the file
  // here conflicts with it just as one from another process would.
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  EXPECT_EQ(folder_.RemoveStaleTemporaries(), 2);
  for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(rootPath_ / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(rootPath_ / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(busy));
  EXPECT_EQ(folder_.ReadAll("/player_data.json"), "doc");
  ::close(writer);
  // Closing the descriptor released the lock, so the same file now counts as abandoned.
  EXPECT_EQ(folder_.RemoveStaleTemporaries(), 1);  // its writer is gone
  // A folder that does not exist has nothing to remove, so the count is 0.
  EXPECT_EQ(DataFolder(temp_.path() / "missing").RemoveStaleTemporaries(), 0);
}

// A document is read as far as its root goes: a tail of any length after it costs nothing and is not a reason
// to refuse the file; a root past the limit is refused as a damaged document, not taken for a missing file.
TEST_F(DataFolderTest, StoredDocumentsAreReadUpToTheEndOfTheirRoot) {
  // The outer optional is empty only when there is no file to read. A file that is there but
  // damaged gives a result that carries an error, so callers can tell a new player from a broken
  // document.
  EXPECT_FALSE(folder_.ReadStored("/player_data.json"));
  const auto doc = doc::ordered_json::parse(R"({"level":"7","coins":"2000","data":[]})");
  ASSERT_TRUE(folder_.WriteAll("/player_data.json", doc::EncodeStored(doc).bytes));
  // The file is now 1 MiB over the limit, but its root is still the few bytes written above, so it
  // must decode.
  std::filesystem::resize_file(rootPath_ / "player_data.json", doc::kMaxStoredRootBytes + (1u << 20));  // zeros
  auto read = folder_.ReadStored("/player_data.json");
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->ok()) << read->error;
  EXPECT_EQ(read->value, doc);

  // A text node that claims more bytes than the limit allows.
  std::string huge = {3, char(0x80), char(0x80), char(0x80), char(0x40)};  // 128 MiB
  // With seven bits per length byte, low group first, the last one gives 0x40 << 21, which is the
  // 128 MiB claimed.
  ASSERT_TRUE(folder_.WriteAll("/messages.json", huge));
  // The file is made longer than the limit as well, so the claim cannot be dismissed simply
  // because the file is short.
  std::filesystem::resize_file(rootPath_ / "messages.json", doc::kMaxStoredRootBytes + 16);
  read = folder_.ReadStored("/messages.json");
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->ok());
  EXPECT_NE(read->error.find("larger than 64 MiB"), std::string::npos) << read->error;

  ASSERT_TRUE(folder_.WriteAll("/short.json", std::string{2, 5, 0, 0, 0}));  // an object cut short
  read = folder_.ReadStored("/short.json");
  ASSERT_TRUE(read);
  // Running out of bytes inside the root is reported through its own flag, and the value stays
  // null so that no half-read object is used.
  EXPECT_TRUE(read->truncated);
  EXPECT_EQ(read->value, nullptr);
}

TEST_F(DataFolderTest, MoveAsideRenamesWithATimestampAndKeepsEarlierCopies) {
  // The time is passed in, so the expected names are fixed and both moves fall in the same second.
  const auto when = Utc(2024, 3, 7, 5, 6, 7);
  ASSERT_TRUE(folder_.WriteAll("/player_data.json", "first"));
  EXPECT_EQ(folder_.MoveAside("/player_data.json", nullptr, when), "/player_data.json.corrupt-20240307T050607");
  EXPECT_FALSE(folder_.Exists("/player_data.json"));

  ASSERT_TRUE(folder_.WriteAll("/player_data.json", "second"));
  // The name with this second is taken by the first copy, so a counter starting at 2 is added and
  // nothing is overwritten.
  EXPECT_EQ(folder_.MoveAside("/player_data.json", nullptr, when), "/player_data.json.corrupt-20240307T050607-2");
  EXPECT_EQ(folder_.ReadAll("/player_data.json.corrupt-20240307T050607"), "first");
  EXPECT_EQ(folder_.ReadAll("/player_data.json.corrupt-20240307T050607-2"), "second");

  std::string error;
  EXPECT_EQ(folder_.MoveAside("/player_data.json", &error), std::nullopt);
  EXPECT_NE(error, "");
}

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
 public:
  // A null value means the variable should be absent during the scope. The old value is copied
  // because setenv may invalidate the pointer from getenv.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// XDG_DATA_HOME counts only when it is an absolute path. Unset, empty or relative, it gives way to
// .local/share under HOME. The product must be a plain folder name, so "../elsewhere" and an empty
// one give no root at all.
TEST(DefaultDataRoot, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* product;
    std::optional<std::filesystem::path> expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/p", "tesselane", "/xdg/data/tesselane"},
      {"/xdg/data", "/home/p", "dunmere", "/xdg/data/dunmere"},
      {nullptr, "/home/p", "tesselane", "/home/p/.local/share/tesselane"},
      {"", "/home/p", "tesselane", "/home/p/.local/share/tesselane"},
      {"relative/data", "/home/p", "dunmere", "/home/p/.local/share/dunmere"},
      {"/xdg/data", "/home/p", "../elsewhere", std::nullopt},
      {"/xdg/data", "/home/p", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + c.product);
    // Both objects live for one pass of the loop, so each case starts from the real environment
    // again.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(store::DefaultDataRoot(c.product), c.expected);
  }
}

}  // namespace
