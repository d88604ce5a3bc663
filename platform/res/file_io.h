#pragma once
// Whole-file reads with a size cap, and writes that never leave half a file behind.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The file's bytes; nullopt when it cannot be read, is not a regular file or is larger than maxBytes.
std::optional<std::string> ReadFileBytes(const std::string& path, size_t maxBytes);

// Writes to a temporary file beside `path`, flushes it and renames it over `path`.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace eng
