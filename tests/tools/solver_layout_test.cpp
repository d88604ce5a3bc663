// Layout documents read into grid positions, their validation, and the tesselane-solve command.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/solver/dealt_board.h"
#include "tools/solver/layout.h"

namespace {

using Json = nlohmann::ordered_json;

Json Doc(const char* text) { return Json::parse(text); }

TEST(FromLayout, FlipsShippedRowsAndShiftsEditedOnes) {
  // Both readings land on rows 1 to height - 1. With height 5, y values 0 and 3 become rows 4 and
  // 1 when shipped, and rows 1 and 4 when edited. Columns are the same in both.
  const Json doc = Doc(R"({"width":6,"height":5,"floors":1,"total":2,"data":[[[0,0],[2,3]]],"items":[2]})");
  const auto shipped = solver::FromLayout(doc, solver::Source::kShipped);
  const auto edited = solver::FromLayout(doc, solver::Source::kEdited);
  ASSERT_TRUE(shipped && edited);
  EXPECT_EQ(shipped->tiles[0].r, 4);  // height - 1 - y
  EXPECT_EQ(shipped->tiles[1].r, 1);
  EXPECT_EQ(edited->tiles[0].r, 1);   // y + 1
  EXPECT_EQ(edited->tiles[1].r, 4);
  EXPECT_EQ(shipped->tiles[1].c, 2);
}

TEST(FromLayout, ReadsLikeTheGame) {
  // Numbers in texts count; positions past "items" do not; an edited board with an odd total loses its last.
  const Json doc = Doc(R"({"width":"8","height":4,"floors":2,"total":3,
                           "data":[[[0,0],[2,0],[4,0]],[[1,1]]],"items":[2,1]})");
  // "items" admits two positions on floor 0 and one on floor 1, so [4,0] is passed over and three
  // tiles remain.
  const auto shipped = solver::FromLayout(doc, solver::Source::kShipped);
  const auto edited = solver::FromLayout(doc, solver::Source::kEdited);
  ASSERT_TRUE(shipped && edited);
  EXPECT_EQ(shipped->width, 8);
  EXPECT_EQ(shipped->tiles.size(), 3u);
  // The odd total of 3 costs the edited board its last tile, the one on floor 1, so the last tile
  // left is on floor 0.
  EXPECT_EQ(edited->tiles.size(), 2u);
  EXPECT_EQ(edited->tiles.back().f, 0);
}

TEST(FromLayout, RefusesWhatCannotBePlaced) {
  // A tile is two columns wide, so in a grid of 4 the last column it can start at is 2. The last
  // document is valid JSON but not an object.
  const char* bad[] = {
      R"({"width":4,"height":4,"floors":1,"total":2,"data":[[[3,0],[0,0]]],"items":[2]})",  // column 3 of 4
      R"({"width":4,"height":4,"floors":1,"total":2,"data":[[[0,0],[0,0]]],"items":[2]})",  // twice
      R"({"width":4,"height":4,"floors":1,"total":2,"data":[[[0,0]]],"items":[2]})",        // fewer than items
      R"([1,2,3])",
  };
  for (const char* text : bad) {
    // Declared inside the loop, so a message from an earlier case can't satisfy the check for a
    // later one.
    std::string error;
    EXPECT_FALSE(solver::FromLayout(Doc(text), solver::Source::kShipped, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ValidateLayout, FindsEachProblem) {
  // One document and the words its first problem must contain.
  struct Case {
    const char* text;
    const char* problem;  // part of the one problem expected, or nullptr for none
  };
  // Tiles cover two by two cells, which decides the geometry cases: [0,0] and [1,1] share a cell,
  // [5,0] would need column 6 of a grid 6 wide, and [2,3] would need row 4 of a grid 4 high. In
  // the first case [1,1] may overlap the tiles at [0,0] and [2,0] because it lies on another
  // floor.
  const Case cases[] = {
      {R"({"width":6,"height":4,"floors":2,"total":4,"data":[[[0,0],[2,0],[4,0]],[[1,1]]],"items":[3,1]})", nullptr},
      {R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0],[1,1]]],"items":[2]})", "overlaps"},
      {R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0],[5,0]]],"items":[2]})", "outside"},
      {R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0],[2,3]]],"items":[2]})", "outside"},
      {R"({"width":6,"height":4,"floors":1,"total":3,"data":[[[0,0],[2,0],[4,0]]],"items":[3]})", "odd"},
      {R"({"width":6,"height":4,"floors":1,"total":4,"data":[[[0,0],[2,0]]],"items":[2]})", "sum of items"},
      {R"({"width":6,"height":4,"floors":1,"total":4,"data":[[[0,0],[2,0]]],"items":[4]})", "holds 2"},
      {R"({"width":0,"height":4,"floors":1,"total":0,"data":[[]],"items":[0]})", "positive"},
      {R"({"width":6,"height":4,"floors":11,"total":0,"data":[],"items":[]})", "floors, more than 10"},
  };
  for (const Case& c : cases) {
    const auto problems = solver::ValidateLayout(Doc(c.text));
    if (!c.problem) {
      EXPECT_TRUE(problems.empty()) << c.text << ": " << (problems.empty() ? "" : problems[0]);
      continue;
    }
    // This has to stop the test rather than just record a failure, since problems[0] on an empty
    // vector is undefined.
    ASSERT_FALSE(problems.empty()) << c.text;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.text << ": " << problems[0];
  }
}

