/*
 * Reads the command line into HostOptions and carries one run of the game from start to exit code.
 * Options are checked before the host is created, so a bad one costs nothing. A headless run then
 * sets up the host, opens the first scene and hands over to the script runner. A windowed run also
 * opens a window and attaches its painter to the host, then either lets a script drive the
 * window's frames or runs the window loop for the player. The first scene gets its board through
 * the static LevelSelection fields, which are filled in just before the scene loads.
 */
#include "app/program.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <memory>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/local_service.h"
#include "app/runner.h"
#include "app/window_settings.h"
#include "app/script_commands.h"
#include "game/GameServices.h"
#include "game/LevelSelection.h"
#include "game/LevelStructure.h"
#include "game/ServiceAddress.h"
#include "game/SettingsKeys.h"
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

// Fills `out` with at most one of the two choices. Level 0 together with an empty file name is
// valid and leaves both unset, which OpenFirstScene reads as no board chosen.
bool ReadFirstBoard(int level, const std::string& boardFile, FirstBoard* out, std::string* error) {
  if (level != 0 && !boardFile.empty()) return *error = "--level and --board each name the board to open: give one", false;
  if (level < 0) return *error = "--level: levels count from 1", false;
  out->level = level;
  if (boardFile.empty()) return true;
  std::ifstream in(boardFile, std::ios::binary);
  if (!in) return *error = "--board: cannot read " + boardFile, false;
  std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The parse only checks the syntax, with exceptions turned off; its result is dropped and the
  // text itself is kept for the scene.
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
    // A missing structure file is treated as an empty JSON object, so parsing still has a document
    // to work on.
    auto structure = LevelStructure::Parse(text.value_or("{}"));
    // The hand-off fields have to be set before LoadSceneNow, because the scene is loaded within
    // that call.
    LevelSelection::level = first.level;
    LevelSelection::game_id = structure.FileOf(first.level);
    e.LoadSceneNow(game);
    return;
  }
  if (!first.boardJson.empty()) {
    LevelSelection::is_commahjong = true;
    // A board file has no level number, so -1 stands in its place; the layout text travels in the
    // field below.
    LevelSelection::level = -1;
    LevelSelection::json_commahjong = first.boardJson;
    e.LoadSceneNow(game);
    return;
  }
  if (menuByDefault) e.LoadSceneNow(landscape ? "main_menu_landscape" : "main_menu");
}

