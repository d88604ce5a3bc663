// Byte-exact stored documents, written by hand from the encoding rules.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>

#include "platform/doc/decimal_text.h"
#include "platform/doc/stored_document.h"
#include "platform/doc/stored_tag.h"
#include "tests/platform/doc/stored_bytes.h"

namespace {

using doc::ordered_json;
using doc::Tag;
using doc_test::Bytes;

// document and decoded differ when the input holds JSON values: the number 2000 comes back as
// "2000" and null as an empty text. The same row serves both directions.
struct Vector {
  const char* name;
  ordered_json document;
  std::string bytes;
  ordered_json decoded;  // every value comes back as its text
};

std::vector<Vector> Vectors() {
  // A tag byte comes first. Arrays (1) and objects (2) go on with a four-byte little-endian count,
  // and each member is a length-prefixed key without a tag, then its value. 2000 is 4, d0, 7, 0,
  // 0, as 0xd0 + 7 * 256 = 2000. Literals such as "\x05" "coins" are split because c is a hex
  // digit and would join the escape.
  return {
      {"default player document", ordered_json::parse(R"({"level":"1","coins":"2000","data":[]})"),
       Bytes({2, 3, 0, 0, 0}) + "\x05level" + Bytes({4, 1, 0, 0, 0}) + "\x05" "coins" + Bytes({4, 0xd0, 7, 0, 0}) +
           "\x04" "data" + Bytes({1, 0, 0, 0, 0}),
       ordered_json::parse(R"({"level":"1","coins":"2000","data":[]})")},
      {"text", "ok", Bytes({3, 2}) + "ok", "ok"},
      {"empty text", "", Bytes({3, 0}), ""},
      {"negative int32", "-5", Bytes({4, 0xfb, 0xff, 0xff, 0xff}), "-5"},
      {"smallest int32", "-2147483648", Bytes({4, 0, 0, 0, 0x80}), "-2147483648"},
      {"float", "2.5", Bytes({7, 0, 0, 0x20, 0x40}), "2.5"},
      {"float one tenth", "0.1", Bytes({7, 0xcd, 0xcc, 0xcc, 0x3d}), "0.1"},
      {"float negative zero", "-0", Bytes({7, 0, 0, 0, 0x80}), "-0"},
      {"double just past int32", "2147483648", Bytes({5, 0, 0, 0, 0, 0, 0, 0xe0, 0x41}), "2147483648"},
      {"float of a whole number", "3000000000", Bytes({7, 0x5e, 0xd0, 0x32, 0x4f}), "3000000000"},
      {"float of ten digits", "10000000000", Bytes({7, 0xf9, 0x02, 0x15, 0x50}), "10000000000"},
      {"double", "3.14159265358979", Bytes({5, 0x11, 0x2d, 0x44, 0x54, 0xfb, 0x21, 0x09, 0x40}), "3.14159265358979"},
      {"double integer", "2147483649", Bytes({5, 0, 0, 0x20, 0, 0, 0, 0xe0, 0x41}), "2147483649"},
      {"true", "true", Bytes({6, 1}), "true"},
      {"false", "false", Bytes({6, 0}), "false"},
      {"non-ASCII text", "é日", Bytes({3, 5, 0xc3, 0xa9, 0xe6, 0x97, 0xa5}), "é日"},
      {"non-ASCII key", ordered_json{{"日", "ok"}}, Bytes({2, 1, 0, 0, 0, 3, 0xe6, 0x97, 0xa5, 3, 2}) + "ok",
       ordered_json{{"日", "ok"}}},
      {"json number", 2000, Bytes({4, 0xd0, 7, 0, 0}), "2000"},
      {"json float without fraction", 3.0, Bytes({4, 3, 0, 0, 0}), "3"},
      {"json float", 2.5, Bytes({7, 0, 0, 0x20, 0x40}), "2.5"},
      {"json boolean", true, Bytes({6, 1}), "true"},
      {"json null", nullptr, Bytes({3, 0}), ""},
      {"nested position lists", ordered_json::parse(R"({"data":[[["0","2"]]],"items":[1]})"),
       Bytes({2, 2, 0, 0, 0}) + "\x04" "data" + Bytes({1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0, 0}) +
           Bytes({4, 0, 0, 0, 0, 4, 2, 0, 0, 0}) + "\x05items" + Bytes({1, 1, 0, 0, 0, 4, 1, 0, 0, 0}),
       ordered_json::parse(R"({"data":[[["0","2"]]],"items":["1"]})")},
      {"members keep insertion order", ordered_json::parse(R"({"z":"a","a":"b"})"),
       Bytes({2, 2, 0, 0, 0, 1}) + "z" + Bytes({3, 1}) + "a" + Bytes({1}) + "a" + Bytes({3, 1}) + "b",
       ordered_json::parse(R"({"z":"a","a":"b"})")},
  };
}

TEST(StoredVectors, EncodeToExactBytes) {
  for (const auto& v : Vectors()) {
    const auto encoded = doc::EncodeStored(v.document);
    ASSERT_TRUE(encoded.ok()) << v.name << ": " << encoded.error;
    EXPECT_EQ(encoded.bytes, v.bytes) << v.name;
  }
}

// Reads the hand-written bytes rather than the encoder's output, so a mistake made alike in both
// directions cannot hide.
TEST(StoredVectors, DecodeToTexts) {
  for (const auto& v : Vectors()) {
    const auto decoded = doc::DecodeStored(v.bytes);
    ASSERT_TRUE(decoded.ok()) << v.name << ": " << decoded.error;
    EXPECT_EQ(decoded.value, v.decoded) << v.name;
  }
}

TEST(StoredVectors, LengthPrefixGroupsOfSevenBits) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  // Each prefix byte carries seven bits, lowest first, and its top bit says that another follows:
  // 128 is 80 01, 0 + 1 * 128. The cases sit on both sides of the steps from one to two bytes and
  // from two to three.
  const Case cases[] = {
      {127, Bytes({0x7f})},
      {128, Bytes({0x80, 0x01})},
      {16383, Bytes({0xff, 0x7f})},
      {16384, Bytes({0x80, 0x80, 0x01})},
  };
  for (const auto& c : cases) {
    const std::string text(c.length, 'a');
    const std::string expected = Bytes({3}) + c.prefix + text;
    const auto encoded = doc::EncodeStored(text);
    EXPECT_EQ(encoded.bytes, expected) << c.length;
    const auto decoded = doc::DecodeStored(expected);
    ASSERT_TRUE(decoded.ok()) << c.length;
    EXPECT_EQ(decoded.value, text) << c.length;
  }
}