// The plain form has its sizes at the top level. The dump form has them under "controller" with
// other names, adds a fifth value to each tile and carries unrelated keys, which must not get in
// the way. A tile starts with floor, column, row and face in both.
TEST(ParseDealtBoard, TakesBothFormsAndRefusesOthers) {
  const auto plain = solver::ParseDealtBoard(Doc(R"({"width":4,"height":2,"floors":1,"tiles":[[0,0,1,3],[0,2,1,3]]})"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->tiles.size(), 2u);
  const auto dump = solver::ParseDealtBoard(Doc(
      R"({"scene":"base","controller":{"_X_tiles":4,"_Y_tiles":2,"_Floors":1,"tiles_left":2},
          "LevelSelection":{},"tiles":[[0,0,1,3,true],[0,2,1,3,true]]})"));
  ASSERT_TRUE(dump);
  EXPECT_EQ(dump->width, 4);

  // Each entry breaks one rule. The absurd grid has an empty tile list, so it must be refused for
  // its size and not for a tile in it.
  const char* bad[] = {
      R"({"width":4,"height":2,"floors":1})",                                     // no tiles
      R"({"width":4,"height":2,"floors":1,"tiles":[[0,0,1]]})",                   // no face
      R"({"width":4,"height":2,"floors":1,"tiles":[[0,0.5,1,3]]})",               // not an integer
      R"({"width":4,"height":2,"floors":1,"tiles":[[0,3,1,3]]})",                 // outside the grid
      R"({"width":99999,"height":2,"floors":1,"tiles":[]})",                      // absurd grid
      R"({"controller":{"_X_tiles":4},"tiles":[]})",                              // no rows or floors
  };
  for (const char* text : bad) EXPECT_FALSE(solver::ParseDealtBoard(Doc(text))) << text;
}

// Runs tesselane-solve on the given standard input; returns its exit status and fills *out.
int RunSolve(const std::string& input, std::string* out) {
  // The input goes through a file because the pipe opened below carries output only. Each call
  // writes the file afresh.
  const std::string path = ::testing::TempDir() + "/solve_input.json";
  std::ofstream(path) << input;
  const std::string command = std::string(TESSELANE_SOLVE_BIN) + " < " + path + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  // Returning -1 here, as for a run that did not exit normally, keeps a failed start apart from
  // the command's own statuses 0, 1 and 2.
  if (!pipe) return -1;
  out->clear();
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) *out += buffer;
  const int status = pclose(pipe);
  // The exit code is valid only if the process exited normally, so that is tested first.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SolveCommand, AnswersWithItsExitStatus) {
  std::string out;
  // Input in the dump form: two tiles of face 3 side by side, both free, so one pair clears the
  // board.
  EXPECT_EQ(RunSolve(R"({"controller":{"_X_tiles":4,"_Y_tiles":2,"_Floors":1},"tiles":[[0,0,1,3,true],[0,2,1,3,true]]})",
                     &out),
            0);
  EXPECT_EQ(out, "solvable\n0 0 1  0 2 1\n");
  // Input in the plain form: the same column and row on floors 0 and 1. The upper tile covers its
  // only partner, so no move exists.
  EXPECT_EQ(RunSolve(R"({"width":4,"height":2,"floors":2,"tiles":[[0,0,1,3],[1,0,1,3]]})", &out), 1);
  EXPECT_EQ(out, "unsolvable\n");
  // Text that doesn't parse and a board that parses but can't be placed give the same status, 2,
  // distinct from an unsolvable board.
  EXPECT_EQ(RunSolve("{not json", &out), 2);
  EXPECT_EQ(RunSolve(R"({"width":4,"height":2,"floors":1,"tiles":[[0,9,1,3]]})", &out), 2);
}

}  // namespace
