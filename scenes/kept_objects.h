#pragma once
// The three objects that live once per process: the ads facade, the native services bridge and the
// music player. Every scene brings a copy; the first scene's become the instances and are kept
// across loads, and a later scene's copy destroys itself at once.
#include "platform/core/engine.h"
#include "platform/native/plugin_callbacks.h"

namespace scenes {

inline constexpr const char* kAdsObject = "AdManager";
inline constexpr const char* kBridgeObject = "QuorelManager";
inline constexpr const char* kMusicObject = "MusicManager";
inline constexpr const char* kMusicTag = "Music";
// The playlist file of the shipped music, under the asset folder.
inline constexpr const char* kPlaylist = "music/playlist.txt";

void PlaceKeptObjects(eng::Engine& e, bool portrait);

// Where the native services plugin sends its callbacks: the objects above, by name.
eng::PluginAddresses KeptObjectAddresses();

}  // namespace scenes
