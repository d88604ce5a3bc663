/*
 * Runs the editor scene without a window and stands between a test and the game: grid origins go
 * in as touches on screen points, and tiles, texts and visibility come back out of the live scene.
 * A board file has to be written before Open, since loading the scene reads it, and the helpers
 * that go through editor() need an open editor. Web requests move on with the frames a test runs.
 */
#include "editor_fixture.h"

#include <chrono>
#include <thread>

#include "game/MenuManager.h"
#include "platform/core/camera.h"
#include "platform/doc/stored_document.h"
#include "platform/ui/ui_system.h"

using namespace eng;

struct EditorFixture::Polling : EngineSystem {
  explicit Polling(net::WebClient& w) : web(w) {}
  void OnFrameStart(Engine&) override { web.Poll(); }
  net::WebClient& web;
};

EditorFixture::EditorFixture(bool portrait) : g(portrait), polling_(std::make_unique<Polling>(web)) {
  g.service.url = "http://127.0.0.1:1";
  g.e.Provide<net::WebClient>(&web);
  g.e.AddSystem(polling_.get());
}

// Members are destroyed in reverse, polling_ and web before g, so the engine is shut down and lets
// go of the polling system here, while both still exist.
EditorFixture::~EditorFixture() {
  g.e.Shutdown();
  g.e.RemoveSystem(polling_.get());
}

Editor* EditorFixture::Open(int n) {
  LevelSelection::mymahjong = n;
  g.e.LoadSceneNow("editor");
  return editor();
}

Editor* EditorFixture::OpenWithoutTutorial(int n) {
  Editor* ed = Open(n);
  ed->tutorial = false;
  if (ed->Tuto) ed->Tuto->SetActive(false);
  return ed;
}

void EditorFixture::WriteBoard(int n, const std::vector<GridPos>& tiles) {
  // Every tile as it is, an odd count included (the editor reads what the file lists).
  nlohmann::ordered_json doc{{"published", "no"}, {"offset_x", 0}, {"offset_y", 0}};
  doc["data"] = nlohmann::ordered_json::array();
  doc["items"] = nlohmann::ordered_json::array();
  for (auto [f, x, y] : tiles) {
    // A tile on floor 2 of an empty document first adds floors 0 to 2, each with an empty list and
    // a count of 0, so that the entry for floor f exists.
    while (static_cast<int>(doc["data"].size()) <= f) {
      doc["data"].push_back(nlohmann::ordered_json::array());
      doc["items"].push_back(0);
    }
    doc["data"][f].push_back({x, y});
    doc["items"][f] = doc["data"][f].size();
  }
  doc["floors"] = doc["data"].size();
  doc["total"] = tiles.size();
  g.data->WriteAll(Editor::BoardFile(n), doc::EncodeStored(doc).bytes);
}

nlohmann::ordered_json EditorFixture::ReadDocument(const std::string& name) const {
  auto bytes = g.data->ReadAll(name);
  return bytes ? doc::DecodeStored(*bytes).value : nlohmann::ordered_json();
}

Vec2 EditorFixture::Over(int f, int x, int y) const { return editor()->ScreenPointOver(f, x, y).value_or(Vec2{}); }

void EditorFixture::Tap(Vec2 p) {
  g.e.input().FeedDown(0, p);
  Frames(1);
  g.e.input().FeedUp(0, p);
  Frames(1);
}

// The second press comes two frames, about 0.03 s, after the first, well within the 0.2 s that
// make a double tap.
void EditorFixture::DoubleTap(int f, int x, int y) {
  Vec2 p = Over(f, x, y);
  Tap(p);
  Tap(p);
}

bool EditorFixture::WaitForSceneChange(double seconds) {
  // Simulated frames, with real time for the service to answer while a request is out.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // For 5 seconds this is 300 frames, and more while a request is out; the real-time deadline ends
  // it either way.
  for (int i = 0; i < seconds * 60 || web.inFlight() > 0; ++i) {
    if (g.e.activeScene() != "editor") return true;
    if (std::chrono::steady_clock::now() > deadline) break;
    if (web.inFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frames(1);
  }
  return g.e.activeScene() != "editor";
}

bool EditorFixture::OnOwnBoards() const {
  auto* menu = g.e.FindObjectOfType<MenuManager>();
  return menu && menu->facing_editor();
}

std::vector<GridPos> EditorFixture::Tiles() const {
  std::vector<GridPos> out;
  for (auto& t : editor()->InspectTiles()) out.push_back({t[0].get<int>(), t[1].get<int>(), t[2].get<int>()});
  return out;
}

std::string EditorFixture::Text(const std::string& element) const {
  GameObject* o = g.e.FindAny(element);
  auto* t = o ? o->GetComponentInChildren<eng::Text>(true) : nullptr;
  return t ? t->text : "";
}

// A name that finds nothing counts as not shown, so a misspelt one passes an EXPECT_FALSE.
bool EditorFixture::Shown(const std::string& element) const {
  GameObject* o = g.e.FindAny(element);
  return o && UiSystem::IsShown(o);
}
