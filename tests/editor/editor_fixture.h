#pragma once
// The editor scene on the headless game fixture, with the web client polled every frame and the
// service address set, and helpers that touch the board the way a finger does.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Editor.h"
#include "game/TileEditorManager.h"
#include "game/rules/placement.h"
#include "game_fixture.h"
#include "platform/net/web_client.h"

class EditorFixture {
 public:
  explicit EditorFixture(bool portrait = true);
  ~EditorFixture();

  GameFixture g;
  net::WebClient web;  // the service address is g.service: nothing answers at first (no network)

  // Loads the editor on board n (a new board unless its file exists).
  Editor* Open(int n = 0);
  // Opens a new board and leaves its tutorial.
  Editor* OpenWithoutTutorial(int n = 0);
  Editor* editor() const { return g.e.FindObjectOfType<Editor>(); }
  // Writes board n's file listing these tiles (relative to offset 0, 0).
  void WriteBoard(int n, const std::vector<GridPos>& tiles);
  nlohmann::ordered_json ReadDocument(const std::string& name) const;

  // Screen points over grid origins, and touches there.
  eng::Vec2 Over(int f, int x, int y) const;
  void Tap(eng::Vec2 p);
  void Tap(int f, int x, int y) { Tap(Over(f, x, y)); }
  void DoubleTap(int f, int x, int y);
  // Down over the first, moves there over `seconds`, up over the second.
  void Drag(eng::Vec2 from, eng::Vec2 to, double seconds) { g.Drag(from, to, seconds); }
  void Drag(GridPos from, GridPos to, double seconds = 0.6) { Drag(Over(from.f, from.c, from.r), Over(to.f, to.c, to.r), seconds); }
  void Frames(int n) { g.Frames(n); }
  void Wait(double seconds) { g.Wait(seconds); }
  // Runs frames until the scene is no longer the editor or the seconds pass.
  bool WaitForSceneChange(double seconds = 5);
  // The menu is loaded and shows the player's boards.
  bool OnOwnBoards() const;
  // The tiles on the grid, as the runner's dump lists them.
  std::vector<GridPos> Tiles() const;
  std::string Text(const std::string& element) const;
  bool Shown(const std::string& element) const;

 private:
  struct Polling;
  std::unique_ptr<Polling> polling_;
};
