#pragma once
// Sound files made on the spot for the loading tests: WAV files with chosen headers, and damaged
// copies of the shipped files, in a scratch folder removed afterwards.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/audio/asset_path.h"

namespace eng::test {

struct WavSpec {
  uint16_t coding = 1;  // PCM
  uint16_t channels = 1;
  uint32_t rate = 44100;
  uint16_t bits = 16;
  uint32_t frames = 4410;
  int64_t declaredDataBytes = -1;  // what the data chunk claims; -1: what it holds
  bool withData = true;
};

inline std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

inline std::string WavBytes(const WavSpec& w) {
  const uint32_t block = w.channels * w.bits / 8;
  const std::string samples(static_cast<size_t>(w.frames) * block, '\0');
  std::string fmt = "fmt " + Le(16, 4) + Le(w.coding, 2) + Le(w.channels, 2) + Le(w.rate, 4) + Le(w.rate * block, 4) +
                    Le(block, 2) + Le(w.bits, 2);
  std::string body = "WAVE" + fmt;
  if (w.withData) {
    const uint32_t declared = w.declaredDataBytes < 0 ? static_cast<uint32_t>(samples.size())
                                                      : static_cast<uint32_t>(w.declaredDataBytes);
    body += "data" + Le(declared, 4) + samples;
  }
  return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("tesselane-audio-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

inline std::string Shipped(const std::string& relative) { return AudioAssetPath(relative); }

// Files no device may accept: each must come back as no clip, never as a crash or a bogus length.
struct BrokenFile {
  const char* what;
  std::string bytes;
};

inline std::vector<BrokenFile> BrokenFiles() {
  const std::string ogg = FileBytes(Shipped("music/morning_tea.ogg"));
  const std::string wav = FileBytes(Shipped("sounds/pick.wav"));
  std::string badCrc = ogg;
  badCrc[40] ^= 0x55;  // inside the first page (58 bytes), whose checksum then fails
  WavSpec noChannels;
  noChannels.channels = 0;
  WavSpec oddBits;
  oddBits.bits = 12;
  WavSpec noData;
  noData.withData = false;
  WavSpec empty;
  empty.frames = 0;
  WavSpec adpcmWithoutCount;
  adpcmWithoutCount.coding = 0x11;
  adpcmWithoutCount.bits = 4;
  return {
      {"empty file", ""},
      {"text", "these are not the sounds you are looking for\n"},
      {"WAV header cut short", wav.substr(0, 30)},
      {"WAV without a data chunk", WavBytes(noData)},
      {"WAV with no channels", WavBytes(noChannels)},
      {"WAV with 12-bit samples", WavBytes(oddBits)},
      {"WAV with no samples", WavBytes(empty)},
      {"ADPCM WAV without a sample count", WavBytes(adpcmWithoutCount)},
      {"Ogg magic then rubbish", "OggS" + std::string(200, '\x7f')},
      {"Ogg cut before its first whole sound page", ogg.substr(0, 5000)},
      {"Ogg with a damaged first page", badCrc},
  };
}

}  // namespace eng::test
