/*
 * Keeps a playlist going across scenes. Each started clip schedules PlayNextAfter, which calls
 * PlayNextSong two seconds after the clip's length. The chain ends if sound is off or music is
 * still playing at that moment, until PlayNextSong is called again.
 */
#include "game/MusicManager.h"

#include "game/GameServices.h"
#include "game/SettingsKeys.h"

using namespace eng;

MusicManager* MusicManager::Find(Engine& e) {
  GameObject* o = e.FindWithTag("Music");
  return o ? o->GetComponent<MusicManager>() : nullptr;
}

AudioSource* MusicManager::source() const { return gameObject()->GetComponent<AudioSource>(); }

void MusicManager::Awake() {
  if (instance && instance != this) {
    engine().Destroy(gameObject());
    return;
  }
  instance = this;
  if (auto seed = engine().random().seed()) random_.Seed(*seed ^ 0x6d75736963ull);  // "music"
  // PlayNextSong steps on before playing: with three clips, a draw of 1 starts clip 2 and a draw
  // of 2 wraps to 0.
  current_clip = musics.empty() ? -1 : random_.Range(0, static_cast<int>(musics.size()));
  engine().DontDestroyOnLoad(gameObject());
  PlayNextSong();
}

void MusicManager::OnDestroy() {
  // A duplicate destroyed in Awake must not clear the pointer to the surviving manager.
  if (instance == this) instance = nullptr;
}

void MusicManager::PlayNextSong() {
  AudioSource* s = source();
  if (!s || musics.empty()) return;
  auto& prefs = Prefs(engine());
  if (!setting::Get(prefs, setting::sound) || s->isPlaying()) return;
  if (++current_clip >= static_cast<int>(musics.size())) current_clip = 0;
  s->clip = musics[current_clip];
  s->Play();
  StopCoroutine("PlayNextAfter");
  StartCoroutine(PlayNextAfter(s->clip ? s->clip->length + 2 : 2), "PlayNextAfter");
}

void MusicManager::Pause() {
  if (AudioSource* s = source()) s->Pause();
}

Routine MusicManager::PlayNextAfter(float seconds) {
  co_await WaitSeconds(seconds);
  PlayNextSong();
}
