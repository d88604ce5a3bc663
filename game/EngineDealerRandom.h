#pragma once
// The dealer draws from the engine's random source: unseeded in play, seeded by tests and the runner.
#include "game/rules/dealer_random.h"
#include "platform/core/random.h"

class EngineDealerRandom : public DealerRandom {
 public:
  explicit EngineDealerRandom(eng::RandomSource& source) : source_(source) {}
  int Range(int min, int maxExclusive) override { return source_.Range(min, maxExclusive); }

 private:
  eng::RandomSource& source_;
};
