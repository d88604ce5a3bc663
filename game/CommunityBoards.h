#pragma once
// The community panel's list: its two categories and their cache files, the reading of the
// service's list and download answers (hostile input: bounded and checked before use), which
// entries the thumbnail loader serves at a scroll position, and the parts of one list entry.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/ui/widgets.h"

namespace community {

inline constexpr const char* kMostPopular = "most_popular";
inline constexpr const char* kLatest = "latest";

// The list's geometry: entries 130 units apart, the first 10 below the top, and the span the
// thumbnail loader looks at below the scroll position (two entries and the one coming in).
inline constexpr float kEntryPitch = 130;
inline constexpr float kFirstEntryY = -10;
inline constexpr float kVisibleSpan = 260;

// A list answer far beyond what the service sends (50 entries, a few kilobytes) is refused, and
// no more entries than this are built from one.
inline constexpr std::size_t kMaxAnswerBytes = 1u << 20;
inline constexpr std::size_t kMaxEntries = 100;

// The two categories the service lists; any other text has no list and no cache file.
bool IsListedCategory(const std::string& category);
// "/cache_" + category + ".json": only for a listed category (empty otherwise), so that no text
// from elsewhere can name a file.
std::string CacheFile(const std::string& category);

// An answer's JSON object when the body is small enough, parses as an object and has `member`
// ("response" for the list; the download needs "board" too, see BoardOf).
std::optional<nlohmann::ordered_json> ReadAnswer(const std::string& body, const char* member);
// The download answer's board: its "board" member when the answer has "response" and the board is
// a JSON object.
std::optional<nlohmann::ordered_json> BoardOf(const std::string& body);

// One element of a list answer's "data", read leniently.
struct ListEntry {
  int id = 0;
  std::string thumbnail;  // empty: no picture
  int played = 0;
};
// At most kMaxEntries elements, in order; elements that are not objects are skipped.
std::vector<ListEntry> EntriesOf(const nlohmann::ordered_json& answer);

// The entries the thumbnail loader requests with the list scrolled by `scroll` units: from
// max(0, floor(scroll / pitch)) to min(count − 1, ceil((scroll + span) / pitch)), and at least
// from. `to` is below `from` only when there are no entries.
struct EntryRange {
  int from = 0, to = -1;
};
EntryRange VisibleEntries(float scroll, int count);

// "Played: 12 times" in the catalogue's words.
std::string PlayCountText(const std::string& played, const std::string& times, int count);

}  // namespace community

// The parts of one list entry, set by the entry template.
class CommunityEntry : public eng::Component {
 public:
  eng::Text* author = nullptr;
  eng::Text* playCount = nullptr;
  eng::Image* thumbnail = nullptr;  // hidden until its picture arrives
  eng::Image* rating = nullptr;
  eng::Button* play = nullptr;
  eng::Text* playLabel = nullptr;
};

// The parts of a category tab: its background picture (shown on the chosen tab) and its label with
// the label's shadow.
class CommunityTab : public eng::Component {
 public:
  eng::Image* background = nullptr;
  eng::Text* label = nullptr;
  eng::Shadow* shadow = nullptr;
};
