#pragma once
// Whole-file reads and crash-safe writes for tesselane-doc.
#include <cstddef>
#include <string>

namespace doc_tool {

// Documents are small (a board is a few kilobytes); anything larger is refused rather than read into memory.
inline constexpr std::size_t kMaxInputBytes = 16u << 20;

struct ReadResult {
  std::string bytes;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads a whole file, or standard input for "-".
ReadResult ReadInput(const std::string& path);

// Writes to a new temporary file beside `path`, flushes it to disk and renames it over `path`, so that a crash
// leaves either the old file or the new one. Returns an error message, empty on success.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace doc_tool
