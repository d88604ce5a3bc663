// The timer, victory with its stars and coins, the rewarded offer and the every-10-levels bonus.
#include <cmath>
#include <cstdio>

#include "game/AdManager.h"
#include "game/BoardManager.h"
#include "game/CoinText.h"
#include "game/GameServices.h"
#include "game/Languages_Board.h"
#include "game/LevelSelection.h"
#include "game/SaveGame.h"
#include "game/SettingsKeys.h"

using namespace eng;

// At least two digits, a leading zero under ten ("07").
static std::string TwoDigits(int v) {
  // Longer numbers pass through whole, so 125 minutes shows as "125".
  std::string digits = std::to_string(v);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return digits;
}

// Both flags stop the clock: Win clears updateTimer for good, while gamePaused holds it only as
// long as a panel is open. On boards other than the daily one the method ends once the clock text
// is written.
void BoardManager::TimerStep() {
  if (!updateTimer || gamePaused) return;
  timer += engine().time().deltaTime();
  // 125.7 seconds gives 2 minutes and 5 seconds, shown as "02:05".
  int minutes = static_cast<int>(std::floor(timer / 60));
  int seconds = static_cast<int>(std::floor(std::fmod(timer, 60.0f)));
  if (TimerText) TimerText->text = TwoDigits(minutes) + ":" + TwoDigits(seconds);
  if (board_kind != BoardKind::Daily) return;
  // The return keeps the coin step below from running on the frame that loses the game.
  if (timer > target_timer) {
    if (lostReason && lang) lostReason->text = lang->time_up;
    player_can_move = false;
    LostGame();
    return;
  }
  // nextSecond moves on by one per call, not up to the timer. After a long frame, with the timer
  // at 5.3 and nextSecond at 3, this call makes one step and the following frames make up the
  // others, so no second's change is skipped.
  if (timer >= nextSecond) {
    gameOfTheDayCoins = DayRewardAfter(gameOfTheDayCoins, kDayRewardPerSecond);
    if (gameofthedayTimer)
      if (auto* t = gameofthedayTimer->GetComponentInChildren<Text>(true)) t->text = std::to_string(gameOfTheDayCoins);
    // The bar is 130 wide at the start and shrinks with the time used: 50 of 200 seconds leaves
    // 97.5. A target of zero gives width 0 instead of a division by zero.
    if (progressBar)
      if (auto* r = progressBar->rectTransform())
        r->sizeDelta = {target_timer > 0 ? 130 - timer * 130 / target_timer : 0, 10};
    nextSecond += 1;
  }
}

// Stops the clock and input first, so that the stars, the pace and the coins are all worked out
// from the final time. The reward is credited here, at once; the panel that follows only counts it
// up on screen.
void BoardManager::Win() {
  SendPersonalMsgToUser();
  gameEnded = true;
  updateTimer = false;
  player_can_move = false;
  // The board is done: its buttons go at once, not with the panel a second later.
  HidePlayButtons();
  stars_ = RateGame(game_has_been_hinted, game_has_been_shuffled, timer, target_timer);
  rating = stars_.stars();
  wallet.Credit(VictoryCoins(board_kind, _Total, no_ads, gameOfTheDayCoins));
  auto& prefs = Prefs(engine());
  if (UpdatesPace(board_kind, level) && _Total > 0) {
    // With no stored pace the optional stays empty, so NextSecondsPerTile can tell a first result
    // from a later one. The _Total test above keeps an empty board out of the average.
    std::optional<float> stored;
    if (setting::Has(prefs, setting::seconds_per_tile)) stored = setting::Get(prefs, setting::seconds_per_tile);
    seconds_per_tile = NextSecondsPerTile(stored, timer, _Total);
    setting::Set(prefs, setting::seconds_per_tile, seconds_per_tile);
  }
  // Read before LoadAndSave below, because DisplayRating compares it with today much later, when
  // the save may already have changed the setting.
  todayBeforeWin_ = setting::Get(prefs, setting::gameoftheday);
  StartCoroutine(ShowVictoryPanel(), "ShowVictoryPanel");
  if (saveGame) saveGame->LoadAndSave();
}

