#pragma once
// Names of shipped resources are relative paths inside the asset folder; anything that could
// leave it is refused.
#include <string_view>

namespace eng {

// True for "Levels/level_305" or "tiles/classic/3.png"; false for an empty name, an absolute path,
// "." or ".." parts, empty parts ("a//b", a trailing "/"), backslashes and control characters.
bool IsSafeResourceName(std::string_view name);

}  // namespace eng
