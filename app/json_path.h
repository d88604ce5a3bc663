#pragma once
// Paths into a dumped document for `expect`: "controller.tiles_left", "tiles[3][4]", "tiles.length",
// "$.LevelSelection.level".
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

std::optional<nlohmann::ordered_json> ResolvePath(const nlohmann::ordered_json& root, const std::string& path);
// Numbers compare by value (3 equals 3.0; floats within a small tolerance), everything else exactly.
// A text matches the expected words whether they are quoted or not; a number never matches a text.
bool ValuesMatch(const nlohmann::ordered_json& actual, const std::string& expected);

}  // namespace app
