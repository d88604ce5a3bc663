#pragma once
// The menu scene on the headless game fixture: a level structure of the test's own ("count" levels,
// level n in file 1000 + n, level 1 in file 305), player data, a fixed clock, and helpers that press,
// swipe and wait the way a player would.
#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "game/AdManager.h"
#include "game/MenuManager.h"
#include "game_fixture.h"

class MenuFixture {
 public:
  explicit MenuFixture(bool portrait = true, int count = 300);

  GameFixture g;
  int interstitials = 0;  // interstitial requests that reached the plugin while watching
  bool watching = false;

  // The level structure document: level n is file 1000 + n (level 1: file 305).
  void WriteStructure(int count);
  static int FileOfLevel(int n) { return n == 1 ? 305 : 1000 + n; }
  // The player data file with "level" and extra members (ratings, owned styles).
  void SetPlayer(int level, const nlohmann::ordered_json& extra = nlohmann::ordered_json::object(), int coins = 2000);
  // Marks the welcome tutorial as shown (and the hand hint when handShown).
  void LaterStart(bool handShown = true);
  // Starts the clock at a local date and time (the machine's time zone).
  void SetLocalNow(int year, int month, int day, int hour, int minute);
  void SetUtcNow(double utcSeconds);
  double Now() { return g.e.clock().Now(); }
  // Counts the interstitial requests from now on (the scenes bring the ads facade and the bridge).
  void WatchInterstitials();

  MenuManager* Open();  // loads the menu scene, returns its controller
  MenuManager* menu() const { return g.e.FindObjectOfType<MenuManager>(); }
  void Frames(int n) { g.Frames(n); }
  void Wait(double seconds) { g.Wait(seconds); }
  // Runs frames until no navigation slide runs (at most five seconds).
  void Settle();
  // A finger moved by dx canvas units across the middle of the screen over `seconds`.
  void Swipe(float dxUnits, double seconds);
  eng::GameObject* Find(const std::string& name) const { return g.e.FindAny(name); }
  bool Shown(const std::string& name) const;
  // The level button of a page and its picture.
  eng::GameObject* LevelButton(int n) const;
  eng::Text* LevelLabel(int n) const;
  eng::Image* Rating(int n) const;
  // Presses a scene button by name.
  void Press(const std::string& name);
};
