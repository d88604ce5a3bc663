#include "app/program.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/runner.h"
#include "game/LevelSelection.h"
#include "game/LevelStructure.h"
#include "platform/core/time.h"
#include "platform/res/resources.h"
#include "platform/window/graphics_device.h"
#include "platform/window/window.h"

namespace app {

namespace {

// The board --level or --board names, read before anything starts so that a bad one is refused at once.
struct FirstBoard {
  int level = 0;          // a numbered level, or 0
  std::string boardJson;  // else the layout document of a board file, or empty: the menu
};

bool ReadFirstBoard(int level, const std::string& boardFile, FirstBoard* out, std::string* error) {
  if (level != 0 && !boardFile.empty()) return *error = "--level and --board each name the board to open: give one", false;
  if (level < 0) return *error = "--level: levels count from 1", false;
  out->level = level;
  if (boardFile.empty()) return true;
  std::ifstream in(boardFile, std::ios::binary);
  if (!in) return *error = "--board: cannot read " + boardFile, false;
  std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (nlohmann::json::parse(json, nullptr, false).is_discarded())
    return *error = "--board: " + boardFile + " is not JSON text", false;
  out->boardJson = std::move(json);
  return true;
}

// Where the game opens: a level (its file through the level structure), a board file, or the menu. With a
// headless script and neither option, nothing is loaded: the script loads its scenes itself.
void OpenFirstScene(GameHost& host, const FirstBoard& first, bool landscape, bool menuByDefault) {
  eng::Engine& e = host.engine();
  std::string game = landscape ? "base_landscape" : "base";
  if (first.level > 0) {
    auto text = e.service<eng::Resources>()->Text(landscape ? "Levels_landscape/level_structure" : "Levels/level_structure");
    auto structure = LevelStructure::Parse(text.value_or("{}"));
    LevelSelection::level = first.level;
    LevelSelection::game_id = structure.FileOf(first.level);
    e.LoadSceneNow(game);
    return;
  }
  if (!first.boardJson.empty()) {
    LevelSelection::is_commahjong = true;
    LevelSelection::level = -1;
    LevelSelection::json_commahjong = first.boardJson;
    e.LoadSceneNow(game);
    return;
  }
  if (menuByDefault) e.LoadSceneNow(landscape ? "main_menu_landscape" : "main_menu");
}

}  // namespace

int RunProgram(int argc, char** argv, bool landscapeBuild) {
  const char* product = landscapeBuild ? "Dunmere" : "Tesselane";
  CLI::App cli{std::string(product) + ": Mahjong solitaire. Without options it opens the game in a window."};
  HostOptions opt;
  opt.landscape = landscapeBuild;
  bool headless = false;
  std::string script, now;
  std::vector<int> screen;
  int level = 0;
  uint64_t seed = 0;
  std::string board;
  std::string renderer = "auto";
  cli.add_flag("--headless", headless, "Run the scenario runner without a window (needs --script)");
  cli.add_flag("--landscape", opt.landscape, "The landscape build (Dunmere)");
  cli.add_option("--data-dir", opt.dataDir, "The folder for the player's data (default: under $XDG_DATA_HOME)");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed the random source (repeatable deals)");
  cli.add_option("--now", now, "Start the clock at this universal time, YYYY-MM-DDTHH:MM:SS");
  cli.add_option("--server", opt.server, "Address of the game's web service")->capture_default_str();
  cli.add_option("--script", script, "Scenario script to run (headless, or driving the window); '-' reads standard input");
  cli.add_option("--screen", screen, "Screen size in pixels, W H")->expected(2);
  cli.add_option("--level", level, "Open the game screen on this numbered level (with --script too)");
  cli.add_option("--renderer", renderer,
                 "How the window draws: accelerated, software, or auto (software when the machine has no graphics "
                 "device)")
      ->check(CLI::IsMember({"auto", "accelerated", "software"}))
      ->capture_default_str();
  cli.add_option("--board", board, "Open the game screen on the board layout document in this JSON file (with --script too)");
  CLI11_PARSE(cli, argc, argv);

  if (*seedOpt) opt.seed = seed;
  if (!now.empty()) {
    double t;
    if (!eng::WallClock::ParseIso(now, &t)) {
      std::cerr << "--now: not a moment of the form YYYY-MM-DDTHH:MM:SS: " << now << "\n";
      return 2;
    }
    opt.now = t;
  }
  if (screen.size() == 2) {
    if (screen[0] < 16 || screen[1] < 16 || screen[0] > 8192 || screen[1] > 8192) {
      std::cerr << "--screen: sizes from 16 to 8192 pixels\n";
      return 2;
    }
    opt.screenW = screen[0];
    opt.screenH = screen[1];
  }
  opt.headless = headless;
  if (headless && script.empty()) {
    std::cerr << "--headless needs --script FILE (or - for standard input)\n";
    return 2;
  }
  FirstBoard first;
  if (std::string error; !ReadFirstBoard(level, board, &first, &error)) {
    std::cerr << error << "\n";
    return 2;
  }

  if (headless) {
    GameHost host(opt);
    std::string error;
    if (!host.Init(&error)) {
      std::cerr << error << "\n";
      return 2;
    }
    std::ifstream in(script);
    if (!in && script != "-") {
      std::cerr << "cannot read the script " << script << "\n";
      return 2;
    }
    // A script given a board starts on it, as the window would.
    OpenFirstScene(host, first, opt.landscape, false);
    return script == "-" ? RunScript(host, std::cin, "stdin", std::cout, std::cerr)
                         : RunScript(host, in, script, std::cout, std::cerr);
  }

  eng::WindowOptions wo;
  wo.title = product;
  // The landscape canvas is 500 units high; a 576-pixel window shows its texts at a readable size.
  wo.width = opt.screenW > 0 ? opt.screenW : (opt.landscape ? 1024 : 360);
  wo.height = opt.screenH > 0 ? opt.screenH : (opt.landscape ? 576 : 640);
  wo.software = renderer == "software" || (renderer == "auto" && !eng::HasGraphicsDevice());
  eng::Window window(wo);
  std::string error;
  if (!window.Open(&error)) {
    std::cerr << "cannot open a window: " << error << "\n";
    return 1;
  }
  GameHost host(opt);
  if (!host.Init(&error)) {
    std::cerr << error << "\n";
    return 1;
  }
  host.AttachPainter(&window.painter());
  if (!script.empty()) {
    // A script in a window drives the real window loop: its frames are the window's frames.
    std::ifstream in(script);
    if (!in && script != "-") {
      std::cerr << "cannot read the script " << script << "\n";
      return 2;
    }
    auto advance = [&](long n) { window.Run(host.engine(), n); };
    OpenFirstScene(host, first, opt.landscape, false);
    return script == "-" ? RunScript(host, std::cin, "stdin", std::cout, std::cerr, advance)
                         : RunScript(host, in, script, std::cout, std::cerr, advance);
  }
  OpenFirstScene(host, first, opt.landscape, true);
  window.Run(host.engine());
  return 0;
}

}  // namespace app
