// Moving between the menu's panels: the intro, the mode choice, the level pages, the own boards
// and the community panel slide sideways; customize, options and messages rise from below.
#include <algorithm>

#include "game/AdManager.h"
#include "game/GameServices.h"
#include "game/Languages_Menu.h"
#include "game/MenuManager.h"
#include "game/SettingsKeys.h"
#include "game/Switches.h"

using namespace eng;

namespace {
void AskInterstitial() {
  if (AdManager* ads = AdManager::instance) ads->ShowInterstitial();
}
void Show(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void MenuManager::HideLevelArrows() {
  Show(ArrowBegining, false);
  Show(ArrowRight, false);
  Show(ArrowEnd, false);
}

void MenuManager::RefreshLeftArrow() {
  // The left arrow serves the mode choice (back to the intro) and the level pages (previous page).
  if (ArrowLeft) ArrowLeft->SetActive(facing_mid_intro() || (ArrowBegining && ArrowBegining->activeSelf()));
}

// ---- the moves

bool MenuManager::Go(MenuMoveId id) {
  const MenuMove& move = MoveOf(id);
  if (!nav.Allows(move, shop.facing_purchase)) return false;
  // A hint hand has done its work once the player moves on (Play starts the mode choice's after).
  EndHandHints();
  if (move.interstitial) AskInterstitial();
  if (move.sound) Play_Sound(move.sound);
  Continue(id);
  return true;
}

void MenuManager::Continue(MenuMoveId id) {
  const MenuMove& move = MoveOf(id);
  const bool onLevelPage = nav.shown == MenuPanel::LevelPage;
  nav.Apply(move);
  nav.moving = true;
  bool anySlide = false;
  for (SlideStep step : move.Slides()) {
    // The page rises and comes down with the panels only where it is the one shown.
    if (step.slide == MenuSlide::LevelPageHeight && !onLevelPage) continue;
    if (step.slide == MenuSlide::AdPanel && !showNativeAds) continue;
    RunSlide(step);
    anySlide |= step.slide != MenuSlide::Background;
  }
  // Only the panels' slides end a move; with none of them the menu is free at once.
  if (!anySlide && !move.Slides().empty()) nav.moving = false;
}

void MenuManager::RunSlide(SlideStep s) {
  switch (s.slide) {
    case MenuSlide::Intro: return MoveIntro(s.dir);
    case MenuSlide::ModeChoice: return MoveMidIntro(s.dir);
    case MenuSlide::LevelPage: return MoveContainer(0, s.dir);
    case MenuSlide::OwnBoards: return MoveEditor(s.dir);
    case MenuSlide::Community: return MoveCommunity(s.dir);
    case MenuSlide::AdPanel: return MoveNativeAdContainer(s.dir);
    case MenuSlide::Background: return MoveBackground(s.dir);
    case MenuSlide::IntroHeight: return MoveIntroUpDown(s.dir);
    case MenuSlide::LevelPageHeight: return MoveContainerUpDown(s.dir);
    case MenuSlide::Customize: return ShowCustomize(s.dir);
    case MenuSlide::Options: return ShowOption(s.dir);
    case MenuSlide::Messages: return ShowMsg(s.dir);
  }
}

void MenuManager::BackKey() {
  if (nav.moving) return;
  Play_Sound("btn");
  if (const MenuMove* move = BackMoveOf(CurrentPanel())) return TakeBackMove(*move);
  // The gift panel sits over the intro: the key closes it rather than the app.
  if (RewardedOption && RewardedOption->activeSelf()) return CloseRewardedOption();
  engine().Quit();
}

void MenuManager::TakeBackMove(const MenuMove& move) {
  switch (move.id) {
    case MenuMoveId::CloseBuyMenu: return CloseBuyMenu(false);
    case MenuMoveId::HideCustomize: return HideCustomize();
    case MenuMoveId::HideOptions: return HideOption();
    case MenuMoveId::HideMessages: return HideMsg();
    case MenuMoveId::ModeChoiceToIntro: return Show_previous_levels();
    case MenuMoveId::CloseCommunity: return CloseCommunityMode();
    case MenuMoveId::CloseCommunityDownload: return AcceptCommunityError();
    case MenuMoveId::CloseOwnBoards: return CloseEditorMode();
    case MenuMoveId::CloseOwnBoardsNotice: return CloseEditorAd();
    case MenuMoveId::PreviousPage: return MoveToLevelContainer(-1);
    default: return;  // no other move is a way back
  }
}

// ---- the handlers

void MenuManager::StartButton() {
  if (!Go(MenuMoveId::Play)) return;
  HideLevelArrows();
  if (showHandHint) {
    if (handMidIntro) StartCoroutine(HandHint(handMidIntro, hand_mid_intro_aim.x, hand_mid_intro_aim.y, 1), "HandHint");
    showHandHint = false;
  }
}

void MenuManager::Show_previous_levels() {
  if (nav.shown == MenuPanel::LevelPage)
    MoveToLevelContainer(-1);
  else
    Go(MenuMoveId::ModeChoiceToIntro);
}

void MenuManager::ClassicModeButton() {
  if (!nav.Allows(MoveOf(MenuMoveId::ClassicMode), shop.facing_purchase)) return;
  Show(ArrowBegining, true);
  Show(ArrowRight, start_at_level <= level_count - 20);
  Show(ArrowEnd, false);
  if (showNativeAds && NativeAdContainer) NativeAdContainer->SetActive(true);
  Go(MenuMoveId::ClassicMode);
}

void MenuManager::BackToIntro() {
  if (!Go(MenuMoveId::LevelPageToIntro)) return;
  start_at_level = static_cast<float>(20 * PageOf(current_level) + 1);
  // The arrows stand over the stage, not on the page: they leave with it.
  HideLevelArrows();
  if (MidIntroContainer && MidIntroContainer->rectTransform())
    MidIntroContainer->rectTransform()->anchoredPosition = {static_cast<float>(px_width), 0};
  // The page waiting at the right must be the one the page number now names.
  StartCoroutine(RebuildPageWhenStill(), "RebuildPageWhenStill");
}

void MenuManager::EditorMode() {
  if (nav.moving) return;
  if (!editor_loaded) LoadEditorData();
  if (Go(MenuMoveId::OwnBoards)) Show(NativeAdContainer, false);
}

void MenuManager::CloseEditorMode() { Go(MenuMoveId::CloseOwnBoards); }

void MenuManager::ShowEditorAd() { Go(MenuMoveId::OwnBoardsNotice); }

void MenuManager::CloseEditorAd() { Go(MenuMoveId::CloseOwnBoardsNotice); }

void MenuManager::CommunityMode() {
  if (nav.moving) return;
  ChoseCommunityCat("most_popular");
  if (Go(MenuMoveId::Community)) Show(NativeAdContainer, false);
}

void MenuManager::CloseCommunityMode() { Go(MenuMoveId::CloseCommunity); }

void MenuManager::ShowCommunityDownload() { Go(MenuMoveId::CommunityDownload); }

void MenuManager::AcceptCommunityError() {
  if (!Go(MenuMoveId::CloseCommunityDownload)) return;
  // The loader stopped while the download page was shown; entries scrolled into view from now on
  // still get their pictures (those requested already are not asked for again).
  if (!community_entries.empty()) StartThumbnailLoader();
}

void MenuManager::DisplayOption() {
  if (!load_options) {
    // The switches draw their state once; from then on each press redraws its own.
    SwitchPictures{soundBtn, SpriteSound, SpriteNoSound}.Draw(hasSound);
    SwitchPictures{autoZoomBtn, SpriteZoom, SpriteNoZoom}.Draw(setting::Get(Prefs(engine()), setting::autozoom));
    load_options = true;
  }
  Go(MenuMoveId::ShowOptions);
}

void MenuManager::HideOption() {
  if (!Go(MenuMoveId::HideOptions)) return;
  // The chooser lives on the panel; it should not greet the next opening.
  if (lang && lang->languageContainer) lang->languageContainer->SetActive(false);
}


// ---- slides

Routine MenuManager::Slide(GameObject* panel, Vec2 target, bool destroyAtEnd) {
  RectTransform* r = panel ? panel->rectTransform() : nullptr;
  if (!r) {
    nav.moving = false;
    co_return;
  }
  for (;;) {
    co_await NextFixedStep();
    float dt = engine().time().fixedDeltaTime();
    r->anchoredPosition += (target - r->anchoredPosition) * std::min(1.0f, speed * dt);
    if (Vec2::Distance(r->anchoredPosition, target) <= accuracy) break;
  }
  if (destroyAtEnd)
    engine().Destroy(panel);
  else
    r->anchoredPosition = target;
  nav.moving = false;
}

Routine MenuManager::SlideBy(GameObject* panel, int dir, bool destroyAtEnd) {
  RectTransform* r = panel ? panel->rectTransform() : nullptr;
  Vec2 target = r ? r->anchoredPosition + Vec2{static_cast<float>(dir * px_width), 0} : Vec2{};
  co_await Slide(panel, target, destroyAtEnd);
}

void MenuManager::StartSlideBy(GameObject* panel, int dir, const char* name) {
  StartCoroutine(SlideBy(panel, dir), name);
}

void MenuManager::StartSlideTo(GameObject* panel, Vec2 target, const char* name) {
  StartCoroutine(Slide(panel, target, false), name);
}

void MenuManager::MoveContainer(int index, int dir) {
  // The leaving page (slot 1) is destroyed where its slide ends instead of being placed.
  GameObject* page = containersArray[index];
  StartCoroutine(SlideBy(page, dir, index == 1), index == 0 ? "MoveContainer0" : "MoveContainer1");
}

void MenuManager::MoveIntroUpDown(int dir) {
  float y = static_cast<float>(dir * px_height);
  for (GameObject* panel : {IntroContainer, MidIntroContainer}) {
    RectTransform* r = panel ? panel->rectTransform() : nullptr;
    if (r) StartSlideTo(panel, {r->anchoredPosition.x, y}, "MoveIntroUpDown");
  }
}

void MenuManager::MoveContainerUpDown(int dir) {
  StartSlideTo(containersArray[0], {0, static_cast<float>(dir * px_height)}, "MoveContainerUpDown");
}
