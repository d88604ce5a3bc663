/*
 * Checks the size of a reply body before parsing it, then cuts its text and clamps its numbers, so
 * the caller gets a bounded Answer or nullopt.
 */
#include "game/SupportAnswer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/doc/lenient.h"

namespace support_answer {

std::string CutText(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // If byte 4 is the second half of a two-byte character and bytes is 4, end steps back to 3 and
  // the whole character goes.
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

std::optional<Answer> Read(const std::string& body, int levelCount) {
  if (body.size() > kMaxBodyBytes) return std::nullopt;
  auto json = nlohmann::ordered_json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("sender")) return std::nullopt;
  Answer a;
  a.msg = CutText(doc::Text(json, "msg"), kMaxTextBytes);
  a.coins = std::clamp(doc::Int(json, "coins"), 0, kMaxCoins);
  // The inner clamp keeps the upper bound from falling below 0, which std::clamp does not allow.
  a.level = std::clamp(doc::Int(json, "level"), 0, std::clamp(levelCount, 0, kMaxLevel));
  a.no_ads = doc::Int(json, "no_ads") > 0;
  a.rate = doc::Int(json, "rate") > 0;
  return a;
}

}  // namespace support_answer
