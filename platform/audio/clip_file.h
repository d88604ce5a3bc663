#pragma once
// What a sound file holds, read from its headers alone: enough to know a clip's length without
// decoding it (the silent device) and to refuse a damaged or oversized file before decoding it.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

enum class ClipFormat { Wav, OggVorbis };

struct ClipFileInfo {
  ClipFormat format = ClipFormat::Wav;
  int sampleRate = 0;
  int channels = 0;
  uint64_t frames = 0;  // samples per channel
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
};

// Files larger than this are not sound files the game ships; they are refused unread.
inline constexpr uint64_t kMaxClipFileBytes = 64ull << 20;
// Nor are clips longer than this: a music track runs a few minutes, and decoding is bounded by it.
inline constexpr double kMaxClipSeconds = 20 * 60;

// nullopt when the file is missing, too large, neither WAV (PCM, float, A-law, mu-law, or ADPCM
// with its sample count) nor Ogg Vorbis, or damaged in its headers. A WAV whose data is cut
// short counts the samples that are there, as the decoder plays them.
std::optional<ClipFileInfo> ReadClipFileInfo(const std::string& path);

}  // namespace eng
