#include "game/CoinText.h"

#include <cstdio>

std::string CoinAmountText(int amount) {
  // Negative balances never happen in play; show them plainly rather than grouped oddly.
  if (amount < 1000) return std::to_string(amount);
  char buf[32];
  if (amount < 1000000)
    std::snprintf(buf, sizeof buf, "%d,%03d", amount / 1000, amount % 1000);
  else
    std::snprintf(buf, sizeof buf, "%d,%03d,%03d", amount / 1000000, amount / 1000 % 1000, amount % 1000);
  return buf;
}
