/*
 * Pins down the exact text that doc::WriteJsonText makes from a JSON tree: spacing, quoting,
 * escaping and member order. Small documents are compared with literal strings, and a tile board
 * from a shared fixture is also parsed back and read through the lenient readers, to show that
 * numbers and numeric texts end up alike. A last case nests arrays far deeper than a recursive
 * writer could be expected to follow.
 */
#include "platform/doc/json_text.h"

#include <gtest/gtest.h>

#include "platform/doc/lenient.h"

namespace {

using nlohmann::ordered_json;

// Values of every kind come out quoted: 3.0 gives "3" and null gives an empty text. Arrays have a
// space inside each bracket, so an empty one holds two; objects have none.
TEST(JsonText, Forms) {
  struct Case {
    const char* name;
    ordered_json document;
    const char* text;
  };
  const Case cases[] = {
      {"empty object", ordered_json::object(), "{}"},
      {"empty array", ordered_json::array(), "[  ]"},
      {"value alone", "x", R"("x")"},
      {"one member", ordered_json{{"a", "1"}}, R"({"a":"1"})"},
      {"members joined by comma and space", ordered_json::parse(R"({"b":"1","a":"2"})"), R"({"b":"1", "a":"2"})"},
      {"array elements", ordered_json::array({"1", "2"}), R"([ "1", "2" ])"},
      {"nested empty array", ordered_json::parse("[[]]"), "[ [  ] ]"},
      {"nested containers", ordered_json::parse(R"({"a":{"b":[{}]}})"), R"({"a":{"b":[ {} ]}})"},
      {"every value quoted", ordered_json::parse(R"([2000, -1, 2.5, 3.0, true, false, null])"),
       R"([ "2000", "-1", "2.5", "3", "true", "false", "" ])"},
  };
  for (const auto& c : cases) EXPECT_EQ(doc::WriteJsonText(c.document), c.text) << c.name;
}

TEST(JsonText, OnlyTheListedCharactersAreEscaped) {
  // Slash, apostrophe, 0x01, 0x7f and non-ASCII bytes pass through unchanged, and keys are escaped
  // like values.
  const ordered_json document = {{"k\"\n", "\\ \" \b \f \n \r \t / \x01 \x7f é日 '"}};
  EXPECT_EQ(doc::WriteJsonText(document), "{\"k\\\"\\n\":\"\\\\ \\\" \\b \\f \\n \\r \\t / \x01 \x7f é日 '\"}");
}

class EditedBoardText : public ::testing::Test {
 protected:
  // The three-tile board of the editor, saved without its odd third tile.
  ordered_json board = ordered_json::parse(R"({"published":"no","offset_x":"3","offset_y":"2","width":"6",
      "height":"2","data":[[["0","0"],["2","0"]]],"items":["2"],"floors":"1","total":"2"})");
};

TEST_F(EditedBoardText, ExactText) {
  EXPECT_EQ(doc::WriteJsonText(board),
            R"({"published":"no", "offset_x":"3", "offset_y":"2", "width":"6", "height":"2", )"
            R"("data":[ [ [ "0", "0" ], [ "2", "0" ] ] ], "items":[ "2" ], "floors":"1", "total":"2"})");
}

TEST_F(EditedBoardText, ReadsBackLikeTheBoardWithPlainNumbers) {
  ordered_json with_numbers = ordered_json::parse(R"({"width":6,"height":2,"floors":1,"total":2,
      "data":[[[0,0],[2,0]]],"items":[2]})");
  const ordered_json from_numbers = ordered_json::parse(doc::WriteJsonText(with_numbers));
  const ordered_json from_texts = ordered_json::parse(doc::WriteJsonText(board));
  for (const char* key : {"width", "height", "floors", "total"}) {
    EXPECT_EQ(doc::Int(from_numbers, key), doc::Int(from_texts, key)) << key;
  }
  // Plain equality works because writing turned the number 2 into "2" in one tree, while the other
  // held texts already; before writing, 2 and "2" would differ.
  EXPECT_EQ(from_numbers["data"], from_texts["data"]);
  EXPECT_EQ(from_numbers["items"], from_texts["items"]);
}

TEST(JsonText, DeepNestingDoesNotExhaustTheStack) {
  constexpr int kLevels = 100000;
  ordered_json node = ordered_json::array();
  for (int i = 0; i < kLevels; ++i) {
    ordered_json outer = ordered_json::array();
    // Moving keeps each wrap cheap; a copy would clone the whole tree at every level.
    outer.push_back(std::move(node));
    node = std::move(outer);
  }
  const std::string text = doc::WriteJsonText(node);
  std::string expected;
  for (int i = 0; i < kLevels; ++i) expected += "[ ";
  expected += "[  ]";
  for (int i = 0; i < kLevels; ++i) expected += " ]";
  EXPECT_EQ(text, expected);
}

}  // namespace
