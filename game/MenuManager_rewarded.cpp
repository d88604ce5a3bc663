// The coin gift of the intro: 2000 coins every six hours, a countdown on the button in between.
#include <cmath>
#include <cstdio>

#include "game/GameServices.h"
#include "game/MenuManager.h"
#include "game/SettingsKeys.h"

using namespace eng;

namespace {
constexpr int kGift = 2000;
// Used only while no target is stored, so the first gift comes 600 seconds after the first check.
constexpr double kFirstWait = 10 * 60;
constexpr int kGiftInterval = 6 * 60 * 60;

void Show(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
// Reads n decimal digits starting at position at, and writes out only when all of them are digits.
// There is no bounds check here: ParseTimeTarget tests the length first.
bool Digits(const std::string& s, size_t at, size_t n, int* out) {
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  *out = v;
  return true;
}
bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must be 1 to 12, since it indexes the table; ParseTimeTarget tests it earlier in the
// same condition. February gives 29 for 2024 and 28 for 1900.
int DaysIn(int month, int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : days[month - 1];
}
}  // namespace

// Writes the exact layout ParseTimeTarget accepts. The floor drops the fraction, so a stored
// target can lie just under a second before the computed one.
std::string MenuManager::FormatTimeTarget(double utc) {
  CivilTime c = WallClock::ToUtc(std::floor(utc));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %02d/%02d/%04d", c.hour, c.minute, c.second, c.day, c.month, c.year);
  return buf;
}

std::optional<double> MenuManager::ParseTimeTarget(const std::string& s) {
  // Exactly "HH:mm:ss dd/MM/yyyy".
  if (s.size() != 19 || s[2] != ':' || s[5] != ':' || s[8] != ' ' || s[11] != '/' || s[14] != '/') return std::nullopt;
  CivilTime c;
  if (!Digits(s, 0, 2, &c.hour) || !Digits(s, 3, 2, &c.minute) || !Digits(s, 6, 2, &c.second) ||
      !Digits(s, 9, 2, &c.day) || !Digits(s, 12, 2, &c.month) || !Digits(s, 15, 4, &c.year))
    return std::nullopt;
  if (c.hour > 23 || c.minute > 59 || c.second > 59 || c.month < 1 || c.month > 12 || c.day < 1 ||
      c.day > DaysIn(c.month, c.year))
    return std::nullopt;
  return WallClock::FromUtc(c);
}

// 3725 seconds gives "1:02:05"; a negative count shows as "0:00:00".
std::string MenuManager::CountdownLabel(int seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buf;
}

void MenuManager::ShowGiftAvailable(bool available) {
  Show(rewardedAvailableLabel, available);
  if (rewardedCountdownLabel) rewardedCountdownLabel->gameObject()->SetActive(!available);
}

// Sets the gift by the clock at menu start and on resume, because the counter itself only counts
// its own one-second waits.
void MenuManager::CheckRewardedTime(bool add20seconds) {
  rewardedAvailable = false;
  auto& prefs = Prefs(engine());
  const double now = engine().clock().Now();
  double target = now + kFirstWait;
  if (setting::Has(prefs, setting::rewarded_timetarget)) {
    // A target that does not read as a moment counts as due; the next grant writes a good one.
    target = ParseTimeTarget(setting::Get(prefs, setting::rewarded_timetarget)).value_or(now);
  } else {
    // Saved at once, so that later launches count towards this same moment instead of starting
    // another ten minutes.
    setting::Set(prefs, setting::rewarded_timetarget, FormatTimeTarget(target));
  }
  const double remaining = target - now;
  if (remaining > 0) {
    // Up to the whole second; a hair of floating-point noise is not a second.
    secondsleft = static_cast<int>(std::ceil(remaining - 1e-3));
    StartCoroutine(RewardedCounter(), "RewardedCounter");
  } else if (add20seconds && engine().time().sinceLaunch() < 30) {
    // Due while the app was closed: it comes a few seconds after the launch, not at once.
    secondsleft = engine().random().Range(5, 10);
    StartCoroutine(RewardedCounter(), "RewardedCounter");
  } else {
    rewardedAvailable = true;
    ShowGiftAvailable(true);
    // A stopped counter does not reach its own reset. If the flag stayed true, the next
    // RewardedCounter would return at once and no countdown would run.
    StopCoroutine("RewardedCounter");
    countdownrunning = false;
  }
}

// With secondsleft at 3 the label shows 0:00:03, 0:00:02 and 0:00:01; then the gift becomes
// available without 0:00:00 being drawn.
Routine MenuManager::RewardedCounter() {
  if (countdownrunning) co_return;  // the running one goes on with the new secondsleft
  countdownrunning = true;
  ShowGiftAvailable(false);
  for (;;) {
    if (secondsleft <= 0) {
      ShowGiftAvailable(true);
      countdownrunning = false;
      rewardedAvailable = true;
      co_return;
    }
    if (rewardedCountdownLabel) rewardedCountdownLabel->text = CountdownLabel(secondsleft);
    co_await WaitSeconds(1);
    --secondsleft;
  }
}

// Sets each part anew, because a finished gift leaves the result and the OK button switched on.
void MenuManager::ShowRewardedOption() {
  Play_Sound("btn");
  if (!rewardedAvailable) return;
  Show(rewardedQuestion, true);
  Show(rewardedLoading, false);
  Show(rewardedResult, false);
  Show(rewardedFourth, false);
  Show(rewardedWatchBtn, true);
  Show(rewardedCloseBtn, true);
  Show(rewardedOkBtn, false);
  Show(RewardedOption, true);
}

void MenuManager::PlayRewarded() {
  // The buttons go away until the grant, so one acceptance grants once.
  if (!rewardedAvailable || rewardPending_) return;
  rewardPending_ = true;
  Show(rewardedQuestion, false);
  Show(rewardedLoading, true);
  Show(rewardedWatchBtn, false);
  Show(rewardedCloseBtn, false);
  StartCoroutine(CheckForRewardedStatus(), "CheckForRewardedStatus");
}

Routine MenuManager::CheckForRewardedStatus() {
  co_await NextFrame();
  Show(rewardedLoading, false);
  Show(rewardedResult, true);
  Show(rewardedOkBtn, true);
  wallet.Grant(engine(), kGift);
  Set_text_balance(current_coins);
  Play_Sound("cash");
  rewardedAvailable = false;
  rewardPending_ = false;
  // Stored as a moment, not a duration, so the six hours also pass while the app is closed.
  setting::Set(Prefs(engine()), setting::rewarded_timetarget, FormatTimeTarget(engine().clock().Now() + kGiftInterval));
  // The flag must be cleared before the new counter starts, or that one would end at its guard.
  // Its first label is 6:00:00.
  StopCoroutine("RewardedCounter");
  countdownrunning = false;
  secondsleft = kGiftInterval;
  StartCoroutine(RewardedCounter(), "RewardedCounter");
}

// Only hides the panel: a gift that was not taken stays available.
void MenuManager::CloseRewardedOption() {
  Play_Sound("btn");
  Show(RewardedOption, false);
}
