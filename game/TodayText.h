#pragma once
#include <string>

#include "platform/core/engine.h"

// Today as the local day of the month, "-", the local month, without leading zeros (7 March: 7-3).
inline std::string TodayText(const eng::Engine& e) {
  eng::CivilTime t = e.clock().LocalNow();
  return std::to_string(t.day) + "-" + std::to_string(t.month);
}
