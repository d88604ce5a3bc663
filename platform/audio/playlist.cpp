/*
 * Reads a small text file into a list of track paths, dropping unusable lines one by one and
 * giving up with an empty list when the size cannot be read or is over the limit.
 */
#include "platform/audio/playlist.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/audio/asset_path.h"

namespace eng {
namespace {

constexpr uintmax_t kMaxPlaylistBytes = 16 * 1024;

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  // Unsigned, since a signed char would make the bytes of UTF-8 letters negative and so less than
  // 0x20.
  for (unsigned char ch : name)
    if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\') return false;
  return true;
}

std::string Trimmed(const std::string& line) {
  // The file is read in binary, so a CR LF ending leaves a CR here, which would otherwise fail the
  // control character test.
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> ReadPlaylist(const std::string& path) {
  const std::filesystem::path full = AudioAssetPath(path);
  std::error_code ec;
  const auto size = std::filesystem::file_size(full, ec);
  if (ec || size > kMaxPlaylistBytes) return {};
  std::ifstream in(full, std::ios::binary);
  std::vector<std::string> tracks;
  std::string line;
  while (tracks.size() < kMaxPlaylistTracks && std::getline(in, line)) {
    const std::string name = Trimmed(line);
    if (name.empty() || name.front() == '#' || !IsPlainFileName(name)) continue;
    tracks.push_back((full.parent_path() / name).string());
  }
  return tracks;
}

}  // namespace eng