std::unique_ptr<LocalService> StartLocalService(GameHost& host, const std::string& program) {
  // Without --local-server there is no program to start. The address used below is the one the
  // host settled on during Init, so this must be called after Init.
  if (program.empty()) return nullptr;
  return LocalService::StartIfNeeded(program, host.engine().service<ServiceAddress>()->url, host.data().root(),
                                     std::cerr);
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
  std::string plugin;
  cli.add_flag("--headless", headless, "Run the scenario runner without a window (needs --script)");
  cli.add_flag("--landscape", opt.landscape, "The landscape build (Dunmere)");
  cli.add_option("--data-dir", opt.dataDir, "The folder for the player's data (default: under $XDG_DATA_HOME)");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed the random source (repeatable deals)");
  cli.add_option("--now", now, "Start the clock at this universal time, YYYY-MM-DDTHH:MM:SS");
  cli.add_option("--server", opt.server,
                 std::string("Address of the game's web service (default: the setting \"") +
                     std::string(setting::server_url.name) + "\", else " + kDefaultServiceAddress + ")");
  cli.add_option("--script", script, "Scenario script to run (headless, or driving the window); '-' reads standard input");
  cli.add_option("--screen", screen, "Screen size in pixels, W H")->expected(2);
  cli.add_option("--level", level, "Open the game screen on this numbered level (with --script too)");
  cli.add_option("--board", board, "Open the game screen on the board layout document in this JSON file (with --script too)");
  cli.add_option("--renderer", renderer,
                 "How the window draws: accelerated, software, or auto (software when the machine has no graphics "
                 "device)")
      ->check(CLI::IsMember({"auto", "accelerated", "software"}))
      ->capture_default_str();
  std::string localServer;
  cli.add_option("--local-server", localServer,
                 "When nothing answers at the service address and it is plain HTTP on this machine, start this "
                 "tesselane-server there while the game runs, with its data in the player's data folder (make run does)");
  cli.add_option("--plugin", plugin,
                 "The native services plugin: 'house' shows the desktop's house promotions (the default when playing), "
                 "'silent' only takes calls and leaves the callbacks to the script (the default with --script)")
      ->check(CLI::IsMember({"house", "silent"}));
  cli.footer("Scenario scripts: one command a line, # starts a comment.\n" + ScriptUsage());
  // This macro returns from RunProgram itself after --help or a parse error. Nothing below it runs
  // in those cases.
  CLI11_PARSE(cli, argc, argv);

  // The option object tells whether --seed was given at all, so that an explicit seed of 0 still
  // counts as a seed.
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
    // Both bounds are inclusive. Without --screen the vector is empty, the sizes stay 0 and the
    // defaults of the build apply.
    if (screen[0] < 16 || screen[1] < 16 || screen[0] > 8192 || screen[1] > 8192) {
      std::cerr << "--screen: sizes from 16 to 8192 pixels\n";
      return 2;
    }
    opt.screenW = screen[0];
    opt.screenH = screen[1];
  }
  opt.headless = headless;
  // A scripted run, headless or in a window, stays exact: its plugin answers only what the script delivers.
  opt.housePromotions = plugin.empty() ? script.empty() : plugin == "house";
  opt.openAddresses = script.empty();
  // A headless run has no player, so without a script there would be nothing to advance it.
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
    // Declared after the host, so it is destroyed before it: the service has stopped by the time
    // the host goes. The same order holds for the windowed run below.
    auto local = StartLocalService(host, localServer);
    std::ifstream in(script);
    // For "-" the stream above is not used, so its failure to open is ignored and the script comes
    // from standard input.
    if (!in && script != "-") {
      std::cerr << "cannot read the script " << script << "\n";
      return 2;
    }
    // A script given a board starts on it, as the window would.
    OpenFirstScene(host, first, opt.landscape, false);
    // The runner's result becomes the exit code: 0 for a script that ran through, otherwise the
    // code of the failure that ended it.
    return script == "-" ? RunScript(host, std::cin, "stdin", std::cout, std::cerr)
                         : RunScript(host, in, script, std::cout, std::cerr);
  }

  eng::WindowOptions wo;
  wo.title = product;
  // The landscape canvas is 500 units high; a 576-pixel window shows its texts at a readable size.
  wo.width = opt.screenW > 0 ? opt.screenW : (opt.landscape ? 1024 : 360);
  wo.height = opt.screenH > 0 ? opt.screenH : (opt.landscape ? 576 : 640);
  // With "auto" the graphics device decides. The two explicit choices are taken as given, without
  // asking for a device.
  wo.software = renderer == "software" || (renderer == "auto" && !eng::HasGraphicsDevice());
  std::unique_ptr<eng::Window> window;  // outlives the host, which draws into it
  GameHost host(opt);
  std::string error;
  if (!host.Init(&error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // A player's window opens where it was left; a script's, and one given a size, as asked.
  const bool remembered = script.empty() && screen.empty();
  // The stored placement comes from the settings store that Init has just opened, and it has to be
  // in `wo` before the window is built from it. This is why the window is created after the host
  // although it is declared before it.
  if (remembered) ApplyStoredPlacement(host.prefs(), wo);
  wo.iconPath = eng::Resources::DefaultAssetDir() + "/icons/64/" + (landscapeBuild ? "dunmere" : "tesselane") + ".png";
  window = std::make_unique<eng::Window>(wo);
  if (!window->Open(&error)) {
    std::cerr << "cannot open a window: " << error << "\n";
    return 1;
  }
  // Init makes a painter for headless runs only, so in a window the host has no render system
  // until this call.
  host.AttachPainter(&window->painter());
  auto local = StartLocalService(host, localServer);
  if (!script.empty()) {
    // A script in a window drives the real window loop: its frames are the window's frames.
    std::ifstream in(script);
    if (!in && script != "-") {
      std::cerr << "cannot read the script " << script << "\n";
      return 2;
    }
    // Replaces the runner's fixed headless frames: a script's "frames 10" becomes ten passes of
    // the window loop.
    auto advance = [&](long n) { window->Run(host.engine(), n); };
    OpenFirstScene(host, first, opt.landscape, false);
    return script == "-" ? RunScript(host, std::cin, "stdin", std::cout, std::cerr, advance)
                         : RunScript(host, in, script, std::cout, std::cerr, advance);
  }
  OpenFirstScene(host, first, opt.landscape, true);
  window->Run(host.engine());
  // Stored under the same condition as it was applied, so a scripted run or a one-off --screen
  // size does not change where the player's window opens next time.
  if (remembered) StorePlacement(host.prefs(), window->placement());
  return 0;
}

}  // namespace app
