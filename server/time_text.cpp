/*
 * Formats a count of seconds as UTC text to the minute, or gives "?" when gmtime_r cannot convert
 * it.
 */
#include "server/time_text.h"

#include <ctime>

namespace server {

std::string UtcTimeText(std::int64_t secondsSince1970) {
  std::time_t t = static_cast<std::time_t>(secondsSince1970);
  std::tm tm{};
  if (!gmtime_r(&t, &tm)) return "?";
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &tm);
  return text;
}

}  // namespace server
