#pragma once
// The support thread file "/messages.json": the messages between the player and the game's staff.
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace support_thread {

inline constexpr const char* kFile = "/messages.json";

bool Exists(eng::Engine& e);
// nullopt when there is no file; an unreadable file is moved aside and read as an empty thread.
std::optional<nlohmann::ordered_json> Load(eng::Engine& e);
bool Save(eng::Engine& e, const nlohmann::ordered_json& thread);

}  // namespace support_thread
