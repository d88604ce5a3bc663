// Damaged and hostile stored documents are refused with a message, never a crash or a huge allocation.
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/doc/stored_document.h"
#include "platform/doc/stored_format.h"
#include "tests/platform/doc/stored_bytes.h"

namespace {

using doc::ordered_json;
using doc_test::Bytes;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kPrefix = "Error deserializing JSON. ";

// A refusal must also leave value null, so no half-decoded tree reaches the caller.
void ExpectRefused(const std::string& bytes, const std::string& reason, const char* name) {
  const auto decoded = doc::DecodeStored(bytes);
  EXPECT_FALSE(decoded.ok()) << name;
  EXPECT_THAT(decoded.error, StartsWith(kPrefix)) << name;
  EXPECT_THAT(decoded.error, HasSubstr(reason)) << name;
  EXPECT_TRUE(decoded.value.is_null()) << name;
}

// The tag is reported as an unsigned byte, 255 and not -1. Unknown tags are also found inside
// containers: 1, then the count 1, 0, 0, 0, then an element with tag 9; or 2, one member, a key of
// length 1, "a", then tag 42.
TEST(StoredHostile, UnknownTagMessageIsExact) {
  struct Case {
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {Bytes({0}), "Error deserializing JSON. Unknown tag: 0"},
      {Bytes({8}), "Error deserializing JSON. Unknown tag: 8"},
      {Bytes({255, 1, 2}), "Error deserializing JSON. Unknown tag: 255"},
      {Bytes({1, 1, 0, 0, 0, 9}), "Error deserializing JSON. Unknown tag: 9"},
      {Bytes({2, 1, 0, 0, 0, 1}) + "a" + Bytes({42}), "Error deserializing JSON. Unknown tag: 42"},
  };
  for (const auto& c : cases) {
    const auto decoded = doc::DecodeStored(c.bytes);
    EXPECT_EQ(decoded.error, c.message);
  }
}

// Counts are four-byte little-endian signed numbers, so four ff bytes mean -1. A count or length
// is held against the bytes left, so a huge one is refused by its number alone: ff ff ff 7f asks
// for 2147483647 elements with 2 bytes remaining.
TEST(StoredHostile, MalformedCountsAndLengths) {
  ExpectRefused("", "Unexpected end of data", "empty file");
  ExpectRefused(Bytes({1, 0xff, 0xff, 0xff, 0xff}), "negative", "negative array count");
  ExpectRefused(Bytes({2, 0, 0, 0, 0x80}), "negative", "negative member count");
  ExpectRefused(Bytes({1, 0xff, 0xff, 0xff, 0x7f, 3, 0}), "more than the 2 bytes left", "huge array count");
  ExpectRefused(Bytes({2, 0xff, 0xff, 0xff, 0x7f}), "more than the 0 bytes left", "huge member count");
  // Two members need at least four bytes: a key length and a tag each.
  ExpectRefused(Bytes({2, 2, 0, 0, 0, 0, 3, 0}), "more than the 3 bytes left", "member count over the bytes left");
  // Seven bits per byte, lowest first: the five bytes make 4294967295, the largest unsigned 32-bit
  // length.
  ExpectRefused(Bytes({3, 0xff, 0xff, 0xff, 0xff, 0x0f, 'a'}), "more than the 1 bytes left", "huge text length");
  ExpectRefused(Bytes({3, 5}) + "abc", "more than the 3 bytes left", "text cut short");
  ExpectRefused(Bytes({3, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00}), "longer than 5 bytes", "six-byte length prefix");
  ExpectRefused(Bytes({2, 1, 0, 0, 0, 0x81, 0x81, 0x81, 0x81, 0x81, 0x01}), "Key length prefix",
                "six-byte key length prefix");
  ExpectRefused(Bytes({4, 1, 2, 3}), "Unexpected end of data", "int32 cut short");
  ExpectRefused(Bytes({5, 1, 2, 3, 4, 5, 6, 7}), "Unexpected end of data", "double cut short");
  ExpectRefused(Bytes({6}), "Unexpected end of data", "boolean cut short");
}

// Each level is an array of one element, tag 1 and count 1, around an empty text. Containers carry
// a count and no end mark, so nothing follows the innermost value.
std::string NestedArrays(int levels) {
  std::string bytes;
  for (int i = 0; i < levels; ++i) bytes += Bytes({1, 1, 0, 0, 0});
  return bytes + Bytes({3, 0});
}

ordered_json NestedArraysInMemory(int levels) {
  ordered_json node = "";
  for (int i = 0; i < levels; ++i) {
    ordered_json outer = ordered_json::array();
    outer.push_back(std::move(node));
    node = std::move(outer);
  }
  return node;
}

TEST(StoredHostile, NestingIsLimitedOnBothSides) {
  // The text inside does not count as a level: 256 arrays around it pass and 257 do not.
  EXPECT_TRUE(doc::DecodeStored(NestedArrays(doc::kMaxNesting)).ok());
  ExpectRefused(NestedArrays(doc::kMaxNesting + 1), "Nesting deeper than 256 levels", "one level too deep");
  ExpectRefused(NestedArrays(100000), "Nesting deeper than 256 levels", "100000 levels");

  const auto deepest = doc::EncodeStored(NestedArraysInMemory(doc::kMaxNesting));
  ASSERT_TRUE(deepest.ok()) << deepest.error;
  EXPECT_EQ(deepest.bytes, NestedArrays(doc::kMaxNesting));
  // A failed encoding must hand back no bytes, not the part written before the limit was reached.
  const auto too_deep = doc::EncodeStored(NestedArraysInMemory(100000));
  EXPECT_FALSE(too_deep.ok());
  EXPECT_THAT(too_deep.error, HasSubstr("nested deeper than 256 levels"));
  EXPECT_TRUE(too_deep.bytes.empty());
}

// The values cover int32, float, double, boolean and text, with nested and empty containers, so
// cuts and damage can land in any of them.
std::string RichEncoding() {
  const auto document = ordered_json::parse(R"({"published":"no","offset_x":"3","width":"6","ratio":"2.5",
      "pi":"3.14159265358979","on":"true","name":"é日","data":[[["0","0"],["2","0"]],[]],"items":["2"],"o":{}})");
  return doc::EncodeStored(document).bytes;
}

