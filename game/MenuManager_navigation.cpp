// Moving between the menu's panels: the intro, the mode choice, the level pages, the own boards
// and the community panel slide sideways; customize, options and messages rise from below.
#include <algorithm>

#include "game/AdManager.h"
#include "game/GameServices.h"
#include "game/Languages_Menu.h"
#include "game/MenuManager.h"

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
  if (ArrowLeft) ArrowLeft->SetActive(facing_mid_intro || (ArrowBegining && ArrowBegining->activeSelf()));
}

void MenuManager::StartButton() {
  if (moving || !facing_intro) return;
  AskInterstitial();
  moving = true;
  Play_Sound("btn");
  facing_intro = false;
  facing_mid_intro = true;
  HideLevelArrows();
  MoveIntro(-1);
  MoveMidIntro(-1);
  MoveBackground(-1);
  if (showHandHint) {
    if (handMidIntro) StartCoroutine(HandHint(handMidIntro, 50, 100, 1), "HandHint");
    showHandHint = false;
  }
}

void MenuManager::Show_previous_levels() {
  if (moving) return;
  if (facing_mid_intro) {
    moving = true;
    Play_Sound("btn");
    facing_mid_intro = false;
    facing_intro = true;
    MoveIntro(1);
    MoveMidIntro(1);
    MoveBackground(1);
  } else if (facing_level) {
    MoveToLevelContainer(-1);
  }
}

void MenuManager::ClassicModeButton() {
  if (moving || !facing_mid_intro) return;
  AskInterstitial();
  moving = true;
  Play_Sound("btn");
  facing_mid_intro = false;
  facing_level = true;
  Show(ArrowBegining, true);
  Show(ArrowRight, start_at_level <= level_count - 20);
  Show(ArrowEnd, false);
  MoveMidIntro(-1);
  MoveContainer(0, -1);
  MoveBackground(-1);
  if (showNativeAds && NativeAdContainer) {
    NativeAdContainer->SetActive(true);
    MoveNativeAdContainer(-1);
  }
}

void MenuManager::BackToIntro() {
  if (moving) return;
  AskInterstitial();
  moving = true;
  Play_Sound("btn");
  start_at_level = static_cast<float>(20 * PageOf(current_level) + 1);
  facing_level = false;
  facing_intro = true;
  // The arrows stand over the stage, not on the page: they leave with it.
  HideLevelArrows();
  MoveIntro(1);
  MoveContainer(0, 1);
  MoveBackground(1);
  MoveNativeAdContainer(1);
  if (MidIntroContainer && MidIntroContainer->rectTransform())
    MidIntroContainer->rectTransform()->anchoredPosition = {static_cast<float>(px_width), 0};
  // The page waiting at the right must be the one the page number now names.
  StartCoroutine(RebuildPageWhenStill(), "RebuildPageWhenStill");
}

void MenuManager::EditorMode() {
  if (moving) return;
  if (!editor_loaded) LoadEditorData();
  if (!facing_mid_intro) return;
  AskInterstitial();
  Play_Sound("btn");
  Show(NativeAdContainer, false);
  facing_mid_intro = false;
  facing_editor = true;
  moving = true;
  MoveIntro(-1);
  MoveMidIntro(-1);
  MoveBackground(-1);
  MoveEditor(-1);
}

void MenuManager::CloseEditorMode() {
  if (!facing_editor || moving) return;
  moving = true;
  Play_Sound("btn");
  facing_mid_intro = true;
  facing_editor = false;
  MoveIntro(1);
  MoveMidIntro(1);
  MoveBackground(1);
  MoveEditor(1);
}

void MenuManager::CloseEditorAd() {
  if (moving) return;
  moving = true;
  Play_Sound("btn");
  facing_editor = true;
  facing_editor_ad = false;
  MoveBackground(1);
  MoveEditor(1);
}

void MenuManager::CommunityMode() {
  if (moving) return;
  ChoseCommunityCat("most_popular");
  if (!facing_mid_intro) return;
  AskInterstitial();
  moving = true;
  Play_Sound("btn");
  Show(NativeAdContainer, false);
  facing_mid_intro = false;
  facing_community = true;
  MoveIntro(-1);
  MoveMidIntro(-1);
  MoveBackground(-1);
  MoveCommunity(-1);
}

void MenuManager::CloseCommunityMode() {
  if (!facing_community || moving) return;
  moving = true;
  Play_Sound("btn");
  facing_mid_intro = true;
  facing_community = false;
  MoveIntro(1);
  MoveMidIntro(1);
  MoveCommunity(1);
  MoveBackground(1);
}

void MenuManager::AcceptCommunityError() {
  if (moving) return;
  moving = true;
  Play_Sound("btn");
  MoveCommunity(1);
  MoveBackground(1);
  facing_community = true;
  facing_community_error = false;
}

void MenuManager::DisplayOption() {
  if (!load_options) {
    auto& prefs = Prefs(engine());
    if (prefs.GetString("autozoom") == "no" && autoZoomBtn) autoZoomBtn->sprite = SpriteNoZoom;
    if (prefs.GetString("sound") == "no" && soundBtn) soundBtn->sprite = SpriteNoSound;
    load_options = true;
  }
  if (moving) return;
  Play_Sound("btn");
  moving = true;
  facing_options = true;
  facing_level = false;
  MoveIntroUpDown(1);
  ShowOption(0);
}

void MenuManager::HideOption() {
  if (moving) return;
  Play_Sound("btn");
  moving = true;
  facing_options = false;
  // The chooser lives on the panel; it should not greet the next opening.
  if (lang && lang->languageContainer) lang->languageContainer->SetActive(false);
  MoveIntroUpDown(0);
  ShowOption(1);
}

void MenuManager::DisplayMsg() {
  // The feed is rebuilt here once the support thread is shown in bubbles.
  if (moving) return;
  auto& prefs = Prefs(engine());
  if (prefs.GetInt("notification") == 1) {
    if (notification) notification->SetActive(false);
    prefs.SetInt("notification", 0);
  }
  Play_Sound("btn");
  moving = true;
  facing_msg = true;
  MoveIntroUpDown(1);
  ShowMsg(0);
}

void MenuManager::HideMsg() {
  if (moving) return;
  Play_Sound("btn");
  moving = true;
  facing_msg = false;
  MoveIntroUpDown(0);
  ShowMsg(1);
}

// ---- slides

Routine MenuManager::Slide(GameObject* panel, Vec2 target, bool destroyAtEnd) {
  RectTransform* r = panel ? panel->rectTransform() : nullptr;
  if (!r) {
    moving = false;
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
  moving = false;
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

void MenuManager::MoveBackground(int dir) {
  if (!background) return;
  // A new slide goes on from where the running one was heading, so quick turns never lose a step.
  Vec3 from = backgroundSliding_ ? backgroundTarget_ : background->transform().localPosition();
  backgroundTarget_ = {from.x + step_container * dir, 0, 10};
  StopCoroutine("MoveBackground");
  StartCoroutine(BackgroundSlide(backgroundTarget_), "MoveBackground");
}

Routine MenuManager::BackgroundSlide(Vec3 target) {
  backgroundSliding_ = true;
  Transform& t = background->transform();
  for (;;) {
    co_await NextFixedStep();
    float dt = engine().time().fixedDeltaTime();
    Vec3 p = t.localPosition();
    t.setLocalPosition(p + (target - p) * std::min(1.0f, speed * 0.5f * dt));
    if (Vec3::Distance(t.localPosition(), target) <= 0.05f) break;
  }
  t.setLocalPosition(target);
  backgroundSliding_ = false;
}
