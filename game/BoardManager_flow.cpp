// The game screen's flow: pause, the back key, leaving, the next level, the rating prompt,
// sharing, the sound and zoom switches and the milestone messages.
#include "game/AdManager.h"
#include "game/BoardManager.h"
#include "game/GameServices.h"
#include "game/Languages_Board.h"
#include "game/LevelSelection.h"
#include "game/LevelStructure.h"
#include "game/ServicePages.h"
#include "game/SettingsKeys.h"
#include "game/Switches.h"
#include "game/SupportThread.h"
#include "platform/doc/lenient.h"
#include "platform/doc/url.h"
#include "platform/res/resources.h"

using namespace eng;

// Moves the panel by a share of the remaining distance at each step, fast at first and slower near
// the end. Without a panel it skips the movement but still calls onArrival, so what depends on the
// arrival goes on.
Routine BoardManager::Slide(GameObject* panel, Vec2 target, float rate, std::function<void()> onArrival) {
  RectTransform* r = panel ? panel->rectTransform() : nullptr;
  if (r) {
    while (Vec2::Distance(r->anchoredPosition, target) > 0.5f) {
      float dt = engine().time().deltaTime();
      // At rate 10 and a step of 0.02 seconds the share is 0.2, so 500 units away becomes 400. The
      // clamp makes a very long frame land on the target instead of passing it.
      r->anchoredPosition += (target - r->anchoredPosition) * Clamp(rate * dt, 0.0f, 1.0f);
      co_await NextFixedStep();
    }
    // The approach gets ever smaller and might not arrive by itself, so the last half unit is
    // closed in one go.
    r->anchoredPosition = target;
  }
  if (onArrival) onArrival();
}

// The name is what a later StopCoroutine call needs to find the slide.
void BoardManager::StartSlide(GameObject* panel, Vec2 target, float rate, std::function<void()> onArrival,
                              const char* name) {
  StartCoroutine(Slide(panel, target, rate, std::move(onArrival)), name);
}

void BoardManager::DisplayOptions() {
  // The pause and victory panels share win_bg, so pausing after the end would replace the victory
  // panel.
  if (gameEnded) return;
  gamePaused = true;
  player_can_move = false;
  StartCoroutine(ShowPausePanel(), "ShowPausePanel");
}

void BoardManager::ResumeGame() {
  player_can_move = true;
  StartCoroutine(HidePausePanel(), "HidePausePanel");
}

Routine BoardManager::ShowPausePanel() {
  // Both pause routines move win_bg, so the opposite one is stopped first; otherwise the two would
  // pull it towards different targets.
  StopCoroutine("HidePausePanel");
  HidePlayButtons();
  if (victorycontainer) victorycontainer->SetActive(false);
  if (pausecontainer) pausecontainer->SetActive(true);
  co_await Slide(win_bg, {0, 0}, 10, nullptr);
}

Routine BoardManager::HidePausePanel() {
  StopCoroutine("ShowPausePanel");
  // The clock runs again from here, while the panel is still sliding out; the buttons return only
  // once it has arrived.
  gamePaused = false;
  co_await Slide(win_bg, {0, 500}, 10, nullptr);
  if (hint_button) hint_button->SetActive(true);
  if (home_button) home_button->SetActive(true);
  if (pausecontainer) pausecontainer->SetActive(false);
  if (customize_button) customize_button->SetActive(CustomizeAllowed());
}

// Closes the innermost thing first: the buy popup before the style panel, then the bonus panel,
// then the pause panel. After the end of the game it goes home. In a running game it pauses, but
// only while the player can move or a hint is showing; in other states the key does nothing.
void BoardManager::BackKey() {
  if (gameEnded) {
    GoToHome();
  } else if (gamePaused) {
    if (facing_customize) {
      if (shop.facing_purchase)
        CloseBuyMenu(true);
      else
        CloseCustomize();
    } else if (Rewarded10level && Rewarded10level->activeSelf()) {
      CloseReward10level();
    } else {
      player_can_move = true;
      StartCoroutine(HidePausePanel(), "HidePausePanel");
    }
  } else if (player_can_move || is_hinting) {
    gamePaused = true;
    player_can_move = false;
    StartCoroutine(ShowPausePanel(), "ShowPausePanel");
  }
}

void BoardManager::RestartLevel() {
  if (auto* ads = AdManager::instance) ads->DestroyBanner();
  engine().LoadScene(Build(engine()).gameScene());
}

// A structure document that can't be read is replaced by "{}", so the parser still gets a valid
// object.
static int NextLevelFile(BoardManager& b, int next) {
  auto& res = *b.engine().service<Resources>();
  auto text = b.portrait_mode ? res.Text(b.LevelStructure.path) : res.Text("Levels_landscape/level_structure");
  auto structure = LevelStructure::Parse(text.value_or("{}"));
  return structure.FileOf(next);
}