Routine BoardManager::ShowVictoryPanel() {
  // Decided here and kept for GoToNextLevel. RewardAd clears it again when the player chooses the
  // rewarded video.
  showAdmob = AdManager::instance && !no_ads && LevelAllowsInterstitial(level, minimum_level_for_ad);
  co_await WaitSeconds(1);
  Play_Sound("win");
  // Win has hidden these already, but a HidePausePanel still sliding at that moment may have shown
  // them again when it arrived.
  HidePlayButtons();
  if (pausecontainer) pausecontainer->SetActive(false);
  if (victorycontainer) victorycontainer->SetActive(true);
  // The rating starts only after the panel has arrived, so the stars are not revealed while it
  // moves.
  co_await Slide(win_bg, {0, 0}, 10, nullptr);
  StartCoroutine(DisplayRating(), "DisplayRating");
}

// Reveals the stars 0.4 seconds apart, then counts the coins. The left star is full for any win;
// the other two follow the results Win stored in stars_.
Routine BoardManager::DisplayRating() {
  ++LevelSelection::gameThisSession;
  if (star_left) {
    star_left->sprite = full_star;
    star_left->gameObject()->SetActive(true);
  }
  co_await WaitSeconds(0.4);
  if (star_middle) {
    star_middle->sprite = stars_.clean ? full_star : empty_star;
    star_middle->gameObject()->SetActive(true);
  }
  co_await WaitSeconds(0.4);
  if (TargetTimerText && lang)
    TargetTimerText->text = lang->timeUnderString(std::to_string(static_cast<int>(std::floor(target_timer / 60))),
                                                  std::to_string(static_cast<int>(std::floor(std::fmod(target_timer, 60.0f)))));
  if (star_right) {
    star_right->sprite = stars_.inTime ? full_star : empty_star;
    star_right->gameObject()->SetActive(true);
  }
  co_await WaitSeconds(0.4);

  // The count shows what was credited: the day's coins are never tripled.
  const int W = VictoryCoins(board_kind, _Total, no_ads, gameOfTheDayCoins);
  auto& prefs = Prefs(engine());
  if (board_kind == BoardKind::Daily)
    setting::Set(prefs, setting::gameoftheday_coins,
                 DayTally(todayBeforeWin_ == today, setting::Get(prefs, setting::gameoftheday_coins), W));

  AdManager* ads = AdManager::instance;
  bool offer = ads && !ads->noads && ads->RewardedAvailable() && OffersRewardedVideo(board_kind, level) && !no_ads;
  if (!offer) {
    if (coins_earned_classic) coins_earned_classic->SetActive(true);
    if (coins_earned_rewarded) coins_earned_rewarded->SetActive(false);
    // Steps of 4 can stop short of the total: for 10 the count shows 0, 4 and 8, and the line
    // after it writes the exact 10.
    co_await CountCoins(coins_counter, 0, W, 4);
    if (coins_counter) coins_counter->text = std::to_string(W);
    ShowEndButtons();
    co_return;
  }
  // On this path the end buttons stay hidden until the player answers: RewardAd_nothanks shows
  // them at once, ReadjustCoins after the bonus count.
  if (coins_earned_classic) coins_earned_classic->SetActive(false);
  if (coins_earned_rewarded) coins_earned_rewarded->SetActive(true);
  Text* rewardedCount = coins_earned_rewarded ? coins_earned_rewarded->GetComponentInChildren<Text>(true) : nullptr;
  co_await CountCoins(rewardedCount, 0, W, 4);
  // Filled in now because a refusal shows the plain block without writing the amount again.
  if (coins_counter) coins_counter->text = std::to_string(W);
  if (gainmore && lang) {
    gainmore->text = lang->Gain_More(W);
    gainmore->gameObject()->SetActive(true);
  }
  // The explanation appears on the first two offers: the first finds no setting and stores 1, the
  // second finds 1 and stores 2, and from then on this test fails.
  bool had = setting::Has(prefs, setting::rewarded_tuto);
  int seen = setting::Get(prefs, setting::rewarded_tuto);
  if (!had || seen == 1) {
    if (Rewarded_tutorial) Rewarded_tutorial->SetActive(true);
    setting::Set(prefs, setting::rewarded_tuto, had ? 2 : 1);
  }
  if (LevelSelection::gameThisSession == 1) {
    if (Rewarded_tutorial) Rewarded_tutorial->SetActive(true);
    if (ads) ads->DestroyBanner();
  }
}

// Stops at the last step not above the end value, so callers need an exact step or must write the
// total themselves. The step must be positive or the loop would not end. A null label still takes
// the same time.
Routine BoardManager::CountCoins(Text* target, int from, int to, int step) {
  for (int c = from; c <= to; c += step) {
    if (target) target->text = std::to_string(c);
    co_await WaitSeconds(0.001);
  }
}

