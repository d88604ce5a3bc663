#pragma once
// Clips and audio sources. A source holds a clip and plays it through the audio device the app
// provides (SDL_mixer in a window, a silent device that still keeps time in headless runs).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class Engine;

struct AudioClip {
  std::string name;
  float length = 0;            // seconds
  std::shared_ptr<void> data;  // the device's own decoded form
  std::string path;            // the file it came from, so another device can decode it again
  const void* decodedBy = nullptr;  // the device whose form `data` is (null: not decoded)
  // Played from its file as it goes instead of decoded whole first (music tracks: minutes of sound
  // that would take a long moment to decode). A device plays one such clip at a time.
  bool streamed = false;
};

class AudioSource;

// One start of a clip, as the device's log keeps it.
struct PlayedSound {
  std::string clip;    // the clip's name ("pick")
  std::string source;  // the name of the object whose source played it
  double time = 0;     // the engine's time since launch when it started
  bool loop = false;
  bool muted = false;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(AudioSource& s) = 0;
  virtual void Pause(AudioSource& s) = 0;
  virtual void UnPause(AudioSource& s) = 0;
  virtual void Stop(AudioSource& s) = 0;
  virtual bool IsPlaying(const AudioSource& s) const = 0;
  virtual float Time(const AudioSource& s) const = 0;  // seconds into the clip
  virtual void Forget(AudioSource& s) = 0;             // the source is going away

  // A clip from a WAV or Ogg Vorbis file (absolute, or relative to the asset folder); null when the
  // file is missing, damaged or too long. By default only the name and length are read (ReadClip).
  virtual std::shared_ptr<AudioClip> LoadClip(const std::string& path);

  // Every start of a clip, oldest first (what tests and the scenario runner ask about). The oldest
  // half is dropped when it reaches kLogLimit entries.
  const std::vector<PlayedSound>& log() const { return log_; }
  void ClearLog() {
    dropped_ += log_.size();
    log_.clear();
  }
  // How many starts were dropped from the front of the log so far: log()[i] is start number
  // dropped() + i since the device was made.
  size_t dropped() const { return dropped_; }
  static constexpr size_t kLogLimit = 10000;

 protected:
  void Record(const AudioSource& s, double time);

 private:
  std::vector<PlayedSound> log_;
  size_t dropped_ = 0;
};

// A clip from the engine's audio device, or the header-only form when the engine has none.
std::shared_ptr<AudioClip> LoadClip(Engine& engine, const std::string& path);
// A clip with its name and length read from the file's headers, and nothing decoded.
std::shared_ptr<AudioClip> ReadClip(const std::string& path);

class AudioSource : public Component {
 public:
  ~AudioSource() override;
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;
  float time() const;

  int channel = -1;  // the device's bookkeeping
 private:
  AudioDevice* device() const;
};

}  // namespace eng
