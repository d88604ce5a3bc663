#pragma once
// Whole-file reads and crash-safe writes for tesselane-doc.
#include <cstddef>
#include <string>

#include "platform/doc/stored_document.h"

namespace doc_tool {

// JSON text input is held to the game's own limit for a stored document, so that what this tool writes the game
// reads, and the other way round.
inline constexpr std::size_t kMaxInputBytes = doc::kMaxStoredRootBytes;

struct ReadResult {
  std::string bytes;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads a whole file, or standard input for "-".
ReadResult ReadInput(const std::string& path);

// Reads the stored document at the start of a file, or of standard input for "-", the way the game does: the
// root node only, however long the tail after it. An error message (empty on success) for a file that cannot
// be read; a document that cannot be decoded gives a result with its error.
std::string ReadStoredInput(const std::string& path, doc::DecodeResult* result);

// Writes to a new temporary file beside `path`, flushes it to disk and renames it over `path`, so that a crash
// leaves either the old file or the new one. Returns an error message, empty on success.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace doc_tool
