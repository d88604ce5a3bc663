/*
 * Turns the service's text into checked data and works out which list entries need pictures.
 * ReadAnswer's size and shape checks come first; BoardOf builds on them to take out a board, while
 * EntriesOf reads the elements of an object already parsed. Nothing here keeps state between
 * calls.
 */
#include "game/CommunityBoards.h"

#include <algorithm>
#include <cmath>

#include "platform/doc/lenient.h"

namespace community {

using nlohmann::ordered_json;

bool IsListedCategory(const std::string& category) { return category == kMostPopular || category == kLatest; }

std::string CacheFile(const std::string& category) {
  return IsListedCategory(category) ? "/cache_" + category + ".json" : std::string();
}

std::optional<ordered_json> ReadAnswer(const std::string& body, const char* member) {
  if (body.size() > kMaxAnswerBytes) return std::nullopt;
  // The false turns exceptions off: malformed JSON gives a discarded value, which has to be tested
  // before the member is looked up.
  ordered_json answer = ordered_json::parse(body, nullptr, false);
  if (answer.is_discarded() || !answer.is_object() || !answer.contains(member)) return std::nullopt;
  return answer;
}

std::optional<ordered_json> BoardOf(const std::string& body) {
  auto answer = ReadAnswer(body, "response");
  if (!answer) return std::nullopt;
  auto board = answer->find("board");
  if (board == answer->end() || !board->is_object()) return std::nullopt;
  return std::move(*board);
}

std::vector<ListEntry> EntriesOf(const ordered_json& answer) {
  std::vector<ListEntry> out;
  const ordered_json& data = doc::At(answer, "data");
  if (!data.is_array()) return out;
  for (const ordered_json& element : data) {
    if (out.size() == kMaxEntries) break;
    if (!element.is_object()) continue;
    out.push_back({doc::Int(element, "id"), doc::Text(element, "thumbnail"), doc::Int(element, "played")});
  }
  return out;
}

EntryRange VisibleEntries(float scroll, int count) {
  EntryRange r;
  // A list is a few thousand units long at most; this keeps the casts below in range.
  scroll = std::clamp(std::isfinite(scroll) ? scroll : 0.0f, 0.0f, 1e7f);
  // Scrolled by 300 with 50 entries, from is floor(2.3) = 2 and to is ceil(560 / 130) = 5. With no
  // entries the result is 0 to -1, so a loop over it does nothing.
  r.from = std::max(0, static_cast<int>(std::floor(scroll / kEntryPitch)));
  r.to = std::min(count - 1, static_cast<int>(std::ceil((scroll + kVisibleSpan) / kEntryPitch)));
  if (count > 0) r.to = std::max(r.to, r.from);
  return r;
}

std::string PlayCountText(const std::string& played, const std::string& times, int count) {
  return played + ": " + std::to_string(count) + " " + times;
}

}  // namespace community
