/*
 * Refuses bad bytes first, then checks each part between slashes.
 */
#include "platform/res/resource_name.h"

namespace eng {

bool IsSafeResourceName(std::string_view name) {
  if (name.empty() || name.size() > 1024) return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '\\') return false;
  }
  size_t start = 0;
  for (;;) {
    size_t slash = name.find('/', start);
    // After a trailing slash start equals name.size(), which substr allows: "a/" gives "a" and
    // then an empty part, which is refused.
    std::string_view part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;  // also refuses a leading '/'
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

}  // namespace eng
