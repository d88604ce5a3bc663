#pragma once
// The binary form of every document file the game writes (player data, edited boards, message thread, list
// caches): one tag byte per node, then its body. Counts and numbers are little-endian.
#include <cstdint>

namespace doc {

enum class Tag : std::uint8_t {
  kArray = 1,    // int32 element count, then the elements
  kObject = 2,   // int32 member count, then per member: length-prefixed key, node
  kText = 3,     // length-prefixed UTF-8 bytes
  kInt32 = 4,    // int32
  kDouble = 5,   // IEEE 754 binary64
  kBoolean = 6,  // one byte, 1 or 0
  kFloat = 7,    // IEEE 754 binary32
};

// Objects and arrays nested deeper than this are neither written nor read, so a hostile file cannot exhaust the
// stack of the recursive reader.
inline constexpr int kMaxNesting = 256;

// A length prefix is an unsigned number in 7-bit groups, least significant first; 32 bits need at most 5 groups.
inline constexpr int kMaxLengthPrefixBytes = 5;

}  // namespace doc
