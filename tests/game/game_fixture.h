#pragma once
// A headless engine with the game's services (an in-memory settings store, a temporary data folder,
// the shipped resources, a silent audio device) and both builds' scenes, for driving controllers.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/BoardManager.h"
#include "game/GameServices.h"
#include "game/Language.h"
#include "game/LevelSelection.h"
#include "game/ServicePages.h"
#include "platform/audio/open_audio.h"
#include "platform/core/engine.h"
#include "platform/native/native_messages.h"
#include "platform/native/plugin_bridge.h"
#include "platform/res/resources.h"
#include "platform/store/data_folder.h"
#include "platform/store/settings_store.h"
#include "scenes/game_scenes.h"
#include "scenes/sounds.h"

class GameFixture {
 public:
  // ownLevels: the level files come from AddLevel in a folder of the test's own instead of the
  // shipped ones (pictures and sounds are then missing, which the rules do not need; the language
  // files are the shipped ones).
  explicit GameFixture(bool portrait = true, bool ownLevels = false);
  ~GameFixture();

  eng::Engine e;
  std::unique_ptr<store::SettingsStore> prefs = store::SettingsStore::OpenInMemory();
  std::filesystem::path dir;
  std::unique_ptr<store::DataFolder> data;
  std::filesystem::path assets;
  eng::Resources res;
  BuildInfo build;
  DeviceInfo device{"English"};
  UrlOpener opener;
  std::vector<std::string> opened;  // addresses the game asked to open
  ServiceAddress service{"https://service.test"};
  scenes::ClipLoader clips;
  eng::OpenedAudio audio;
  // The native services plugin: takes every call (plugins.calls()) and sends nothing by itself.
  eng::PluginBridge plugins;
  eng::NativeMessages messages{e};

  // Writes a level file (and the level structure listing it) into the test's own asset folder.
  void AddLevel(int fileNumber, const nlohmann::ordered_json& board, int count = 600);
  // Sets the hand-off record and loads the game scene.
  BoardManager* PlayLevel(int level, int gameId);
  BoardManager* PlayCommunity(const nlohmann::ordered_json& board, int id = 77);
  BoardManager* PlayDaily(int level, int gameId);
  BoardManager* board() const;
  void Frames(int n);
  // One finger: down at `from`, moved there to `to` over `seconds` (a move a frame), up at `to`.
  void Drag(eng::Vec2 from, eng::Vec2 to, double seconds);
  void Wait(double seconds);
  // Saves the player data file (stored encoding).
  void WritePlayerData(const nlohmann::ordered_json& doc);
  nlohmann::ordered_json ReadPlayerData();
  // Takes the pair the move search found (taps both tiles' components directly).
  void TakeHintPair();
  // Clears the board by taking the move search's pairs; false if it got stuck.
  bool ClearBoard(int maxPairs = 1000);
};

// A board document from floors of (x, y) positions, counted as an edited or community board does.
nlohmann::ordered_json MakeBoard(int width, int height, const std::vector<std::vector<std::pair<int, int>>>& floors);
