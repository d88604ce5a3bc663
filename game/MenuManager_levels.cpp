// The level pages: 20 numbered levels a page, unlocked up to the player's level, each with its
// best rating; turning pages with the background in step; starting a level.
#include "game/AdManager.h"
#include "game/GameServices.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "game/PlayerData.h"
#include "platform/doc/lenient.h"
#include "platform/res/resources.h"

using namespace eng;
using nlohmann::ordered_json;

namespace {
void Show(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void Place(GameObject* o, Vec2 p) {
  if (o && o->rectTransform()) o->rectTransform()->anchoredPosition = p;
}
}  // namespace

// Ensure runs before the load. If there is still nothing to load, callers get the default
// document, which is returned but not saved here, so they need no check of their own.
ordered_json MenuManager::LoadPlayerData() {
  player_data::Ensure(engine());
  return player_data::Load(engine()).value_or(player_data::DefaultDocument());
}

// Without the resource service or the asset, an empty JSON object is parsed instead, so callers
// still receive a structure.
LevelStructure MenuManager::ReadLevelStructure() const {
  auto* res = engine().service<Resources>();
  auto text = res ? res->Text(level_str_txt_asset) : std::nullopt;
  return LevelStructure::Parse(text.value_or("{}"));
}

// Depends on current_level, so callers read that from the player data first.
void MenuManager::ExtendLevels() {
  // Read anew and grown in memory so the grid offers 50 levels past the highest unlocked one.
  levels_ = ReadLevelStructure();
  level_count = levels_.ExtendedCount(current_level);
}

void MenuManager::DisplayLevelChoices() {
  ordered_json data = LoadPlayerData();
  shop.LoadOwnership(data);
  current_level = doc::Int(data, "level");
  current_coins = doc::Int(data, "coins");
  current_coins = Get_SecurityCheckCoins();
  ExtendLevels();
  // The background's shift for one page turn. The division is a whole-number one: 120 levels give
  // 120 / 20 + 1 = 7 steps, so a width of 2100 moves 300 at a time.
  step_container = width_background / static_cast<float>(level_count / 20 + 1);
  Set_text_balance(current_coins);

  const int p = PageOf(current_level);
  // Pages count from 0 and levels from 1: page 2 starts at level 41.
  start_at_level = static_cast<float>(20 * p + 1);
  PlaceBackground();
  // With 120 levels the last page starts at 101, which is past 100, so no next page is offered;
  // the page starting at 81 keeps its arrow.
  if (start_at_level > level_count - 20) Show(ArrowRight, false);
  Show(ArrowEnd, false);

  GameObject* page = LevelContainer ? engine().Instantiate(LevelContainer, stage ? &stage->transform() : nullptr) : nullptr;
  containersArray[0] = page;
  // Waits one screen width to the right, out of view, until a move slides it in.
  Place(page, {static_cast<float>(px_width), 0});

  int stars = 0;
  for (int key = 0; key < current_level; ++key) stars += doc::Int(data, std::to_string(key));
  if (StarsCollectedText) StarsCollectedText->text = std::to_string(stars) + " / " + std::to_string(3 * level_count);

  FillLevelContainer(page, data);
}

// Builds the page start_at_level names, one screen to the right (dir 1) or left (dir -1), and
// returns 1. It returns 0 past the last level and -1 before the first; both leave containersArray
// as it was, so the old page stays in slot 0.
int MenuManager::CreateLevelContainer(int dir) {
  // Read again for each page, because the unlocked level may have grown since the last one, and
  // with it the level count.
  ordered_json data = LoadPlayerData();
  current_level = doc::Int(data, "level");
  ExtendLevels();
  if (start_at_level > level_count) return 0;
  if (start_at_level < 0) return -1;
  GameObject* page = LevelContainer ? engine().Instantiate(LevelContainer, stage ? &stage->transform() : nullptr) : nullptr;
  containersArray[0] = page;
  Place(page, {static_cast<float>(px_width * dir), 0});
  FillLevelContainer(page, data);
  return 1;
}

void MenuManager::FillLevelContainer(GameObject* page, const ordered_json& data) {
  // Records which page was built, even if the templates are missing; RebuildPageWhenStill compares
  // it with start_at_level.
  pageStart_ = static_cast<int>(start_at_level);
  if (!page || !LevelChoice) return;
  // The page's heading names its levels.
  if (GameObject* heading = page->FindDescendant("pageTitle"))
    if (auto* t = heading->GetComponent<Text>())
      t->text = "Levels " + std::to_string(pageStart_) + " - " + std::to_string(std::min(pageStart_ + 19, level_count));
  for (int i = 0; i < y_per_container; ++i)
    for (int j = 0; j < x_per_container; ++j) {
      // Numbers run along a row, then down. With 4 columns, row 2 and column 3 of the page
      // starting at 21 give 21 + 8 + 3 = 32. Pages step by 20, so rows times columns must come to
      // 20 or levels would be skipped or repeated.
      const int n = pageStart_ + x_per_container * i + j;
      GameObject* button = engine().Instantiate(LevelChoice, &page->transform());
      if (!button) continue;
      button->name = "Level_" + std::to_string(n);
      Place(button, level_grid.first + Vec2{level_grid.step.x * j, level_grid.step.y * i});
      if (n > level_count) button->SetActive(false);
      if (n > current_level) continue;  // locked: the template's look, no label, no tap
      if (auto* img = button->GetComponent<Image>()) img->sprite = open_level;
      if (LevelText)
        if (GameObject* label = engine().Instantiate(LevelText, &button->transform()))
          if (auto* t = label->GetComponent<Text>()) t->text = std::to_string(n);
      const int gameId = levels_.FileOf(n);
      if (auto* b = button->GetComponent<Button>())
        b->SetListener([this, gameId, n] {
          if (!TouchIsSwipe()) Chose_Level(gameId, n);
        });
      const std::string key = std::to_string(n);
      if (doc::Has(data, key) && starrating)
        if (GameObject* rating = engine().Instantiate(starrating, &button->transform())) {
          // Any rating other than 2 or 3 keeps the template's own picture.
          int stars = doc::Int(data, key);
          auto* img = rating->GetComponent<Image>();
          if (img && stars == 3) img->sprite = stars3;
          else if (img && stars == 2) img->sprite = stars2;
        }
    }
}

// Turns one page forward (dir 1) or back (dir -1). start_at_level is moved first, since
// CreateLevelContainer builds from it, and is put back when there is no such page.
void MenuManager::MoveToLevelContainer(int dir) {
  if (!Go(dir > 0 ? MenuMoveId::NextPage : MenuMoveId::PreviousPage)) return;
  start_at_level += 20.0f * dir;

  const bool pastLast = start_at_level > level_count - 20;
  Show(ArrowRight, !pastLast);
  Show(ArrowEnd, !pastLast);
  // ArrowEnd leads to the current level's page, so it is hidden when that page is the one being
  // shown.
  if (static_cast<int>(start_at_level) == 20 * PageOf(current_level) + 1)
    Show(ArrowEnd, false);
  else if (start_at_level + 20 <= level_count)
    Show(ArrowEnd, true);

  // Must come before CreateLevelContainer, which overwrites slot 0; MoveContainer destroys the
  // page in slot 1 once its slide ends.
  containersArray[1] = containersArray[0];
  switch (CreateLevelContainer(dir)) {
    case 1:
      // Both pages move against dir: going forward, the new page slides from px_width to 0 while
      // the old one goes from 0 to -px_width.
      MoveContainer(1, -dir);
      MoveContainer(0, -dir);
      MoveBackground(-dir);
      break;
    case -1:  // before the first page: back to the mode choice
      HideLevelArrows();
      // Continue rather than Go: the check, sound and end of the hint hands were already done for
      // this turn.
      Continue(MenuMoveId::FirstPageToModeChoice);
      // Undoes the step: the first page went from 1 to -19 and returns to 1.
      start_at_level += 20;
      break;
    default:  // past the last page: nothing moves and the menu takes input at once
      start_at_level -= 20;
      // No slide runs here to clear the flag at its end, so it is cleared by hand.
      nav.moving = false;
      break;
  }
}

void MenuManager::MoveToCurrentLevel() {
  // Checked before start_at_level changes, because MoveToLevelContainer returns without restoring
  // it when the move is refused.
  if (!nav.Allows(MoveOf(MenuMoveId::NextPage), shop.facing_purchase)) return;
  // The current level's page always comes in from the right, even when it is already shown.
  start_at_level = static_cast<float>(20 * PageOf(current_level) + 1 - 20);
  MoveToLevelContainer(1);
}

// Replaces the waiting page after BackToIntro has reset start_at_level. It waits for the slides to
// end, as the old page is still sliding out until then, and does nothing if the right page is
// already built or the player is back on the level page.
Routine MenuManager::RebuildPageWhenStill() {
  co_await WaitUntil([this] { return !nav.moving; });
  if (pageStart_ == static_cast<int>(start_at_level) || nav.shown == MenuPanel::LevelPage) co_return;
  if (containersArray[0]) engine().Destroy(containersArray[0]);
  // Slot 1 can name the same page as slot 0, so both are cleared to leave no pointer to the
  // destroyed object.
  containersArray[0] = containersArray[1] = nullptr;
  CreateLevelContainer(1);
}

// Every LevelSelection field set here outlives the menu scene, so the flags of the other kinds of
// board are cleared as well; one left from an earlier choice would still be set.
void MenuManager::Chose_Level(int game_id, int level) {
  if (loading_) return;
  LevelSelection::is_mymahjong = false;
  LevelSelection::is_commahjong = false;
  LevelSelection::game_id = game_id;
  LevelSelection::level = level;
  LevelSelection::game_of_the_day = false;
  if (AdManager* ads = AdManager::instance) ads->ShowInterstitial();
  StartCoroutine(WaitEndOfFrameAndLoadLevel(), "WaitEndOfFrameAndLoadLevel");
}

Routine MenuManager::WaitEndOfFrameAndLoadLevel() {
  // From here on Chose_Level ignores further taps, so a second level cannot be started during the
  // load.
  loading_ = true;
  if (canvas) canvas->SetActive(false);
  if (loadingCanvas) loadingCanvas->SetActive(true);
  // Lets the frame with the loading canvas finish before the scene load begins.
  co_await EndOfFrame();
  engine().LoadScene(Build(engine()).gameScene());
}
