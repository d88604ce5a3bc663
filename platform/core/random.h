#pragma once
// The engine-wide random source: unseeded in play, seeded by tests and the headless runner.
#include <cstdint>
#include <optional>
#include <random>

namespace eng {

class RandomSource {
 public:
  RandomSource() : gen_(std::random_device{}()) {}
  void Seed(uint64_t seed) {
    gen_.seed(seed);
    seed_ = seed;
  }
  // The seed last given, if any: a part of the game with a source of its own seeds it from this,
  // so that a seeded run is repeatable without drawing from this source.
  std::optional<uint64_t> seed() const { return seed_; }
  // Uniform integer in [min, max); min when the range is empty.
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
  }
  // Uniform float in [min, max].
  float Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(gen_);
  }
  double Value01() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
  std::optional<uint64_t> seed_;
};

}  // namespace eng
