#include "game/rules/dealer_random.h"

uint64_t SeededDealerRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int SeededDealerRandom::Below(int n) {
  if (n <= 0) return 0;
  // Multiply-shift keeps the draw uniform enough for dealing and needs no rejection loop.
  return static_cast<int>((static_cast<unsigned __int128>(Next()) * static_cast<uint64_t>(n)) >> 64);
}