void BoardManager::ShowEndButtons() {
  const bool special = UsesShortEndButtons(board_kind);
  if (special && buttonsGameOfTheDay) buttonsGameOfTheDay->SetActive(true);
  if (!special && buttons) buttons->SetActive(true);
}

void BoardManager::RewardAd() {
  if (no_ads) return;
  // A player who takes the video is not shown an interstitial as well on the way to the next
  // level.
  showAdmob = false;
  // Raised before the video is started, because ReadjustCoins waits for as long as it is set. If
  // there is no video to play it drops again below, or that wait would not end.
  LevelSelection::reward_ad_is_playing = true;
  AdManager* ads = AdManager::instance;
  if (ads && !ads->noads && ads->RewardedAvailable())
    ads->PlayRewarded();
  else
    LevelSelection::reward_ad_is_playing = false;
  CloseRewardedOffer();
  StartCoroutine(ReadjustCoins(), "ReadjustCoins");
}

Routine BoardManager::ReadjustCoins() {
  while (LevelSelection::reward_ad_is_playing) co_await WaitSeconds(0.2);
  const int bonus = RewardedBonus(board_kind, _Total, gameOfTheDayCoins);
  const int A = bonus / 2;  // the plain reward, where the count starts
  // Credited and saved before the count, which is only display.
  wallet.Credit(bonus);
  if (saveGame) saveGame->LoadAndSave();
  co_await WaitSeconds(0.5);
  Play_Sound("cash");
  // For a bonus of 80, A is 40 and the label runs from 40 to 120, the plain reward plus the bonus.
  // The distance is 2 * A, so steps of 2 land on the end exactly.
  co_await CountCoins(coins_counter, A, 3 * A, 2);
  ShowEndButtons();
}

void BoardManager::RewardAd_nothanks() {
  CloseRewardedOffer();
  ShowEndButtons();
}

// Either answer ends the offer, and with it the line that explains the video.
void BoardManager::CloseRewardedOffer() {
  if (coins_earned_classic) coins_earned_classic->SetActive(true);
  if (coins_earned_rewarded) coins_earned_rewarded->SetActive(false);
  if (Rewarded_tutorial) Rewarded_tutorial->SetActive(false);
}

// The setting holds the level last paid for, so a milestone pays once: with 20 stored, replaying
// level 10 returns early.
void BoardManager::GrantReward10level() {
  auto& prefs = Prefs(engine());
  if (!EarnsTenthLevelBonus(board_kind, level)) return;
  if (setting::Has(prefs, setting::reward10level) && setting::Get(prefs, setting::reward10level) >= level) return;
  player_can_move = false;
  // Besides stopping the clock, this sends BackKey to its paused branch, from where it can close
  // this panel.
  gamePaused = true;
  HidePlayButtons();
  if (Rewarded10level) {
    Rewarded10level->SetActive(true);
    if (auto* t = Rewarded10level->GetComponentInChildren<Text>(true); t && lang)
      t->text = lang->CongratulationOnReaching(std::to_string(level));
  }
  wallet.Grant(engine(), 1000);
  Set_text_balance(current_coins);
  setting::Set(prefs, setting::reward10level, level);
}

// Undoes what GrantReward10level blocked and sets the clock going again.
void BoardManager::CloseReward10level() {
  if (Rewarded10level) Rewarded10level->SetActive(false);
  player_can_move = true;
  gamePaused = false;
  if (home_button) home_button->SetActive(true);
  if (hint_button) hint_button->SetActive(true);
  if (customize_button) customize_button->SetActive(CustomizeAllowed());
}

void BoardManager::Set_text_balance(int amount) {
  if (!balance) return;
  balance->text = CoinAmountText(amount) + "     ";
  float W0 = portrait_mode ? 250 : 400;
  if (auto* r = balance->gameObject()->rectTransform()) {
    // The box takes the text's width; hung by its right end from the bar's right end (the scene),
    // this placement centres it in the bar.
    balance->wrap = false;
    // Measured with wrapping off, so this is the width of the whole text on one line.
    float width = balance->preferredWidth();
    r->sizeDelta.x = width;
    // In portrait, a text 100 wide is shifted by -(250 - 100) / 2 = -75 from the right end.
    r->anchoredPosition = {-(W0 - width) / 2, -10};
  }
}
