#include "platform/audio/clip_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace eng {
namespace {

uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const unsigned char* p) { return U16(p) | (static_cast<uint32_t>(U16(p + 2)) << 16); }
uint64_t U64(const unsigned char* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

class File {
 public:
  File(const std::string& path, uint64_t size) : in_(path, std::ios::binary), size_(size) {}
  bool ok() const { return static_cast<bool>(in_); }
  uint64_t size() const { return size_; }
  bool Read(uint64_t at, void* out, size_t n) {
    if (at > size_ || n > size_ - at) return false;
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(at));
    in_.read(static_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in_.gcount()) == n;
  }

 private:
  std::ifstream in_;
  uint64_t size_;
};

// ---------------------------------------------------------------- WAV

constexpr uint32_t kPcm = 1, kMsAdpcm = 2, kFloat = 3, kALaw = 6, kMuLaw = 7, kImaAdpcm = 0x11, kExtensible = 0xFFFE;

std::optional<ClipFileInfo> ReadWav(File& f) {
  struct Fmt {
    uint32_t coding = 0, channels = 0, rate = 0, blockAlign = 0, bits = 0;
  };
  std::optional<Fmt> fmt;
  std::optional<uint64_t> dataBytes, factFrames;
  uint64_t at = 12;
  // A handful of chunks is all a sound file has; a long run of them is not one.
  for (int chunks = 0; chunks < 64 && at + 8 <= f.size() && !(fmt && dataBytes); ++chunks) {
    unsigned char h[8];
    if (!f.Read(at, h, 8)) return std::nullopt;
    const std::string_view id(reinterpret_cast<const char*>(h), 4);
    const uint64_t size = U32(h + 4);
    const uint64_t body = at + 8;
    const uint64_t available = f.size() - body;
    if (id == "fmt ") {
      unsigned char b[40] = {};
      if (size < 16 || !f.Read(body, b, size >= 40 && available >= 40 ? 40 : 16)) return std::nullopt;
      Fmt x{U16(b), U16(b + 2), U32(b + 4), U16(b + 12), U16(b + 14)};
      if (x.coding == kExtensible) {
        if (size < 40 || available < 40) return std::nullopt;
        x.coding = U16(b + 24);  // the first two bytes of the sub-format GUID
      }
      fmt = x;
    } else if (id == "fact" && size >= 4) {
      unsigned char b[4];
      if (!f.Read(body, b, 4)) return std::nullopt;
      factFrames = U32(b);
    } else if (id == "data") {
      dataBytes = std::min(size, available);
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!fmt || !dataBytes) return std::nullopt;
  const Fmt& x = *fmt;
  if (x.channels < 1 || x.channels > 8 || x.rate < 1000 || x.rate > 384000 || x.blockAlign == 0) return std::nullopt;

  uint64_t frames = 0;
  const bool pcmLike = x.coding == kPcm || x.coding == kFloat || x.coding == kALaw || x.coding == kMuLaw;
  if (pcmLike) {
    const bool bitsOk = x.coding == kPcm    ? (x.bits == 8 || x.bits == 16 || x.bits == 24 || x.bits == 32)
                        : x.coding == kFloat ? (x.bits == 32 || x.bits == 64)
                                             : x.bits == 8;
    if (!bitsOk || x.blockAlign != x.channels * x.bits / 8) return std::nullopt;
    frames = *dataBytes / x.blockAlign;
  } else if ((x.coding == kMsAdpcm || x.coding == kImaAdpcm) && factFrames) {
    // ADPCM says how many samples it holds; no more than four-bit blocks present could carry, in
    // case the file was cut short.
    const uint64_t blocks = *dataBytes / x.blockAlign + 1;
    frames = std::min<uint64_t>(*factFrames, *dataBytes * 2 / x.channels + 2 * blocks);
  } else {
    return std::nullopt;
  }
  return ClipFileInfo{ClipFormat::Wav, static_cast<int>(x.rate), static_cast<int>(x.channels), frames};
}

// ---------------------------------------------------------------- Ogg Vorbis

constexpr size_t kPageHeader = 27;
constexpr uint64_t kNoGranule = ~0ull;

// Ogg's page checksum: CRC-32 with polynomial 0x04C11DB7, not reflected, starting from 0.
uint32_t OggCrc(uint32_t crc, const unsigned char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint32_t>(p[i]) << 24;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// A whole page at `p` (n bytes available) whose checksum holds: its length, or 0.
size_t CheckedPage(const unsigned char* p, size_t n) {
  if (n < kPageHeader || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return 0;
  const size_t segments = p[26];
  if (n < kPageHeader + segments) return 0;
  size_t length = kPageHeader + segments;
  for (size_t i = 0; i < segments; ++i) length += p[kPageHeader + i];
  if (length > n) return 0;
  std::array<unsigned char, kPageHeader> header;
  std::memcpy(header.data(), p, kPageHeader);
  std::memset(header.data() + 22, 0, 4);  // the checksum is computed with its own field zeroed
  const uint32_t crc = OggCrc(OggCrc(0, header.data(), kPageHeader), p + kPageHeader, length - kPageHeader);
  return crc == U32(p + 22) ? length : 0;
}

std::optional<ClipFileInfo> ReadOgg(File& f) {
  // The first page carries the Vorbis identification header and nothing else.
  constexpr size_t kFirst = 27 + 255 + 255;
  std::array<unsigned char, kFirst> first{};
  const size_t firstRead = static_cast<size_t>(std::min<uint64_t>(kFirst, f.size()));
  if (!f.Read(0, first.data(), firstRead)) return std::nullopt;
  const size_t firstLen = CheckedPage(first.data(), firstRead);
  if (firstLen == 0 || !(first[5] & 0x02)) return std::nullopt;  // must begin a stream
  const uint32_t serial = U32(first.data() + 14);
  const unsigned char* packet = first.data() + kPageHeader + first[26];
  const size_t packetLen = firstLen - (kPageHeader + first[26]);
  if (packetLen < 30 || packet[0] != 1 || std::memcmp(packet + 1, "vorbis", 6) != 0 || U32(packet + 7) != 0)
    return std::nullopt;
  const int channels = packet[11];
  const uint32_t rate = U32(packet + 12);
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return std::nullopt;

  // The last page of the stream holds the position of its last sample. A page is at most
  // 27 + 255 + 255·255 bytes, so the end of the file holds it whole.
  constexpr uint64_t kTail = 27 + 255 + 255 * 255;
  const uint64_t tailStart = f.size() > kTail ? f.size() - kTail : 0;
  std::string tail(static_cast<size_t>(f.size() - tailStart), '\0');
  if (!f.Read(tailStart, tail.data(), tail.size())) return std::nullopt;
  const auto* t = reinterpret_cast<const unsigned char*>(tail.data());
  for (size_t i = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; i-- > 0;) {
    if (t[i] != 'O') continue;
    const size_t len = CheckedPage(t + i, tail.size() - i);
    if (len == 0 || U32(t + i + 14) != serial) continue;
    const uint64_t granule = U64(t + i + 6);
    if (granule == kNoGranule) continue;
    if (granule == 0) return std::nullopt;  // header pages only: no sound at all
    return ClipFileInfo{ClipFormat::OggVorbis, static_cast<int>(rate), channels, granule};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ClipFileInfo> ReadClipFileInfo(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const uint64_t size = std::filesystem::file_size(path, ec);
  if (ec || size < 12 || size > kMaxClipFileBytes) return std::nullopt;
  File f(path, size);
  unsigned char magic[12];
  if (!f.ok() || !f.Read(0, magic, 12)) return std::nullopt;
  if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0) return ReadWav(f);
  if (std::memcmp(magic, "OggS", 4) == 0) return ReadOgg(f);
  return std::nullopt;
}

}  // namespace eng
