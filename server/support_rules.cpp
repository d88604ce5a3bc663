#include "server/support_rules.h"

namespace server {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from i on; returns how many.
size_t Digits(std::string_view s, size_t i) {
  size_t n = 0;
  while (i + n < s.size() && IsDigit(s[i + n])) ++n;
  return n;
}

}  // namespace

bool IsDeviceId(std::string_view id) {
  if (id.size() < 12 || id.size() > kMaxDeviceIdBytes) return false;
  for (size_t i = 0; i < 10; ++i) {
    char c = id[i];
    if (!IsDigit(c) && !(c >= 'a' && c <= 'z')) return false;
  }
  if (id[10] != '_') return false;
  size_t i = 11, n = Digits(id, i);
  if (n == 0) return false;
  i += n;
  if (i < id.size() && id[i] == '.') {
    n = Digits(id, ++i);
    if (n == 0) return false;
    i += n;
  }
  if (i < id.size() && (id[i] == 'e' || id[i] == 'E')) {
    ++i;
    if (i < id.size() && (id[i] == '+' || id[i] == '-')) ++i;
    n = Digits(id, i);
    if (n == 0) return false;
    i += n;
  }
  return i == id.size();
}

bool IsCleanText(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == 0) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    int len;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
    else return false;
    if (i + len > s.size()) return false;
    for (int k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = cp << 6 | (d & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past the last code point are not UTF-8.
    static constexpr uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string CheckMessage(std::string_view text) {
  if (text.empty()) return "The message is empty.";
  if (text.size() > kMaxMessageBytes)
    return "The message is too long: at most " + std::to_string(kMaxMessageBytes) + " bytes.";
  if (!IsCleanText(text)) return "The message is not valid UTF-8 text.";
  return {};
}

std::string CheckAnswer(const SupportAnswer& a) {
  if (!IsDeviceId(a.deviceId)) return "The device identifier is not one the game makes.";
  if (a.text.size() > kMaxMessageBytes)
    return "The answer is too long: at most " + std::to_string(kMaxMessageBytes) + " bytes.";
  if (!IsCleanText(a.text) || !IsCleanText(a.sender)) return "The answer is not valid UTF-8 text.";
  if (a.sender.empty() || a.sender.size() > 64) return "The sender's name must have 1 to 64 bytes.";
  if (a.coins < 0 || a.coins > kMaxAnswerCoins)
    return "An answer grants 0 to " + std::to_string(kMaxAnswerCoins) + " coins.";
  if (a.level < 0 || a.level > kMaxAnswerLevel)
    return "An answer unlocks a level from 0 (none) to " + std::to_string(kMaxAnswerLevel) + ".";
  if (a.text.empty() && a.coins == 0 && a.level == 0 && !a.noAds && !a.rate) return "The answer says nothing.";
  return {};
}

}  // namespace server