TEST(StoredHostile, EveryCutOfAValidFileIsRefused) {
  const std::string bytes = RichEncoding();
  ASSERT_TRUE(doc::DecodeStored(bytes).ok());
  // Goes from no bytes up to all but the last. The root count announces ten members, so any
  // shorter piece ends before the last one is complete.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const auto decoded = doc::DecodeStored(std::string_view(bytes).substr(0, length));
    EXPECT_FALSE(decoded.ok()) << "cut at " << length;
    EXPECT_THAT(decoded.error, StartsWith(kPrefix)) << "cut at " << length;
  }
}

// Damaged files must decode or be refused; the sanitizer build checks that nothing reads out of bounds.
TEST(StoredHostile, DamagedAndRandomBytesNeverCrash) {
  std::mt19937 random(20240611);
  const std::string valid = RichEncoding();
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = valid;
    // One to four bytes are overwritten. A position may be hit twice or get its old value back, so
    // a damaged file may still decode, and only refusals are checked further.
    const int flips = 1 + round % 4;
    for (int i = 0; i < flips; ++i) {
      bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)] =
          static_cast<char>(byte(random));
    }
    const auto decoded = doc::DecodeStored(bytes);
    if (!decoded.ok()) {
      EXPECT_THAT(decoded.error, StartsWith(kPrefix));
    }
  }
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(std::uniform_int_distribution<std::size_t>(0, 64)(random), '\0');
    // Values 0 to 8 are the known tags 1 to 7 and an unknown one on each side.
    for (char& b : bytes) b = static_cast<char>(byte(random) % 9);  // mostly tags and small counts
    const auto decoded = doc::DecodeStored(bytes);
    if (!decoded.ok()) {
      EXPECT_THAT(decoded.error, StartsWith(kPrefix));
    }
  }
}

}  // namespace
