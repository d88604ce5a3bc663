// tesselane-community-seed: writes the boards a new web service starts its community list with.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tools/community_seed/seed_choice.h"

#ifndef COMMUNITY_SEED_DATA
// Used when the build sets no folder; being relative, it depends on where the program is started.
#define COMMUNITY_SEED_DATA "data"
#endif

int main(int argc, char** argv) {
  CLI::App app{
      "Writes data/community_seed.json: community boards from the level generator's families, none the same as a\n"
      "numbered level, at most 164 tiles each, whose deals the game's dealer can clear. The output is the same on\n"
      "every run. tesselane-server stores them on its first start with an empty database."};
  std::string data = COMMUNITY_SEED_DATA;
  std::string out;
  community_seed::SeedOptions options;
  app.add_option("--data", data, "the data folder with the shipped levels")->capture_default_str();
  app.add_option("--out", out, "the file to write (default: community_seed.json in --data; - for standard output)");
  app.add_option("--boards", options.boards, "how many boards")->check(CLI::Range(1, 500))->capture_default_str();
  app.add_option("--seed", options.seed, "seed of every random choice")->capture_default_str();
  // Returns from main for --help or a bad option, so nothing below runs with unchecked values.
  CLI11_PARSE(app, argc, argv);
  // Filled in after parsing so that the default follows --data.
  if (out.empty()) out = data + "/community_seed.json";

  // Layouts of both builds go into one set of keys. With none, there would be nothing to compare
  // new boards with, so the run stops.
  auto shipped = community_seed::ShippedLayoutKeys({data + "/Levels", data + "/Levels_landscape"});
  if (shipped.empty()) {
    std::cerr << "tesselane-community-seed: no level files in " << data << "/Levels\n";
    return 1;
  }
  // Messages go to standard error, which keeps standard output pure JSON when --out is "-".
  auto boards = community_seed::ChooseSeedBoards(options, shipped, &std::cerr);
  // A short list fails before the output is opened, so an existing file stays as it was.
  if (static_cast<int>(boards.size()) < options.boards) {
    std::cerr << "tesselane-community-seed: only " << boards.size() << " of " << options.boards
              << " boards could be chosen\n";
    return 1;
  }
  std::string text = community_seed::SeedFile(boards).dump(1) + "\n";
  if (out == "-") {
    std::cout << text;
    return 0;
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << text;
  // A stream that failed to open or write stays failed, so this one check after flushing covers
  // both.
  if (!file.flush()) {
    std::cerr << "tesselane-community-seed: cannot write " << out << "\n";
    return 1;
  }
  std::cerr << "wrote " << boards.size() << " boards to " << out << "\n";
  return 0;
}
