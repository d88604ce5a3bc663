#pragma once
#include <string>

// A coin balance as shown on screen: 950, 2,000, 12,045, 1,000,005.
std::string CoinAmountText(int amount);
