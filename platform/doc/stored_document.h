#pragma once
// Encoding and decoding of stored documents (see stored_format.h for the bytes).
//
// Writing: every value is stored by its text (lenient.h Text()): a JSON number 2000 is stored like the text
// "2000" (int32 tag), true like "true" (boolean tag), and null like the empty text (text tag). Values are tagged
// by stored_tag.h. Documents nested deeper than kMaxNesting, or with more than 2^31 - 1 elements in one
// container, are refused.
//
// Reading: exactly one root node is read and any bytes after it are ignored, because a file written over a
// longer older one keeps the old tail. Every value comes back as a JSON string: numbers as their decimal text,
// booleans as "true" or "false" (any non-zero byte reads as true). Texts are taken as bytes; invalid UTF-8 is
// kept as it is. An object holding one key twice keeps the key's first place and its last value.
// A malformed file (unknown tag, truncated data, a count or length larger than the bytes left, a negative count,
// a length prefix longer than 5 bytes, nesting deeper than kMaxNesting) is refused with an error message that
// starts with "Error deserializing JSON. " and a null value; nothing is thrown.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace doc {

using nlohmann::ordered_json;

struct EncodeResult {
  std::string bytes;
  std::string error;
  bool ok() const { return error.empty(); }
};

struct DecodeResult {
  ordered_json value;
  std::string error;
  bool truncated = false;   // the bytes ended before the root node did
  bool readFailed = false;  // DecodeStoredRoot only: the source could not be read
  bool ok() const { return error.empty(); }
};

EncodeResult EncodeStored(const ordered_json& document);
DecodeResult DecodeStored(std::string_view bytes);

// The most bytes the root node of a stored document may take, for the game and tesselane-doc alike. A document
// of the game is a few kilobytes; a larger root is damage or tampering and is refused. The bytes after the root
// do not count: they are never read.
inline constexpr std::size_t kMaxStoredRootBytes = 64u << 20;

// Gives up to `count` more bytes of a file into `buffer`: the number given (0 at its end), or nullopt when the
// file cannot be read.
using ReadMore = std::function<std::optional<std::size_t>(char* buffer, std::size_t count)>;

// Reads the root node from the start of a file, taking more of the file only while the root goes on, so that a
// small document with a huge tail costs what the document costs. A root that does not end within
// kMaxStoredRootBytes is refused like a damaged one.
DecodeResult DecodeStoredRoot(const ReadMore& read);

}  // namespace doc
