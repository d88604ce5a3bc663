/*
 * Builds an engine with the game's services in the constructor, takes it down in the destructor,
 * and in between lets a test write levels, start a game and play it. The Play methods write the
 * static LevelSelection record before they load the scene, then return the BoardManager that
 * board() finds. That record belongs to the whole process, so it is reset at both ends of a
 * fixture's life. Drag and Wait let time pass through Frames, in steps of 1/60 s.
 */
#include "game_fixture.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <unistd.h>

#include "game/PlayerData.h"
#include "game/TileManager.h"
#include "platform/doc/stored_document.h"

// Names a path without creating it. The process id keeps test programs running side by side apart,
// the counter the fixtures within one program.
static std::filesystem::path FreshFolder(const char* what) {
  static std::atomic<int> counter{0};
  auto p = std::filesystem::temp_directory_path() /
           (std::string("tesselane-") + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(p);
  return p;
}

GameFixture::GameFixture(bool portrait, bool ownLevels)
    : dir(FreshFolder("data")),
      assets(ownLevels ? FreshFolder("assets") : std::filesystem::path()),
      res(ownLevels ? assets.string() : std::string()) {
  if (ownLevels) {
    // AddLevel writes through std::ofstream, which creates no folders, so both must exist
    // beforehand. This also creates the assets folder that holds the link below.
    std::filesystem::create_directories(assets / "Levels");
    std::filesystem::create_directories(assets / "Levels_landscape");
    // The screens' texts are the shipped ones.
    std::filesystem::create_directory_symlink(std::filesystem::path(eng::Resources::DefaultAssetDir()) / "languages",
                                              assets / "languages");
  }
  data = std::make_unique<store::DataFolder>(dir);
  res.DecodeWhenDrawn(true);  // as the game's own host has it
  build.portrait = portrait;
  opener.open = [this](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  clips.load = [this](const std::string& path) { return eng::LoadClip(e, path); };
  e.Provide<store::SettingsStore>(prefs.get());
  e.Provide<store::DataFolder>(data.get());
  e.Provide<eng::Resources>(&res);
  e.Provide<BuildInfo>(&build);
  e.Provide<DeviceInfo>(&device);
  e.Provide<UrlOpener>(&opener);
  e.Provide<ServiceAddress>(&service);
  e.Provide<scenes::ClipLoader>(&clips);
  plugins.Register("QuorelManager", eng::SilentPluginClass());
  e.Provide<eng::NativeBridge>(&plugins);
  audio = eng::OpenAudio(e, false);
  e.random().Seed(12345);
  LevelSelection::Reset();
  scenes::RegisterGameScenes(e, portrait);
}

GameFixture::~GameFixture() {
  // Members go in reverse order of declaration and e is declared first, so it would outlive the
  // services it was given pointers to. Here they still exist.
  e.Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  // remove_all deletes the languages link itself and does not follow it into the shipped files.
  if (!assets.empty()) std::filesystem::remove_all(assets, ec);
  LevelSelection::Reset();
}

// Needs a fixture built with ownLevels. Both folders get the same board, so it serves either
// build.
void GameFixture::AddLevel(int fileNumber, const nlohmann::ordered_json& board, int count) {
  for (const char* folder : {"Levels", "Levels_landscape"}) {
    std::ofstream(assets / folder / ("level_" + std::to_string(fileNumber) + ".json")) << board.dump();
    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    // The first id is 305 and the rest repeat fileNumber: file 700 with count 3 lists 305, 700,
    // 700. Each call rewrites the structure, so the file added last is the one listed.
    for (int i = 0; i < count; ++i) ids.push_back(i == 0 ? 305 : fileNumber);
    std::ofstream(assets / folder / "level_structure.json") << nlohmann::ordered_json{{"count", count}, {"ids", ids}}.dump();
  }
}

BoardManager* GameFixture::board() const { return e.FindObjectOfType<BoardManager>(); }

BoardManager* GameFixture::PlayLevel(int level, int gameId) {
  LevelSelection::is_mymahjong = LevelSelection::is_commahjong = LevelSelection::game_of_the_day = false;
  LevelSelection::level = level;
  LevelSelection::game_id = gameId;
  e.LoadSceneNow(build.gameScene());
  return board();
}

BoardManager* GameFixture::PlayDaily(int level, int gameId) {
  LevelSelection::is_mymahjong = LevelSelection::is_commahjong = false;
  LevelSelection::game_of_the_day = true;
  LevelSelection::level = level;
  LevelSelection::game_id = gameId;
  e.LoadSceneNow(build.gameScene());
  return board();
}

BoardManager* GameFixture::PlayCommunity(const nlohmann::ordered_json& doc, int id) {
  LevelSelection::is_mymahjong = LevelSelection::game_of_the_day = false;
  LevelSelection::is_commahjong = true;
  LevelSelection::level = -1;
  LevelSelection::game_id = id;
  LevelSelection::json_commahjong = doc.dump();
  e.LoadSceneNow(build.gameScene());
  return board();
}

void GameFixture::Frames(int n) {
  for (int i = 0; i < n; ++i) e.Frame(1.0 / 60);
}

void GameFixture::Drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
  e.input().FeedDown(0, from);
  Frames(1);
  // 0.5 s gives 30 moves and 0 s still gives one. The last step has the fraction 1 and so lands on
  // the target.
  int steps = std::max(1, static_cast<int>(seconds * 60));
  for (int i = 1; i <= steps; ++i) {
    e.input().FeedMove(0, from + (to - from) * (static_cast<float>(i) / steps));
    Frames(1);
  }
  e.input().FeedUp(0, to);
  Frames(1);
}

void GameFixture::Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.999)); }