TEST(StoredVectors, TagChosenFromTheText) {
  struct Case {
    const char* text;
    Tag tag;
  };
  // A text gets a number tag only if the value would be written back with the same spelling; int32
  // goes before float, float before double, and text takes the rest. "007" would come back as "7",
  // so it stays text, while 0.30000000000000004 needs the digits of a double.
  const Case cases[] = {
      {"2000", Tag::kInt32},
      {"0", Tag::kInt32},
      {"-5", Tag::kInt32},
      {"2147483647", Tag::kInt32},
      {"-2147483648", Tag::kInt32},
      {"16777217", Tag::kInt32},  // not a float, but an int32 comes first
      {"007", Tag::kText},
      {"+5", Tag::kText},
      {" 5", Tag::kText},
      {"5 ", Tag::kText},
      {"-0", Tag::kFloat},  // not an int32 ("0" comes back), but the float -0 writes back as "-0"
      {"2.5", Tag::kFloat},
      {"0.1", Tag::kFloat},  // the shortest single-precision text of 0.1f is "0.1"
      {"-0.75", Tag::kFloat},
      {"3000000000", Tag::kFloat},  // the shortest digits of the float, "3", fill out to the same text
      {"100000000000000000000", Tag::kFloat},
      {"0.00001", Tag::kFloat},
      {"1e+10", Tag::kText},        // numbers are written back without an exponent
      {"2147483648", Tag::kDouble},  // 2^31 is a float, but its shortest digits write back as "2147483600"
      {"4294967296", Tag::kDouble},
      {"2147483649", Tag::kDouble},
      {"3.14159265358979", Tag::kDouble},
      {"0.30000000000000004", Tag::kDouble},
      {"1.0", Tag::kText},  // any number reader writes 1 back as "1"
      {"1e5", Tag::kText},
      {"1e400", Tag::kText},
      {"inf", Tag::kText},
      {"nan", Tag::kText},
      {"-", Tag::kText},
      {"0x10", Tag::kText},
      {"true", Tag::kBoolean},
      {"false", Tag::kBoolean},
      {"True", Tag::kText},
      {"TRUE", Tag::kText},
      {"", Tag::kText},
      {"ok", Tag::kText},
  };
  for (const auto& c : cases) {
    // Cast to int so that a failure prints tag numbers.
    EXPECT_EQ(static_cast<int>(doc::ChooseTag(c.text)), static_cast<int>(c.tag)) << '"' << c.text << '"';
    // Whatever the tag, the text reads back unchanged.
    const auto decoded = doc::DecodeStored(doc::EncodeStored(c.text).bytes);
    EXPECT_EQ(decoded.value, c.text) << '"' << c.text << '"';
  }
}

