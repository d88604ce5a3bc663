#pragma once
// Where the dealer's random choices come from: the game passes the engine's generator, tools and
// tests a seeded one.
#include <cstdint>

class DealerRandom {
 public:
  virtual ~DealerRandom() = default;
  // Uniform in [min, maxExclusive); min when the range is empty.
  virtual int Range(int min, int maxExclusive) = 0;
};

// A small deterministic generator (splitmix64), the same on every machine and compiler.
class SeededDealerRandom : public DealerRandom {
 public:
  explicit SeededDealerRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // Uniform in [0, n); 0 when n <= 0.
  int Below(int n);
  int Range(int min, int maxExclusive) override { return maxExclusive <= min ? min : min + Below(maxExclusive - min); }

 private:
  uint64_t state_;
};
