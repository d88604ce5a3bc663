#pragma once
// The background music: one playlist that runs through every scene. One per process, kept across
// scene loads, found by the tag "Music".
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/core/random.h"

class MusicManager : public eng::Behaviour {
 public:
  static inline MusicManager* instance = nullptr;
  static MusicManager* Instance() { return instance; }
  static MusicManager* Find(eng::Engine& e);

  std::vector<std::shared_ptr<eng::AudioClip>> musics;
  int current_clip = -1;

  void Awake() override;
  void OnDestroy() override;
  // Starts the next clip unless sound is off or music is already playing.
  void PlayNextSong();
  void Pause();

 private:
  eng::Routine PlayNextAfter(float seconds);
  eng::AudioSource* source() const;
  // The first track's draw has a source of its own: the deals of a seeded run then come out the same
  // whether or not the process holds music, and whichever scene it started in.
  eng::RandomSource random_;
};
