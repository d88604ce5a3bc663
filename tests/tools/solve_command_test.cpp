// The tesselane-solve command: its answers and exit statuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Runs tesselane-solve on the given standard input; returns its exit status and fills *out.
int RunSolve(const std::string& input, std::string* out) {
  const std::string path = ::testing::TempDir() + "/solve_input.json";
  std::ofstream(path) << input;
  // popen opens the pipe in one direction, here for reading, so the input comes from a file.
  // Messages on standard error are dropped, leaving just the answer in *out.
  const std::string command = std::string(TESSELANE_SOLVE_BIN) + " < " + path + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  out->clear();
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) *out += buffer;
  // pclose returns a wait status, which is unpacked to the exit code.
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Status 0 means solvable, 1 unsolvable and 2 unusable input. The solvable answer lists the pair
// to take, each tile as floor, column and row. The unsolvable board stacks its two tiles, so the
// lower one is covered; the last input puts a tile at column 9 of 4.
TEST(SolveCommand, AnswersWithItsExitStatus) {
  std::string out;
  EXPECT_EQ(RunSolve(R"({"controller":{"_X_tiles":4,"_Y_tiles":2,"_Floors":1},"tiles":[[0,0,1,3,true],[0,2,1,3,true]]})",
                     &out),
            0);
  EXPECT_EQ(out, "solvable\n0 0 1  0 2 1\n");
  EXPECT_EQ(RunSolve(R"({"width":4,"height":2,"floors":2,"tiles":[[0,0,1,3],[1,0,1,3]]})", &out), 1);
  EXPECT_EQ(out, "unsolvable\n");
  EXPECT_EQ(RunSolve("{not json", &out), 2);
  EXPECT_EQ(RunSolve(R"({"width":4,"height":2,"floors":1,"tiles":[[0,9,1,3]]})", &out), 2);
}

}  // namespace