void BoardManager::GoToNextLevel() {
  if (auto* ads = AdManager::instance) {
    ads->DestroyBanner();
    // showAdmob was settled when the victory panel opened, so a watched video or an ad-free player
    // skips this.
    if (!no_ads && showAdmob && LevelAllowsInterstitial(level, minimum_level_for_ad)) ads->ShowInterstitial();
  }
  // The file and the level number go together in the hand-off record, and both must be set before
  // the scene loads.
  LevelSelection::game_id = NextLevelFile(*this, level + 1);
  LevelSelection::level = level + 1;
  engine().LoadScene("base");
}

// Shows nothing itself: the type is ignored and the action runs at once. It stays in nextaction,
// where ConfirmRating finds it.
void BoardManager::Popup(const std::string&, const std::string& next) {
  nextaction = next;
  ContinueAfterPopup();
}

// Any value other than the two named ones, an empty one included, leads to the next level.
void BoardManager::ContinueAfterPopup() {
  if (nextaction == "gohome") {
    engine().LoadScene(Build(engine()).menuScene());
  } else if (nextaction == "restart") {
    engine().LoadScene(Build(engine()).gameScene());
  } else {
    LevelSelection::game_id = NextLevelFile(*this, level + 1);
    LevelSelection::level = level + 1;
    engine().LoadScene(Build(engine()).gameScene());
  }
}

void BoardManager::ChoseStarRating(int starnumber) {
  if (!showRateBtn && RateBtn) {
    RateBtn->SetActive(true);
    showRateBtn = true;
  }
  given_rating = starnumber;
  if (!StarRatingBlock) return;
  // Counts only children that have an Image, so other children don't take up a star's place. A
  // rating of 3 fills positions 0, 1 and 2.
  int i = 0;
  for (Transform* child : StarRatingBlock->transform().children())
    if (auto* img = child->gameObject()->GetComponent<Image>()) img->sprite = i++ < starnumber ? full_star : empty_star;
}

// Only five stars open the store page, and only once per screen; every rating then carries on with
// the stored action.
void BoardManager::ConfirmRating() {
  if (given_rating == 5 && !went_to_the_store) {
    went_to_the_store = true;
    OpenUrl(engine(), store_page_url);
  }
  ContinueAfterPopup();
}

void BoardManager::ShareOnWhatsapp() {
  std::string text = "Download and play Tesselane for free today! " + ServicePageUrl(engine(), share_page_path);
  OpenUrl(engine(), doc::Query("whatsapp://send", {{"text", text}}));
  if (whatsappContainer) whatsappContainer->SetActive(false);
  if (whatsappSharedContainer) whatsappSharedContainer->SetActive(true);
  wallet.Grant(engine(), 1500);
}

// Play_Sound tests this flag on each call, so the switch takes effect from the next sound.
void BoardManager::TurnOffOnSound() { hasSound = FlipSound(engine(), {soundBtn, SpriteSound, SpriteNoSound}, hasSound); }

void BoardManager::TurnOffOnAutoZoom() {
  // The game screen's own flag follows the switch at once (the camera reads it after each match).
  autoZoom = FlipAutoZoom(engine(), {autoZoomBtn, SpriteZoom, SpriteNoZoom}, autoZoom);
}

void BoardManager::SendPersonalMsgToUser() {
  if (!LeavesMilestoneMessage(board_kind, level) || !lang) return;
  auto thread = support_thread::Load(engine());
  if (!thread) return;  // only when the thread file exists
  std::string key = std::to_string(level);
  // "congrats" records the levels already praised, so winning a level again adds no second
  // message.
  if (doc::Has(doc::At(*thread, "congrats"), key)) return;
  // push_back needs an array, so an absent or differently typed "data" is replaced first;
  // "congrats" gets the same treatment below.
  if (!(*thread)["data"].is_array()) (*thread)["data"] = nlohmann::ordered_json::array();
  (*thread)["data"].push_back({{"sender", "quorel"}, {"msg", lang->Msg_strings(level, Build(engine()).title())}});
  if (!(*thread)["congrats"].is_object()) (*thread)["congrats"] = nlohmann::ordered_json::object();
  (*thread)["congrats"][key] = "ok";
  // Saved before the notification is raised, so the mark doesn't announce a message that has not
  // been written yet.
  support_thread::Save(engine(), *thread);
  setting::Set(Prefs(engine()), setting::notification, 1);
}

void BoardManager::Play_Sound(const std::string& name) {
  if (!hasSound) return;
  // The main source plays along with whatever clip it holds at that moment.
  if (name == "start") {
    if (startAudioSource_) startAudioSource_->Play();
    if (mainAudioSource_) mainAudioSource_->Play();
    return;
  }
  if (!mainAudioSource_) return;
  // All effects share one source, so each swaps its clip in before playing. An unknown name
  // changes nothing and plays the clip already set.
  if (name == "pick" || name == "btn") mainAudioSource_->clip = clic_sound;
  else if (name == "match") mainAudioSource_->clip = match_sound;
  else if (name == "hint") mainAudioSource_->clip = hint_sound;
  else if (name == "win") mainAudioSource_->clip = win_sound;
  else if (name == "cash") mainAudioSource_->clip = cash_sound;
  mainAudioSource_->Play();
}
