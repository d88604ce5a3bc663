/*
 * Converts moments between seconds since 1970, civil fields and ISO text. Now() reads the system
 * clock, or a fixed start moment advanced by the engine's time since launch. That time is read
 * through a borrowed GameTime pointer, which must stay valid while the fixed clock is in use.
 */
#include "platform/core/time.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {

double WallClock::Now() const {
  // Started at 1000 when 5 s had passed since launch, the clock reads 1003 at 8 s. With a null
  // time it falls through to the system clock.
  if (fixed_ && time_) return start_ + (time_->sinceLaunch() - launchAtStart_);
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::SetFixedStart(double utcSeconds, const GameTime* time) {
  fixed_ = true;
  start_ = utcSeconds;
  time_ = time;
  launchAtStart_ = time ? time->sinceLaunch() : 0;
}

static CivilTime FromTm(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

CivilTime WallClock::ToUtc(double s) {
  // Floor, not a plain cast: -0.5 belongs to second -1, the last of 1969, while a cast would give
  // 0.
  std::time_t t = static_cast<std::time_t>(std::floor(s));
  std::tm tm{};
  gmtime_r(&t, &tm);
  return FromTm(tm);
}

CivilTime WallClock::ToLocal(double s) {
  std::time_t t = static_cast<std::time_t>(std::floor(s));
  std::tm tm{};
  localtime_r(&t, &tm);
  return FromTm(tm);
}

// Days from 1970-01-01 to the given proleptic Gregorian date.
static long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day comes last; January and February belong to the
  // year before.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // For March, -3 wraps as unsigned and the sum comes back to 0, so 1 March is day 0 and 1 January
  // is day 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

double WallClock::FromUtc(const CivilTime& c) {
  return static_cast<double>(DaysFromCivil(c.year, c.month, c.day) * 86400LL + c.hour * 3600LL +
                             c.minute * 60LL + c.second);
}

bool WallClock::ParseIso(const std::string& text, double* out) {
  CivilTime c;
  char tail = 0;
  // Exactly six fields: a seventh means text follows the seconds.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &c.year, &c.month, &c.day, &c.hour, &c.minute,
                  &c.second, &tail) != 6)
    return false;
  if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour > 23 || c.minute > 59 || c.second > 60)
    return false;
  double s = FromUtc(c);
  if (ToUtc(s).day != c.day) return false;  // 31 February and the like
  *out = s;
  return true;
}

}  // namespace eng
