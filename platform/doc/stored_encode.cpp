/*
 * Turns a document tree into the byte form that StoredReader reads. Node walks the containers and
 * hands each leaf's text to Value, which lets ClassifyValueText pick the tag and then writes the
 * matching body. Everything is appended to one string owned by EncodeStored, which empties it on
 * an error so that no partial document gets out.
 */
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/doc/lenient.h"
#include "platform/doc/stored_document.h"
#include "platform/doc/stored_format.h"
#include "platform/doc/stored_tag.h"

namespace doc {
namespace {

class StoredWriter {
 public:
  explicit StoredWriter(std::string& out) : out_(out) {}

  // Returns an error message, empty on success.
  std::string Node(const ordered_json& node, int depth) {
    if (node.is_array() || node.is_object()) {
      if (depth >= kMaxNesting) {
        return "Cannot encode the document: it is nested deeper than " + std::to_string(kMaxNesting) + " levels.";
      }
      // The count is stored as an int32; a larger one would be read back as negative or as a wrong
      // count.
      if (node.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return "Cannot encode the document: a container holds more than 2147483647 entries.";
      }
      Byte(node.is_array() ? Tag::kArray : Tag::kObject);
      Uint32(static_cast<std::uint32_t>(node.size()));
      for (auto it = node.begin(); it != node.end(); ++it) {
        // The key goes before its node and has no tag. Array iterators have no key, and asking for
        // one throws.
        if (node.is_object()) String(it.key());
        if (auto error = Node(*it, depth + 1); !error.empty()) return error;
      }
      return {};
    }
    if (node.is_string()) {
      Value(node.get_ref<const std::string&>());
    } else {
      Value(Text(node));
    }
    return {};
  }

 private:
  void Value(std::string_view text) {
    const TaggedValue value = ClassifyValueText(text);
    Byte(value.tag);
    switch (value.tag) {
      case Tag::kInt32:
        Uint32(static_cast<std::uint32_t>(value.int32));
        break;
      case Tag::kFloat:
        Uint32(std::bit_cast<std::uint32_t>(value.single));
        break;
      case Tag::kDouble: {
        const auto bits = std::bit_cast<std::uint64_t>(value.real);
        Uint32(static_cast<std::uint32_t>(bits));
        Uint32(static_cast<std::uint32_t>(bits >> 32));
        break;
      }
      case Tag::kBoolean:
        out_.push_back(value.boolean ? '\1' : '\0');
        break;
      default:
        // Only text arrives here, as ClassifyValueText does not return the container tags.
        String(text);
        break;
    }
  }

  void Byte(Tag tag) { out_.push_back(static_cast<char>(tag)); }

  void Uint32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<char>((value >> shift) & 0xFF));
  }

  void String(std::string_view bytes) {
    std::uint64_t length = bytes.size();
    // Each byte but the last carries 7 bits and a set high bit. A length of 300 is written as 0xAC
    // 0x02, and an empty text as a single zero byte.
    while (length >= 0x80) {
      out_.push_back(static_cast<char>((length & 0x7F) | 0x80));
      length >>= 7;
    }
    out_.push_back(static_cast<char>(length));
    out_.append(bytes);
  }

  std::string& out_;
};

}  // namespace

EncodeResult EncodeStored(const ordered_json& document) {
  EncodeResult result;
  result.error = StoredWriter(result.bytes).Node(document, 0);
  if (!result.ok()) result.bytes.clear();
  return result;
}

}  // namespace doc