void GameFixture::WritePlayerData(const nlohmann::ordered_json& doc) { player_data::Save(e, doc); }

nlohmann::ordered_json GameFixture::ReadPlayerData() {
  auto bytes = data->ReadAll(player_data::kFile);
  return bytes ? doc::DecodeStored(*bytes).value : nlohmann::ordered_json();
}

void GameFixture::TakeHintPair() {
  BoardManager* b = board();
  // Both tiles are looked up before either is hit, so a hint that changes with the first hit
  // cannot alter the second choice.
  TileManager* a = b->tiles_array(b->hint_f1, b->hint_x1, b->hint_y1);
  TileManager* c = b->tiles_array(b->hint_f2, b->hint_x2, b->hint_y2);
  if (a) a->ReceiveHit();
  if (c) c->ReceiveHit();
}

// A round that leaves the tile count as it was ends the loop as stuck. An empty board is noticed
// at the start of a round, so n pairs need maxPairs of at least n + 1.
bool GameFixture::ClearBoard(int maxPairs) {
  for (int i = 0; i < maxPairs; ++i) {
    BoardManager* b = board();
    if (!b || b->tiles_left == 0) return true;
    if (!b->player_can_move) return false;
    int before = b->tiles_left;
    TakeHintPair();
    if (b->tiles_left == before) return false;
  }
  return false;
}

// items and total are counted from the positions: one floor of {0,0} and {2,0} gives items [2] and
// total 2.
nlohmann::ordered_json MakeBoard(int width, int height, const std::vector<std::vector<std::pair<int, int>>>& floors) {
  nlohmann::ordered_json doc;
  doc["width"] = width;
  doc["height"] = height;
  doc["floors"] = floors.size();
  int total = 0;
  doc["data"] = nlohmann::ordered_json::array();
  doc["items"] = nlohmann::ordered_json::array();
  for (auto& f : floors) {
    nlohmann::ordered_json positions = nlohmann::ordered_json::array();
    for (auto [x, y] : f) positions.push_back({x, y});
    doc["data"].push_back(positions);
    doc["items"].push_back(f.size());
    total += static_cast<int>(f.size());
  }
  doc["total"] = total;
  return doc;
}
