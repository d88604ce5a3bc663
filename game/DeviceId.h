#pragma once
// The installation's identifier for the support service: 10 characters drawn from a-z and 0-9,
// "_", then the seconds elapsed since 1970-01-01 08:00:00 universal time at its making, as the
// shortest decimal text that reads back as the same double ("1772851200.25").
#include <string>
#include <string_view>

#include "platform/core/random.h"

namespace device_id {

inline constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr int kRandomPart = 10;
inline constexpr double kEpochOffset = 8 * 3600;  // the identifier's clock starts at 08:00 UTC

std::string Make(eng::RandomSource& random, double utcSeconds);

}  // namespace device_id
