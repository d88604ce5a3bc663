// tesselane-doc run as a program: files in a scratch folder, exit status, output and messages.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Holds what one run of the program left behind. A status of -1 means that no normal exit status
// was obtained, so it can't be mistaken for a status the program returned.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Makes one shell word of any argument. A single quote can't stand inside single quotes, so it
// closes the word, adds an escaped quote and opens the word again: it's becomes 'it'\''s'. Without
// this, the space and & in the urlescape test would be read by the shell.
std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Stream errors are not checked, so a missing file reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces what the file held. The unnamed stream closes at the end of the statement, so the bytes
// are written out before a program started next reads them.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test a scratch folder of its own, so documents from one test can't be seen by
// another. Doc runs the program there, with its three standard streams redirected to files in the
// same folder.
class DocTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tesselane-doc-test-XXXXXX").string();
    // mkdtemp creates the folder and puts its real name over the X's in place, so the string must
    // be writable and is copied to dir_ afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Path(const std::string& name) const { return dir_ / name; }

  // Runs tesselane-doc with the arguments, standard input taken from `input`.
  ToolRun Doc(const std::vector<std::string>& args, const std::string& input = "") {
    // The file is written even when input is empty, so a command that reads standard input meets
    // its end at once instead of waiting on a terminal.
    WriteFile(Path("stdin"), input);
    std::string command = Quote(TESSELANE_DOC_BIN);
    for (const auto& arg : args) command.append(" ").append(Quote(arg));
    command += " <" + Quote(Path("stdin").string()) + " >" + Quote(Path("stdout").string()) + " 2>" +
               Quote(Path("stderr").string());
    const int raw = std::system(command.c_str());
    ToolRun run;
    // std::system returns a wait status, not the exit code, which has to be unpacked first.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(Path("stdout"));
    run.err = ReadFile(Path("stderr"));
    // The stream files go before the run is returned, so a test that counts the files in the
    // folder sees just its own documents.
    fs::remove(Path("stdin"));
    fs::remove(Path("stdout"));
    fs::remove(Path("stderr"));
    return run;
  }

  // Expects exit status 1 and one line of explanation.
  void ExpectBadInput(const ToolRun& run, const std::string& words) {
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(words), std::string::npos) << run.err;
    // The first newline must also be the last character, which makes the message exactly one
    // finished line. With empty output both sides would be the largest size_t and agree; the
    // search for the words above catches that case.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }

  fs::path dir_;
};

const std::string kDefaultPlayer = R"({"level":"1","coins":"2000","data":[]})";
// Takes ints because a value above 127, such as 0xd0, would be a narrowing error in a list of
// signed chars.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (const int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

// The exact file expected for kDefaultPlayer, 37 bytes long. Comparing with fixed bytes catches a
// format change that encode and decode might share.
const std::string kDefaultPlayerBytes = Bytes({2, 3, 0, 0, 0, 5}) + "level" + Bytes({4, 1, 0, 0, 0, 5}) + "coins" +
                                        Bytes({4, 0xd0, 7, 0, 0, 4}) + "data" + Bytes({1, 0, 0, 0, 0});

TEST_F(DocTool, EncodeThenDecode) {
  WriteFile(Path("player.txt"), kDefaultPlayer);
  const ToolRun encode = Doc({"encode", Path("player.txt").string(), Path("player_data.json").string()});
  ASSERT_EQ(encode.status, 0) << encode.err;
  EXPECT_EQ(ReadFile(Path("player_data.json")), kDefaultPlayerBytes);

  const ToolRun decode = Doc({"decode", Path("player_data.json").string()});
  ASSERT_EQ(decode.status, 0) << decode.err;
  EXPECT_EQ(decode.out, "{\n  \"level\": \"1\",\n  \"coins\": \"2000\",\n  \"data\": []\n}\n");
}

