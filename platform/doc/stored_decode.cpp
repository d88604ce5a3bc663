/*
 * Rebuilds a document tree from stored bytes by recursive descent. Node reads a tag and then
 * either a leaf body or, through Array and Object, the child nodes, which come back to Node one
 * level deeper. All of them share one cursor that only moves forward over a view of the caller's
 * bytes. The first failure records its message and passes false up through every level, and
 * DecodeStored then replaces the half-built tree with null.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "platform/doc/decimal_text.h"
#include "platform/doc/stored_document.h"
#include "platform/doc/stored_format.h"

namespace doc {
namespace {

constexpr std::string_view kErrorPrefix = "Error deserializing JSON. ";
// An element needs just one byte to pass the count check but takes a whole ordered_json in memory.
// A claimed count of 1000000 therefore reserves 1024 places, and the array grows further only as
// elements are really read.
constexpr std::size_t kMaxReservedElements = 1024;

// Reads one node at a time. Every count and length is checked against the bytes left before anything is read or
// stored for it, so the memory used stays proportional to the file.
class StoredReader {
 public:
  explicit StoredReader(std::string_view bytes) : in_(bytes) {}

  // depth is the number of containers around this node, 0 for the root. When this returns false,
  // out may hold part of a container and must not be used.
  bool Node(ordered_json& out, int depth) {
    std::uint8_t tag = 0;
    if (!Byte(tag)) return false;
    switch (static_cast<Tag>(tag)) {
      case Tag::kArray:
        return Array(out, depth);
      case Tag::kObject:
        return Object(out, depth);
      case Tag::kText: {
        std::string_view text;
        if (!String(text, "Text")) return false;
        out = std::string(text);
        return true;
      }
      case Tag::kInt32: {
        std::uint32_t bits = 0;
        if (!Uint32(bits)) return false;
        // The cast reads the bits as two's complement, so 0xFFFFFFFE becomes -2.
        out = DecimalText(static_cast<std::int32_t>(bits));
        return true;
      }
      case Tag::kFloat: {
        std::uint32_t bits = 0;
        if (!Uint32(bits)) return false;
        out = PlainDecimalText(std::bit_cast<float>(bits));
        return true;
      }
      case Tag::kDouble: {
        std::uint32_t low = 0, high = 0;
        if (!Uint32(low) || !Uint32(high)) return false;
        // The low half is stored first. For 1.0, whose bits are 0x3FF0000000000000, low is 0 and
        // high is 0x3FF00000.
        out = PlainDecimalText(std::bit_cast<double>(static_cast<std::uint64_t>(high) << 32 | low));
        return true;
      }
      case Tag::kBoolean: {
        std::uint8_t flag = 0;
        if (!Byte(flag)) return false;
        out = flag != 0 ? "true" : "false";
        return true;
      }
    }
    // Every known tag has returned by now. truncated_ stays false here, because more bytes cannot
    // make an unknown tag valid, and so DecodeStoredRoot stops reading.
    error_ = std::string(kErrorPrefix) + "Unknown tag: " + std::to_string(tag);
    return false;
  }

  const std::string& error() const { return error_; }
  bool truncated() const { return truncated_; }

 private:
  bool Array(ordered_json& out, int depth) {
    std::size_t count = 0;
    // Each element takes at least its tag byte.
    if (!Nesting(depth) || !Count(count, 1, "Array element")) return false;
    out = ordered_json::array();
    // The count is only a claim until the elements are read; reserve a bounded part of it.
    out.get_ref<ordered_json::array_t&>().reserve(std::min<std::size_t>(count, kMaxReservedElements));
    for (std::size_t i = 0; i < count; ++i) {
      ordered_json element;
      if (!Node(element, depth + 1)) return false;
      out.push_back(std::move(element));
    }
    return true;
  }

  bool Object(ordered_json& out, int depth) {
    std::size_t count = 0;
    // Each member takes at least a one-byte key length and a tag byte.
    if (!Nesting(depth) || !Count(count, 2, "Object member")) return false;
    out = ordered_json::object();
    // Members go straight into the ordered map's storage: its own insert searches every key, which would make a
    // large hostile object quadratic. Keys seen are indexed here instead; a repeated key keeps its first place
    // and takes the later value.
    auto& members = static_cast<ordered_json::object_t::Container&>(out.get_ref<ordered_json::object_t&>());
    // The keys are views into in_, not into the strings in members, so they stay valid when
    // members grows and moves its entries.
    std::unordered_map<std::string_view, std::size_t> seen;
    for (std::size_t i = 0; i < count; ++i) {
      std::string_view key;
      if (!String(key, "Key")) return false;
      ordered_json value;
      if (!Node(value, depth + 1)) return false;
      // members.size() is the place a new key is about to take, so it must be taken before the
      // append. Keys a, b, a with values 1, 2, 3 give a = 3 at place 0 and b = 2 at place 1.
      const auto [place, inserted] = seen.try_emplace(key, members.size());
      if (inserted) {
        members.emplace_back(std::string(key), std::move(value));
      } else {
        members[place->second].second = std::move(value);
      }
    }
    return true;
  }

  // Depths 0 to 255 pass, so 256 containers may be nested and the next one is refused. Call it
  // before reading the count: pos_ - 1 is the container's tag byte only until then.
  bool Nesting(int depth) {
    if (depth < kMaxNesting) return true;
    return Fail("Nesting deeper than " + std::to_string(kMaxNesting) + " levels at byte " +
                std::to_string(pos_ - 1) + ".");
  }

  bool Count(std::size_t& count, std::size_t min_bytes_each, const char* what) {
    const std::size_t at = pos_;
    std::uint32_t bits = 0;
    if (!Uint32(bits)) return false;
    const auto signed_count = static_cast<std::int32_t>(bits);
    if (signed_count < 0) {
      return Fail(std::string(what) + " count " + std::to_string(signed_count) + " at byte " + std::to_string(at) +
                  " is negative.");
    }
    count = static_cast<std::size_t>(signed_count);
    // Left() is taken after the count itself was read. The division rounds down to whole entries:
    // with 7 bytes left and 2 bytes for each member, a count of 3 passes and 4 is refused.
    if (count > Left() / min_bytes_each) {
      truncated_ = true;
      return Fail(std::string(what) + " count " + std::to_string(count) + " at byte " + std::to_string(at) +
                  " is more than the " + std::to_string(Left()) + " bytes left can hold.");
    }
    return true;
  }

  bool String(std::string_view& out, const char* what) {
    const std::size_t at = pos_;
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
      // This test comes before the next byte is read, so a fifth byte that still has its high bit
      // set is reported as a prefix too long, not as missing data.
      if (group == kMaxLengthPrefixBytes) {
        return Fail(std::string(what) + " length prefix at byte " + std::to_string(at) + " is longer than " +
                    std::to_string(kMaxLengthPrefixBytes) + " bytes.");
      }
      std::uint8_t byte = 0;
      if (!Byte(byte)) return false;
      // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five groups can carry 35 bits, which is why
      // length is 64 bits wide and is compared with Left() before it is narrowed.
      length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * group);
      if ((byte & 0x80) == 0) break;
    }
    if (length > Left()) {
      truncated_ = true;
      return Fail(std::string(what) + " length " + std::to_string(length) + " at byte " + std::to_string(at) +
                  " is more than the " + std::to_string(Left()) + " bytes left.");
    }
    // The result points into the input and is not a copy. Callers make a std::string of what they
    // keep in the tree.
    out = in_.substr(pos_, static_cast<std::size_t>(length));
    pos_ += static_cast<std::size_t>(length);
    return true;
  }

  bool Byte(std::uint8_t& out) {
    if (Left() < 1) return Truncated();
    out = static_cast<std::uint8_t>(in_[pos_++]);
    return true;
  }

  bool Uint32(std::uint32_t& out) {
    if (Left() < 4) return Truncated();
    out = 0;
    // Going through uint8_t matters where char is signed: a byte 0xFF would otherwise widen to
    // 0xFFFFFFFF and overwrite the higher bytes.
    for (int i = 0; i < 4; ++i) out |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(in_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return true;
  }

  bool Truncated() {
    truncated_ = true;
    return Fail("Unexpected end of data at byte " + std::to_string(in_.size()) + ".");
  }

  bool Fail(std::string reason) {
    error_ = std::string(kErrorPrefix) + reason;
    return false;
  }

  // Cannot wrap below zero, because each advance of pos_ follows a check that enough bytes are
  // left.
  std::size_t Left() const { return in_.size() - pos_; }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::string error_;
  bool truncated_ = false;  // more bytes could have completed the node
};

}  // namespace

DecodeResult DecodeStored(std::string_view bytes) {
  DecodeResult result;
  StoredReader reader(bytes);
  if (!reader.Node(result.value, 0)) {
    result.value = nullptr;
    result.error = reader.error();
    result.truncated = reader.truncated();
  }
  return result;
}

}  // namespace doc
