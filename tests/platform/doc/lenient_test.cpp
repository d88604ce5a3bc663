/*
 * Exercises the readers that take a JSON node of any kind and give back an int32 or a text without
 * failing. A table first pairs nodes with both readings; the rest walks one small board with At,
 * Has and Size. At answers a missing member or element with a null node, and Int and Text read
 * null as 0 and an empty text, so lookups can be chained without checks in between.
 */
#include "platform/doc/lenient.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

using doc::ordered_json;

// Results past either end of int32 stop at these bounds, for texts and JSON numbers alike:
// 99999999999 reads as kMax.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct ReadCase {
  const char* name;
  ordered_json node;
  std::int32_t as_int;
  std::string as_text;
};

// The whole text must be a number once blanks around it are set aside, so "12abc" and "1 2" read
// as 0. Fractions are cut toward zero. "1e400" gives 0 and not kMax, because it does not fit a
// double. Text keeps the spelling of a string untouched, blanks included.
TEST(LenientRead, IntAndTextOfEveryKindOfNode) {
  const ReadCase cases[] = {
      {"decimal text", "12", 12, "12"},
      {"negative text", "-7", -7, "-7"},
      {"fraction truncates", "12.7", 12, "12.7"},
      {"negative fraction truncates toward zero", "-12.7", -12, "-12.7"},
      {"leading space", " 12", 12, " 12"},
      {"surrounding blanks", "\t12\r\n", 12, "\t12\r\n"},
      {"plus sign", "+12", 12, "+12"},
      {"exponent", "1e3", 1000, "1e3"},
      {"trailing junk", "12abc", 0, "12abc"},
      {"inner space", "1 2", 0, "1 2"},
      {"two signs", "+-1", 0, "+-1"},
      {"hex", "0x10", 0, "0x10"},
      {"infinity", "inf", 0, "inf"},
      {"not a number", "nan", 0, "nan"},
      {"empty text", "", 0, ""},
      {"word", "ok", 0, "ok"},
      {"text of a boolean", "true", 0, "true"},
      {"largest int32", "2147483647", kMax, "2147483647"},
      {"smallest int32", "-2147483648", kMin, "-2147483648"},
      {"too large saturates", "99999999999", kMax, "99999999999"},
      {"too small saturates", "-99999999999", kMin, "-99999999999"},
      {"beyond double range", "1e400", 0, "1e400"},
      {"json integer", 12, 12, "12"},
      {"json negative integer", -3, -3, "-3"},
      {"json float truncates", 12.7, 12, "12.7"},
      {"json negative float", -12.7, -12, "-12.7"},
      {"json float without fraction", 2000.0, 2000, "2000"},
      {"json integer beyond int32", 5000000000LL, kMax, "5000000000"},
      {"json unsigned beyond int32", std::numeric_limits<std::uint64_t>::max(), kMax, "18446744073709551615"},
      {"json true", true, 0, "true"},
      {"json false", false, 0, "false"},
      {"null", nullptr, 0, ""},
      {"array", ordered_json::array({1}), 0, ""},
      {"object", ordered_json{{"a", 1}}, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(doc::Int(c.node), c.as_int) << c.name;
    EXPECT_EQ(doc::Text(c.node), c.as_text) << c.name;
  }
}

class LenientAccess : public ::testing::Test {
 protected:
  ordered_json board = ordered_json::parse(R"({"width":"10","height":8,"data":[[["4","3"]]],"items":["1"]})");
};

TEST_F(LenientAccess, ReadsMembersAndElementsWrittenAsTextsOrNumbers) {
  EXPECT_EQ(doc::Int(board, "width"), 10);
  EXPECT_EQ(doc::Int(board, "height"), 8);
  EXPECT_EQ(doc::Int(doc::At(board, "items"), 0), 1);
  const auto& position = doc::At(doc::At(doc::At(board, "data"), 0), 0);
  EXPECT_EQ(doc::Int(position, 0), 4);
  EXPECT_EQ(doc::Int(position, 1), 3);
  EXPECT_EQ(doc::Text(board, "width"), "10");
  EXPECT_EQ(doc::Text(position, std::size_t{1}), "3");
}

TEST_F(LenientAccess, MissingMembersAndElementsReadAsZeroAndAreNotInserted) {
  // Indexing a non-const nlohmann object by a missing key inserts a null member; the comparison
  // with this copy at the end would show it.
  const ordered_json before = board;
  EXPECT_EQ(doc::Int(board, "floors"), 0);
  EXPECT_EQ(doc::Text(board, "floors"), "");
  EXPECT_TRUE(doc::At(board, "floors").is_null());
  EXPECT_EQ(doc::Int(doc::At(board, "items"), 5), 0);
  // data has one element, so index 3 gives null, index 0 of null gives null again, and element 1
  // of that reads as 0.
  EXPECT_EQ(doc::Int(doc::At(doc::At(doc::At(board, "data"), 3), 0), 1), 0);
  // Keys on an array, indexes on an object or on a value, and anything on a missing node all give null.
  EXPECT_TRUE(doc::At(doc::At(board, "data"), "width").is_null());
  EXPECT_TRUE(doc::At(board, 0).is_null());
  EXPECT_TRUE(doc::At(doc::At(board, "width"), 0).is_null());
  EXPECT_TRUE(doc::At(doc::At(board, "nothing"), "deeper").is_null());
  EXPECT_EQ(board, before);
  EXPECT_TRUE(doc::Null().is_null());
}

TEST_F(LenientAccess, HasAndSize) {
  EXPECT_TRUE(doc::Has(board, "width"));
  EXPECT_FALSE(doc::Has(board, "floors"));
  EXPECT_FALSE(doc::Has(doc::At(board, "data"), "width"));
  EXPECT_FALSE(doc::Has(doc::At(board, "width"), "width"));
  EXPECT_EQ(doc::Size(board), 4u);
  EXPECT_EQ(doc::Size(doc::At(board, "items")), 1u);
  // Unlike nlohmann's own size(), which is 1 for a string, a plain value counts as 0 here.
  EXPECT_EQ(doc::Size(doc::At(board, "width")), 0u);
  EXPECT_EQ(doc::Size(doc::At(board, "missing")), 0u);
}

}  // namespace
