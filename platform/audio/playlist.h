#pragma once
// The music folder's playlist file: one track file name a line, in playing order; blank lines
// and lines starting with '#' are skipped.
#include <string>
#include <vector>

namespace eng {

inline constexpr size_t kMaxPlaylistTracks = 64;

// Full paths of the tracks, beside the playlist (a relative playlist path is under the asset
// folder). Empty when the file is missing or larger than a playlist can be. A line that is not a
// plain file name (a folder part, "..", a control character) is skipped, so a playlist cannot
// point outside its folder; past kMaxPlaylistTracks names the rest are ignored.
std::vector<std::string> ReadPlaylist(const std::string& path);

}  // namespace eng
