/*
 * Decodes the root from a growing first part of the source. Each round fills the buffer to the
 * wanted size, decodes it again from byte 0, and goes on only if the failure was truncation and
 * the source has more.
 */
#include <algorithm>

#include "platform/doc/stored_document.h"

namespace doc {
namespace {

// Most documents end within the first part; a larger root is read in parts eight times larger each.
constexpr std::size_t kFirstPart = 64u << 10;

}  // namespace

DecodeResult DecodeStoredRoot(const ReadMore& read) {
  std::string bytes;
  bool ended = false;
  // The sizes run 64 KiB, 512 KiB, 4 MiB, 32 MiB and then 64 MiB, where the limit cuts the last
  // step.
  for (std::size_t want = kFirstPart;; want = std::min(want * 8, kMaxStoredRootBytes)) {
    while (!ended && bytes.size() < want) {
      const std::size_t had = bytes.size();
      bytes.resize(want);
      const std::optional<std::size_t> got = read(bytes.data() + had, want - had);
      if (!got) {
        DecodeResult failed;
        failed.value = nullptr;
        failed.error = "the file could not be read";
        failed.readFailed = true;
        return failed;
      }
      // Cuts off the zero fill that was not overwritten, which would otherwise be decoded as data.
      // A short read is not the end; only a read of 0 bytes is.
      bytes.resize(had + std::min(*got, want - had));
      ended = *got == 0;
    }
    DecodeResult result = DecodeStored(bytes);
    if (result.ok() || !result.truncated || ended) return result;
    if (bytes.size() >= kMaxStoredRootBytes) {
      result.error = "Error deserializing JSON. The document is larger than " +
                     std::to_string(kMaxStoredRootBytes >> 20) + " MiB.";
      result.truncated = false;
      return result;
    }
  }
}

}  // namespace doc
