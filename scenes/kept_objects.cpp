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
  // Only the headers are read here, and a copy that destroys itself at once costs next to nothing. The
  // tracks are streamed as they play: decoding a whole one would hold up the first frame.
  for (const std::string& path : ReadPlaylist(kPlaylist)) {
    if (auto clip = ReadClip(path)) {
      clip->streamed = true;
      player->musics.push_back(std::move(clip));
    }
  }
}

PluginAddresses KeptObjectAddresses() { return {kBridgeObject, kAdsObject}; }

}  // namespace scenes
