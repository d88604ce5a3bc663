/*
 * Sets up a headless game on which the menu scene can run, and drives that menu as a player would.
 * The constructor registers a counting plugin, writes the level files and fixes the clock. A test
 * then stores preferences and player data, and Open loads the scene on top of them. The remaining
 * helpers look up the current controller again at each call, so they keep working after another
 * Open.
 */
#include "menu_fixture.h"

#include <fstream>

#include "game/PlayerData.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/widgets.h"

using nlohmann::ordered_json;

namespace {
// Counts the interstitial requests that reach the plugin while its fixture watches.
class CountingPlugin : public eng::NativeObject {
 public:
  explicit CountingPlugin(MenuFixture& f) : f_(f) {}
  void Call(const std::string& method) override {
    // Requests made before watching is switched on pass uncounted.
    if (method == "ShowInterstitial" && f_.watching) ++f_.interstitials;
  }

 private:
  MenuFixture& f_;
};
}  // namespace

MenuFixture::MenuFixture(bool portrait, int count) : g(portrait, true) {
  eng::PluginClass counting = eng::SilentPluginClass();
  // The factory keeps this fixture's address and each plugin a reference to it, so the fixture
  // must stay where it was built.
  counting.create = [this] { return std::make_unique<CountingPlugin>(*this); };
  g.plugins.Register("QuorelManager", counting);
  WriteStructure(count);
  // A fixed moment, so that "today" and the gift's times do not follow the test machine's clock.
  SetUtcNow(1772880000);  // 2026-03-07 10:40:00 UTC
}

void MenuFixture::WriteStructure(int count) {
  ordered_json ids = ordered_json::array();
  // A count of 3 gives the ids 305, 1002, 1003.
  for (int n = 1; n <= count; ++n) ids.push_back(FileOfLevel(n));
  for (const char* folder : {"Levels", "Levels_landscape"})
    std::ofstream(g.assets / folder / "level_structure.json") << ordered_json{{"count", count}, {"ids", ids}}.dump();
}

// The extra members are written last, so a "level" or "coins" among them wins over the arguments.
// Both numbers are stored as strings.
void MenuFixture::SetPlayer(int level, const ordered_json& extra, int coins) {
  ordered_json doc = player_data::DefaultDocument();
  doc["level"] = std::to_string(level);
  doc["coins"] = std::to_string(coins);
  for (auto& [k, v] : extra.items()) doc[k] = v;
  g.WritePlayerData(doc);
}

void MenuFixture::LaterStart(bool handShown) {
  g.prefs->SetString("adwords_conversion", "ok");
  g.prefs->SetInt("menu_tutorial", handShown ? 1 : 0);
}

void MenuFixture::SetLocalNow(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  // A negative flag lets mktime work out whether daylight saving applies on that date.
  t.tm_isdst = -1;
  SetUtcNow(static_cast<double>(std::mktime(&t)));
}

void MenuFixture::SetUtcNow(double utc) { g.e.clock().SetFixedStart(utc, &g.e.time()); }

void MenuFixture::WatchInterstitials() { watching = true; }

MenuManager* MenuFixture::Open() {
  g.e.LoadSceneNow(g.build.menuScene());
  return menu();
}

// One more frame follows the slide, for work left to the frame after it. Without an open menu only
// that frame runs.
void MenuFixture::Settle() {
  for (int i = 0; i < 300 && menu() && menu()->moving(); ++i) Frames(1);
  Frames(1);
}

// The stroke is centred on the screen. At a width of 360 and a scale of 1.28, -60 units run from x
// 218.4 to 141.6. The menu must be open, since its canvas gives the scale.
void MenuFixture::Swipe(float dxUnits, double seconds) {
  const float scale = eng::FrameOf(*menu()->canvas).scale;
  eng::Vec2 from{g.e.screenWidth() / 2.0f - dxUnits * scale / 2, g.e.screenHeight() / 2.0f};
  eng::Vec2 to{from.x + dxUnits * scale, from.y};
  g.Drag(from, to, seconds);
}

bool MenuFixture::Shown(const std::string& name) const {
  eng::GameObject* o = Find(name);
  return o && o->activeInHierarchy();
}

// Looks only in the page at index 0, so a level of another page gives null.
eng::GameObject* MenuFixture::LevelButton(int n) const {
  eng::GameObject* page = menu()->containersArray[0];
  return page ? page->FindDescendant("Level_" + std::to_string(n)) : nullptr;
}

eng::Text* MenuFixture::LevelLabel(int n) const {
  eng::GameObject* b = LevelButton(n);
  eng::GameObject* label = b ? b->FindDescendant("LevelText") : nullptr;
  return label ? label->GetComponent<eng::Text>() : nullptr;
}

eng::Image* MenuFixture::Rating(int n) const {
  eng::GameObject* b = LevelButton(n);
  eng::GameObject* r = b ? b->FindDescendant("starrating") : nullptr;
  return r ? r->GetComponent<eng::Image>() : nullptr;
}

void MenuFixture::Press(const std::string& name) {
  eng::GameObject* o = Find(name);
  auto* b = o ? o->GetComponent<eng::Button>() : nullptr;
  if (b) b->Click();
}
