#pragma once
// The player data file "/player_data.json": progress, ratings, the coin balance and bought
// styles, in the stored-document encoding. Every number in it is kept as its decimal text.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace player_data {

using nlohmann::ordered_json;

inline constexpr const char* kFile = "/player_data.json";

// {"level":"1","coins":"2000","data":[]}: a new player starts on level 1 with 2000 coins.
ordered_json DefaultDocument();

bool Exists(eng::Engine& e);
// Saves the default document when there is no file yet.
void Ensure(eng::Engine& e);
// The file's document; nullopt when there is none. A file that cannot be decoded is moved aside
// (nothing the player had is destroyed), a fresh document keeping the balance the settings store
// still knows is saved in its place, the menu is told in one line, and that document is returned.
std::optional<ordered_json> Load(eng::Engine& e);
bool Save(eng::Engine& e, const ordered_json& doc);

// Sets key to number (as decimal text) only when absent or lower: ratings and the unlocked level.
void RaiseTo(ordered_json& obj, const std::string& key, int value);

}  // namespace player_data
