#pragma once
// Writing a build's level files and its level structure document.
#include <filesystem>
#include <string>

#include "tools/levelgen/level_plan.h"

namespace levelgen {

// The level file text: the layout document, one floor's positions per line.
std::string LevelFileText(const Shape& shape);

// {"count": levels, "ids": [file of level 1, file of level 2, ...]}
std::string StructureText(const LevelRun& run);

// Writes level_<file>.json for every level and level_structure.json into `folder` (made if missing), and
// removes level files there that the run no longer has. False, with the reason in *error, on any failure.
bool WriteLevels(const LevelRun& run, const std::filesystem::path& folder, std::string* error);

}  // namespace levelgen
