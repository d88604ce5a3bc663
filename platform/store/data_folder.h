#pragma once
// The app's persistent data folder: whole files read and written by name.
//
// Names are given the way the game writes them, with a leading slash: "/player_data.json",
// "/mymahjong_3.json", "/thumbnail_3.png". A name is one file directly inside the folder; anything else
// ("../x", "/a/b", "/..", a backslash, a NUL byte) is refused, so no name reaches outside the folder.
//
// Writes are atomic: the bytes go to a temporary file in the same folder (".NAME.tmp-XXXXXX", locked by the
// writer while it exists), are synced, renamed over the old file and the folder is synced, so a crash leaves
// either the old file or the new one, never half of one. A temporary file a killed writer left behind is
// removed by RemoveStaleTemporaries.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/doc/stored_document.h"

namespace store {

class DataFolder {
 public:
  // Files larger than this are not read: a data file of the game is a few kilobytes, and a huge one is
  // damage or tampering that must not be loaded into memory whole.
  static constexpr std::size_t kMaxReadBytes = 64u << 20;

  explicit DataFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // True for "/x" where x is a single usable file name.
  static bool IsValidName(std::string_view name);
  // The file's path under the root, or nullopt for a refused name.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  // True when the name is valid and a regular file of that name exists.
  bool Exists(std::string_view name) const;
  // The file's bytes; nullopt when the name is refused, the file is missing or unreadable, or too large.
  std::optional<std::string> ReadAll(std::string_view name) const;
  // The stored document in the file: its root node, read without the bytes after it, however many there are
  // (see doc::DecodeStoredRoot). Nullopt when the name is refused or the file is missing or cannot be read; a
  // result with an error when the file holds no readable document.
  std::optional<doc::DecodeResult> ReadStored(std::string_view name) const;
  // Replaces the file atomically; creates the folder when missing. False (with *error) on any failure, in
  // which case the old file, if any, is left as it was.
  bool WriteAll(std::string_view name, std::string_view bytes, std::string* error = nullptr) const;
  // Removes the temporary files of writes that never finished (the writer was killed), the ones no writer
  // holds any more; a write under way in another process is left alone. Returns how many were removed.
  int RemoveStaleTemporaries() const;
  // True for the name a write gives its temporary file: "." + the file's name + ".tmp-" + six characters.
  static bool IsTemporaryName(std::string_view fileName);
  // Renames a file that cannot be decoded to NAME.corrupt-YYYYMMDDTHHMMSS (universal time; "-2", "-3", ...
  // appended when that is taken) and returns the new name, with its leading slash. Nullopt (with *error)
  // when the name is refused, the file is missing, or the rename fails.
  std::optional<std::string> MoveAside(std::string_view name, std::string* error = nullptr,
                                       std::chrono::system_clock::time_point when =
                                           std::chrono::system_clock::now()) const;

 private:
  class OpenedFile;
  std::filesystem::path root_;
};

// Where a product keeps its data by default: $XDG_DATA_HOME/<product> when that is set to an absolute path,
// else ~/.local/share/<product> ($HOME, or the account's home folder). Product: "tesselane" or "dunmere".
// Nullopt when the product is not a single folder name or no home folder can be found.
std::optional<std::filesystem::path> DefaultDataRoot(std::string_view product);

}  // namespace store
