#pragma once
// What the support service accepts: the device identifier's form, message sizes, and the bounds of what an
// answer may grant (the game applies an answer within the same bounds).
#include <string>
#include <string_view>

#include "server/storage.h"

namespace server {

inline constexpr size_t kMaxMessageBytes = 2000;
inline constexpr size_t kMaxDeviceIdBytes = 64;
inline constexpr int kMaxAnswerCoins = 100000;
inline constexpr int kMaxAnswerLevel = 10000;

// The identifier the game makes once per installation: 10 characters from a-z and 0-9, "_", then the seconds
// of its making as a decimal number ("k3v9x0q2mz_1712345678.123456"; an exponent is accepted too).
bool IsDeviceId(std::string_view id);

// Valid UTF-8 without NUL bytes: what every stored text must be.
bool IsCleanText(std::string_view text);

// Empty when a player's message can be stored, else why not (for the error answer).
std::string CheckMessage(std::string_view text);
// Empty when the answer can be queued, else why not.
std::string CheckAnswer(const SupportAnswer& answer);

}  // namespace server
