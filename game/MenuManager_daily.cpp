// The board of the day: one numbered level drawn from the local date, played against a shrinking
// reward until it is won that day.
#include <cstdint>

#include "game/GameServices.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "game/SettingsKeys.h"

using namespace eng;

namespace {
// A well-mixed 64-bit hash of a small number (the splitmix64 finaliser).
uint64_t SplitMix64(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}
}  // namespace

int MenuManager::DailyLevel(const CivilTime& date, int count) {
  if (count < 3) return 0;
  const uint64_t seed = static_cast<uint64_t>(date.year) * 10000 + date.month * 100 + date.day;
  // Levels 2 .. count − 1: the tutorial board and the last level are never the day's board.
  return 2 + static_cast<int>(SplitMix64(seed) % static_cast<uint64_t>(count - 2));
}

void MenuManager::Mahjong_of_the_day() {
  auto& prefs = Prefs(engine());
  if (setting::Get(prefs, setting::gameoftheday) == today) return;  // won today: the button rests
  Play_Sound("btn");
  LevelStructure structure = ReadLevelStructure();
  const int L = DailyLevel(engine().clock().LocalNow(), structure.count());
  if (L == 0) return;
  const auto& ids = structure.ids();
  const int G = L - 1 < static_cast<int>(ids.size()) ? ids[L - 1] : 0;
  setting::Set(prefs, setting::gameoftheday_id, G);
  setting::Set(prefs, setting::gameoftheday_level, L);
  LevelSelection::is_mymahjong = false;
  LevelSelection::is_commahjong = false;
  LevelSelection::game_id = G;
  LevelSelection::level = L;
  LevelSelection::game_of_the_day = true;
  loading_ = true;
  engine().LoadScene(Build(engine()).gameScene());
}