TEST_F(DocTool, EncodeFromStandardInputReplacesALongerFileWhole) {
  // At 500 bytes the old file is longer than the 37-byte document, so writing over it in place
  // would leave 463 bytes of x behind.
  WriteFile(Path("player_data.json"), std::string(500, 'x'));
  // With a single argument, encode takes it as the output and reads the text from standard input;
  // "-" below asks for the same by name.
  EXPECT_EQ(Doc({"encode", Path("player_data.json").string()}, kDefaultPlayer).status, 0);
  EXPECT_EQ(ReadFile(Path("player_data.json")), kDefaultPlayerBytes);
  EXPECT_EQ(Doc({"encode", "-", Path("again.json").string()}, kDefaultPlayer).status, 0);
  EXPECT_EQ(ReadFile(Path("again.json")), kDefaultPlayerBytes);
  // Nothing but the two documents is left in the folder: the temporary files were renamed.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(DocTool, DecodeIgnoresAnOldTail) {
  WriteFile(Path("player_data.json"), kDefaultPlayerBytes + "\x03\x02ok\xff");
  const ToolRun decode = Doc({"decode", Path("player_data.json").string()});
  EXPECT_EQ(decode.status, 0) << decode.err;
  EXPECT_NE(decode.out.find("\"coins\": \"2000\""), std::string::npos);

  // However long the tail: only the document is read, from a file or from standard input.
  fs::resize_file(Path("player_data.json"), (65u << 20));  // zeros, sparse on disk
  // The file is now 65 * 1048576 = 68157440 bytes long, yet the output must equal that of the
  // short file.
  const ToolRun huge = Doc({"decode", Path("player_data.json").string()});
  EXPECT_EQ(huge.status, 0) << huge.err;
  EXPECT_EQ(huge.out, decode.out);
  const ToolRun piped = Doc({"decode", "-"}, ReadFile(Path("player_data.json")));
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, decode.out);
}

TEST_F(DocTool, JsonTextAndUrlEscape) {
  const ToolRun text = Doc({"jsontext"}, R"({"width":6,"data":[[[0,0]]],"items":[],"on":true})");
  EXPECT_EQ(text.status, 0) << text.err;
  // Numbers and true come out as quoted text. Brackets are padded with a space on the inside, so
  // an empty array shows two spaces.
  EXPECT_EQ(text.out, "{\"width\":\"6\", \"data\":[ [ [ \"0\", \"0\" ] ] ], \"items\":[  ], \"on\":\"true\"}\n");

  const ToolRun escaped = Doc({"urlescape", "Hi there & é/"});
  EXPECT_EQ(escaped.status, 0);
  // A space becomes +, and other escapes use lower-case hex. The é gives two escapes because it is
  // two bytes in UTF-8.
  EXPECT_EQ(escaped.out, "Hi+there+%26+%c3%a9%2f\n");
}

TEST_F(DocTool, BadInputExitsWithOneLine) {
  ExpectBadInput(Doc({"decode", Path("missing.json").string()}), "missing.json");
  // A folder exists but can't be read as a document, so it has to fail differently from a missing
  // file.
  ExpectBadInput(Doc({"decode", dir_.string()}), "cannot read");

  WriteFile(Path("bad_tag.json"), "\x09");
  ExpectBadInput(Doc({"decode", Path("bad_tag.json").string()}), "Error deserializing JSON. Unknown tag: 9");
  // The cut falls after 17 bytes plus "coi": the name "coins" announces 5 bytes and 3 are left,
  // which is the count in the message.
  WriteFile(Path("cut.json"), kDefaultPlayerBytes.substr(0, 20));
  ExpectBadInput(Doc({"decode", Path("cut.json").string()}), "is more than the 3 bytes left");

  ExpectBadInput(Doc({"encode", Path("out.json").string()}, "{\"level\":"), "not JSON text");
  // Text that is refused must not leave an output file behind, not even an empty one.
  EXPECT_FALSE(fs::exists(Path("out.json")));
  ExpectBadInput(Doc({"encode", Path("no_folder/out.json").string()}, kDefaultPlayer), "no_folder/out.json");
  // The brackets are balanced, so depth is the sole reason to refuse them. At 100000 levels, a
  // parser that recursed without a limit could run out of stack.
  ExpectBadInput(Doc({"encode", Path("deep.json").string()}, std::string(100000, '[') + std::string(100000, ']')),
                 "nested deeper than 256 levels");
  EXPECT_FALSE(fs::exists(Path("deep.json")));
  ExpectBadInput(Doc({"jsontext"}, "not json"), "not JSON text");
}

// A missing command, an unknown one and a missing argument share status 1 with bad input. Help
// counts as success and must be on standard output, where the command names are looked for.
TEST_F(DocTool, CommandLine) {
  EXPECT_EQ(Doc({}).status, 1);
  EXPECT_EQ(Doc({"unknown"}).status, 1);
  EXPECT_EQ(Doc({"decode"}).status, 1);
  const ToolRun help = Doc({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* command : {"decode", "encode", "jsontext", "urlescape"}) {
    EXPECT_NE(help.out.find(command), std::string::npos) << command;
  }
}

}  // namespace
