#pragma once
// Setting a damaged file aside: it is renamed, never deleted, so nothing the player had is lost.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace store {

// ".corrupt-YYYYMMDDTHHMMSS" for the given moment, in universal time.
std::string CorruptSuffix(std::chrono::system_clock::time_point when);

// Renames `file` to `file` + CorruptSuffix(when) (with "-2", "-3", ... added when that name is taken, so an
// earlier copy is never replaced) and flushes the folder. Returns the new path, or nullopt with *error set.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file,
                                                   std::chrono::system_clock::time_point when,
                                                   std::string* error);

// Flushes a folder's entries (a rename or a new file) to disk. False when the folder cannot be synced.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace store
