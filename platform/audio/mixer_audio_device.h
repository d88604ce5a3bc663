#pragma once
// The audio device of a window build: SDL_mixer at 44100 Hz stereo. A clip is decoded whole into a
// chunk and played on a mixer channel, one source on one channel at a time; a streamed clip (a music
// track) plays on the mixer's one music stream, decoded as it goes. Pausing, resuming, looping and
// time() behave alike for both.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/playhead.h"
#include "platform/core/engine.h"

namespace eng {

class MixerAudioDevice : public AudioDevice, public EngineSystem {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kFirstChannels = 32;  // grown when they are all busy, up to kMaxChannels
  static constexpr int kMaxChannels = 256;

  // Opens SDL's audio and the mixer, becomes the engine's audio device and joins its frame. Null,
  // with the reason in *error, when the machine has no usable sound device or the mixer is
  // already open (it is one per process).
  static std::unique_ptr<MixerAudioDevice> Open(Engine& engine, std::string* error = nullptr);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // Decodes the whole file (WAV or Ogg Vorbis); the length is that of the decoded sound.
  std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;
  // The source whose streamed clip holds the music stream (playing, paused or just ended), or null.
  // A streamed clip started by another source takes the stream over: the first one stops.
  const AudioSource* streamingSource() const { return stream_.source; }

  void Play(AudioSource& s) override;
  void Pause(AudioSource& s) override;
  void UnPause(AudioSource& s) override;
  void Stop(AudioSource& s) override;
  bool IsPlaying(const AudioSource& s) const override;
  float Time(const AudioSource& s) const override;
  void Forget(AudioSource& s) override;

  // Volume and mute changes reach the playing channels; finished channels let their clips go.
  void OnLateUpdate(Engine&) override;
  // While the game is paused every playing channel is held, and only those go on afterwards.
  void OnPauseChanged(Engine&, bool paused) override;

  int frequency() const { return frequency_; }
  int outputChannels() const { return outputChannels_; }
  int mixingChannels() const { return static_cast<int>(voices_.size()); }

 private:
  MixerAudioDevice(Engine& engine, int frequency, int format, int outputChannels);
  // Makes sure the clip holds a chunk of this device, decoding its file if it came from elsewhere.
  bool Decode(AudioClip& clip);
  int ChannelOf(const AudioSource& s) const;  // the channel s is playing or paused on, or -1
  int FreeChannel();
  void PlayChunk(AudioSource& s);
  void PlayStream(AudioSource& s);
  bool Streams(const AudioSource& s) const { return stream_.source == &s; }
  void StopStream();
  void StopChannel(AudioSource& s);
  double now() const;

  struct Voice {
    const AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> clip;
    Playhead head;
    int volume = -1;
    bool heldByPause = false;
  };
  struct Stream {
    const AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<void> music;  // the opened file, read by the mixer as it plays
    Playhead head;
    int volume = -1;
    bool heldByPause = false;
  };
  Engine& engine_;
  std::vector<Voice> voices_;  // by mixer channel
  Stream stream_;
  int frequency_;
  int outputChannels_;
  int bytesPerFrame_;
  std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
};

}  // namespace eng
