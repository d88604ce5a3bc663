#pragma once
// The staff's answer as the service hands it out, read as hostile input: only an answer with
// "sender" counts, numbers are read leniently and kept within the bounds the service itself
// enforces, so that no answer can take coins away, wrap the balance or unlock levels the game
// does not have.
#include <cstddef>
#include <optional>
#include <string>

namespace support_answer {

inline constexpr int kMaxCoins = 100000;     // per answer; the service refuses to queue more
inline constexpr int kMaxLevel = 10000;      // the service's own bound
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;
inline constexpr std::size_t kMaxTextBytes = 4000;  // a longer text is cut (on a character boundary)

struct Answer {
  std::string msg;  // may be empty: an answer that only grants something
  int coins = 0;    // 0 .. kMaxCoins
  int level = 0;    // 0 (none) .. the level count
  bool no_ads = false;
  bool rate = false;
};

// The answer in the body, or nullopt when there is none (no "sender", not a JSON object, too
// large). `levelCount` is the number of levels the game ships: a higher level is lowered to it.
std::optional<Answer> Read(const std::string& body, int levelCount);

// The text cut to at most `bytes` bytes without splitting a UTF-8 sequence.
std::string CutText(std::string text, std::size_t bytes);

}  // namespace support_answer
