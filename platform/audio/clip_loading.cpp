// Clips read from files: the header-only form every device can keep time with.
#include <filesystem>

#include "platform/audio/asset_path.h"
#include "platform/audio/audio.h"
#include "platform/audio/clip_file.h"
#include "platform/core/engine.h"

namespace eng {

std::shared_ptr<AudioClip> ReadClip(const std::string& path) {
  const std::string full = AudioAssetPath(path);
  const auto info = ReadClipFileInfo(full);
  // A WAV with an empty data chunk has readable headers but lasts 0 s; it is refused here, so a
  // returned clip has a positive length.
  if (!info || info->seconds() <= 0 || info->seconds() > kMaxClipSeconds) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::filesystem::path(full).stem().string();
  clip->length = static_cast<float>(info->seconds());
  clip->path = full;
  return clip;
}

std::shared_ptr<AudioClip> AudioDevice::LoadClip(const std::string& path) { return ReadClip(path); }

void AudioDevice::Record(const AudioSource& s, double time) {
  if (!s.clip) return;
  if (log_.size() >= kLogLimit) {
    // At 10000 entries the oldest 5000 go and dropped_ grows by 5000: the first time, log()[0]
    // becomes start number 5000, and the numbering holds.
    log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kLogLimit / 2));
    dropped_ += kLogLimit / 2;
  }
  // Names are copied, so an entry stays readable after its source and clip are gone.
  log_.push_back({s.clip->name, s.gameObject() ? s.gameObject()->name : std::string(), time, s.loop, s.mute});
}

std::shared_ptr<AudioClip> LoadClip(Engine& engine, const std::string& path) {
  if (auto* device = engine.service<AudioDevice>()) return device->LoadClip(path);
  return ReadClip(path);
}

}  // namespace eng
