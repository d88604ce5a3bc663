/*
 * Builds the identifier in one pass, random part first; a double's shortest text fits the
 * 64-character buffer, so to_chars cannot run out of room.
 */
#include "game/DeviceId.h"

#include <charconv>

namespace device_id {

std::string Make(eng::RandomSource& random, double utcSeconds) {
  std::string id;
  for (int i = 0; i < kRandomPart; ++i) id += kAlphabet[random.Range(0, static_cast<int>(kAlphabet.size()))];
  id += '_';
  char number[64];
  auto end = std::to_chars(number, number + sizeof number, utcSeconds - kEpochOffset).ptr;
  id.append(number, end);
  return id;
}

}  // namespace device_id
