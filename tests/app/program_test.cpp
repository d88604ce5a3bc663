// The programs' command line: options that name the first board, and the clear refusals of bad ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/program.h"

namespace {

// What one run leaves behind: its exit status and all it wrote to std::cerr.
struct ProgramRun {
  int status;
  std::string err;
};

// Runs the portrait program's command line with the given options after --headless --script.
ProgramRun Program(std::vector<std::string> args) {
  // Every run in this process uses the same folder name, so the removal at the end is what gives
  // the next run empty data.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("program-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // A script holding just a comment gives the program nothing to do, so the status reflects the
  // options alone.
  const auto script = dir / "empty.txt";
  std::ofstream(script) << "# nothing\n";
  std::vector<std::string> words = {"tesselane", "--headless", "--data-dir", dir.string(), "--script", script.string()};
  words.insert(words.end(), args.begin(), args.end());
  // These pointers lead into the strings of words, which must neither grow nor change until
  // RunProgram returns.
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  std::ostringstream err;
  auto* old = std::cerr.rdbuf(err.rdbuf());
  const int status = app::RunProgram(static_cast<int>(argv.size()), argv.data(), false);
  // The old buffer goes back before err is destroyed; otherwise std::cerr would keep writing into
  // a dead stream.
  std::cerr.rdbuf(old);
  std::filesystem::remove_all(dir);
  return {status, err.str()};
}

TEST(ProgramOptions, TheFirstBoardIsRefusedClearlyWhenItCannotBeOpened) {
  const auto dir = std::filesystem::temp_directory_path() / ("program-boards-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Cut off after a key, so the file can be read but not parsed, unlike missing.json, which is
  // never written.
  std::ofstream(dir / "not_json.json") << "{\"width\":";
  std::ofstream(dir / "board.json") << R"({"width":4,"height":2,"floors":1,"total":2,"data":[[[0,0],[2,0]]],"items":[2]})";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // Refused options end with status 2. An empty message is found in any text, so the last two
  // cases check the status alone.
  const Case cases[] = {
      {{"--level", "3", "--board", (dir / "board.json").string()}, 2, "--level and --board each name the board to open"},
      {{"--level", "-2"}, 2, "--level: levels count from 1"},
      {{"--board", (dir / "missing.json").string()}, 2, "--board: cannot read"},
      {{"--board", (dir / "not_json.json").string()}, 2, "is not JSON text"},
      {{"--board", (dir / "board.json").string()}, 0, ""},
      {{"--level", "3"}, 0, ""},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Program(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[1];
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
