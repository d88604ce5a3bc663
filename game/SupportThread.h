#pragma once
// The support thread file "/messages.json": the messages between the player and the game's staff,
// oldest first, in "data"; milestone marks in "congrats".
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace support_thread {

inline constexpr const char* kFile = "/messages.json";
inline constexpr const char* kRateMarker = "/**RATE**/";  // a message shown as the rate button

bool Exists(eng::Engine& e);
// The thread; nullopt when there is no file or it cannot be read (the menu sets such a file aside
// at its start, SetAsideIfDamaged).
std::optional<nlohmann::ordered_json> Load(eng::Engine& e);
bool Save(eng::Engine& e, const nlohmann::ordered_json& thread);
// A file that cannot be read is moved aside (nothing the player had is destroyed) and a new, empty
// thread saved in its place; true when that happened.
bool SetAsideIfDamaged(eng::Engine& e);

// The thread's messages, made an array when the document holds something else there.
nlohmann::ordered_json& Messages(nlohmann::ordered_json& thread);

}  // namespace support_thread
