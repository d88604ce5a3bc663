// tesselane-solve: says whether a dealt board can be cleared and, if so, in which order.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "game/rules/dealt_board.h"
#include "game/rules/solver.h"

namespace {

// A dealt board of the largest grid stays far below this; anything bigger is not a board.
constexpr size_t kMaxInputBytes = 16 * 1024 * 1024;

// Replaces *text with the whole stream. False means either the size cap was passed or the stream
// broke, and *text then holds only what had arrived.
bool ReadAll(std::istream& in, std::string* text) {
  text->clear();
  char buffer[65536];
  // The last chunk is usually short: read() then fails although bytes did arrive, so gcount() has
  // to be tested too. For 70000 bytes the first pass takes 65536, the second fails with 4464 still
  // to append, and the third gets 0 and ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text->append(buffer, size_t(in.gcount()));
    // Tested after each append, so an endless pipe stops at most one buffer past the cap; exactly
    // the cap still passes.
    if (text->size() > kMaxInputBytes) return false;
  }
  // Reaching the end sets eofbit and failbit, so only badbit tells a real read error here.
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Decides whether a dealt Tesselane board can be cleared.\n"
      "Input: {\"width\",\"height\",\"floors\",\"tiles\":[[f,c,r,face,...],...]} in grid coordinates, or the\n"
      "headless runner's whole `dump` line. Prints \"solvable\" and the winning order, one pair a line\n"
      "(\"f c r  f c r\"), or \"unsolvable\" or \"unknown\" (search budget spent).\n"
      "Exit status: 0 solvable, 1 unsolvable or unknown, 2 bad input."};
  std::string path = "-";
  uint64_t budget = kDecideBudget;
  bool quiet = false;
  app.add_option("board", path, "JSON file of the dealt board, - for standard input")->capture_default_str();
  app.add_option("-b,--budget", budget, "most positions to search before answering unknown")
      ->capture_default_str()
      ->check(CLI::Range(uint64_t(1), uint64_t(50'000'000)));  // the lost-position table grows with it
  app.add_flag("-q,--quiet", quiet, "print only the verdict");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit() prints the help or the error message and gives 0 for help. Other codes become 2,
    // since 1 already stands for a verdict.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }

  std::string text;
  bool read_ok = false;
  if (path == "-") {
    read_ok = ReadAll(std::cin, &text);
  } else {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      std::cerr << "tesselane-solve: cannot open " << path << "\n";
      return 2;
    }
    read_ok = ReadAll(file, &text);
  }
  if (!read_ok) {
    std::cerr << "tesselane-solve: cannot read the board (larger than " << kMaxInputBytes << " bytes?)\n";
    return 2;
  }

  // With exceptions off, malformed or empty text comes back as a discarded value, tested next.
  const auto doc = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    std::cerr << "tesselane-solve: the input is not JSON\n";
    return 2;
  }
  std::string error;
  const auto board = ParseDealtBoard(doc, &error);
  if (!board) {
    std::cerr << "tesselane-solve: " << error << "\n";
    return 2;
  }

  const Solution solution = Solve(*board, budget);
  std::cout << ToString(solution.verdict) << "\n";
  if (!quiet)
    for (const TilePair& p : solution.order)
      std::cout << p.first.f << ' ' << p.first.c << ' ' << p.first.r << "  " << p.second.f << ' ' << p.second.c << ' '
                << p.second.r << "\n";
  // Unsolvable and unknown share status 1; a caller needing the difference must read the first
  // output line.
  return solution.verdict == Verdict::Solvable ? 0 : 1;
}