TEST(StoredVectors, TrailingBytesOfAnOlderLongerFileAreIgnored) {
  const auto old_file = doc::EncodeStored(ordered_json::parse(
      R"({"level":"12","coins":"2000","data":[],"1":"3","2":"2","tilestyles":{"gold":"ok"}})"));
  const auto new_document = ordered_json::parse(R"({"level":"1","coins":"2000","data":[]})");
  const auto new_bytes = doc::EncodeStored(new_document).bytes;
  // The substr below needs a start within the old file, and with equal lengths there would be no
  // tail to ignore.
  ASSERT_LT(new_bytes.size(), old_file.bytes.size());
  // Written from the first byte without emptying the file: the old tail stays behind.
  const std::string file = new_bytes + old_file.bytes.substr(new_bytes.size());

  // The root count of 3 ends the document, so what follows the third member is not read as part of
  // it.
  const auto decoded = doc::DecodeStored(file);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(decoded.value, new_document);
}

TEST(StoredVectors, ReaderLeniencies) {
  struct Case {
    const char* name;
    std::string bytes;
    ordered_json decoded;
  };
  // In the repeated-key case, a=x, b=z, a=y becomes a=y, b=z; ordered_json compares members in
  // order, so a lost first place would fail. The length 82 80 80 80 00 is 2 spread over five
  // bytes, the most a prefix may have. The value as root is followed by a byte ff, which is
  // ignored.
  const Case cases[] = {
      {"any non-zero boolean byte is true", Bytes({6, 2}), "true"},
      {"invalid UTF-8 is kept as bytes", Bytes({3, 2, 0xff, 0xfe}), "\xff\xfe"},
      {"a repeated key keeps its first place and its last value",
       Bytes({2, 3, 0, 0, 0, 1}) + "a" + Bytes({3, 1}) + "x" + Bytes({1}) + "b" + Bytes({3, 1}) + "z" + Bytes({1}) +
           "a" + Bytes({3, 1}) + "y",
       ordered_json::parse(R"({"a":"y","b":"z"})")},
      {"a value as root", Bytes({4, 0xd0, 7, 0, 0, 0xff}), "2000"},
      {"an over-long but short-enough length prefix", Bytes({3, 0x82, 0x80, 0x80, 0x80, 0x00}) + "ok", "ok"},
  };
  for (const auto& c : cases) {
    const auto decoded = doc::DecodeStored(c.bytes);
    ASSERT_TRUE(decoded.ok()) << c.name << ": " << decoded.error;
    EXPECT_EQ(decoded.value, c.decoded) << c.name;
  }
}

// Any finite float or double, however large or small: its plain text reads back to the same value, has no
// exponent, and is stored under a numeric tag no wider than its own precision, so it comes back unchanged.
TEST(StoredVectors, PlainTextsOfEveryMagnitudeReadBackExactly) {
  std::mt19937_64 random(7);
  // The text is parsed into the type it was made from: the shortest digits of a float, read as a
  // double, may be a different number. ASSERT_EQ here leaves only the lambda, so the loop goes on
  // with the next value.
  auto check = [](auto value, Tag tag) {
    const std::string text = doc::PlainDecimalText(value);
    decltype(value) back{};
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
    // from_chars stops at the first character it cannot use, so the end pointer shows whether the
    // whole text was a number.
    ASSERT_EQ(parsed.ptr, text.data() + text.size()) << text;
    EXPECT_EQ(back, value) << text;
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    // A double that is also exactly a float may go under the narrower tag.
    const Tag chosen = doc::ChooseTag(text);
    // Whole values within int32 may go under kInt32. For a float, kDouble is a failure; for a
    // double it is the expected tag.
    EXPECT_TRUE(chosen == tag || chosen == Tag::kInt32 || chosen == Tag::kFloat) << text;
    EXPECT_EQ(doc::DecodeStored(doc::EncodeStored(text).bytes).value, text);
  };
  for (int i = 0; i < 20000; ++i) {
    // Random bits rather than a random range spread the values over all exponents, subnormals
    // included; a float takes the low 32 bits. Infinities and NaN turn up as well and are skipped,
    // and so is negative zero, which the tables above cover as "-0".
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(f) && !(f == 0 && std::signbit(f))) check(f, Tag::kFloat);
    const double d = std::bit_cast<double>(random());
    if (std::isfinite(d) && !(d == 0 && std::signbit(d))) check(d, Tag::kDouble);
  }
}

}  // namespace
