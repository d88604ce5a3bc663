#include "scenes/kept_objects.h"

#include "game/AdManager.h"
#include "game/MusicManager.h"
#include "game/QuorelManager.h"
#include "platform/audio/playlist.h"
#include "scenes/consent_screen.h"

using namespace eng;

namespace scenes {

void PlaceKeptObjects(Engine& e, bool portrait) {
  e.CreateObject(kAdsObject)->AddComponent<AdManager>();

  auto* bridge = e.CreateObject(kBridgeObject)->AddComponent<QuorelManager>();
  bridge->GDPRcanvasTemplate = ConsentScreenTemplate(portrait);

  GameObject* music = e.CreateObject(kMusicObject);
  music->tag = kMusicTag;
  music->AddComponent<AudioSource>();
  auto* player = music->AddComponent<MusicManager>();
  // Only the headers are read here: a track is decoded when it is first played, and a copy that
  // destroys itself at once costs next to nothing.
  for (const std::string& path : ReadPlaylist(kPlaylist))
    if (auto clip = ReadClip(path)) player->musics.push_back(std::move(clip));
}

PluginAddresses KeptObjectAddresses() { return {kBridgeObject, kAdsObject}; }

}  // namespace scenes
