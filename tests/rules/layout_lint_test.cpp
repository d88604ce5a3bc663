// What shipped level files are held to beyond being playable.
#include "game/rules/layout_lint.h"

#include <gtest/gtest.h>

namespace {

TEST(ValidateLayout, FindsEachProblem) {
  struct Case {
    const char* text;
    const char* problem;  // part of the one problem expected, or nullptr for none
  };
  // Each faulty document is built so that the expected problem is reported first. At width 6 and
  // height 4 the last origin is (4, 2), so column 5 and row 3 are outside. A total of 4 against
  // items of 2 fails the sum, while items of 4 agree with the total but not with the two positions
  // listed.
  const Case cases[] = {
      {R"({"width":6,"height":4,"floors":2,"total":4,"data":[[[0,0],[2,0],[4,0]],[[1,1]]],"items":[3,1]})", nullptr},
      {R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0],[1,1]]],"items":[2]})", "overlaps"},
      {R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0],[5,0]]],"items":[2]})", "outside"},
      {R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0],[2,3]]],"items":[2]})", "outside"},
      {R"({"width":6,"height":4,"floors":1,"total":3,"data":[[[0,0],[2,0],[4,0]]],"items":[3]})", "odd"},
      {R"({"width":6,"height":4,"floors":1,"total":4,"data":[[[0,0],[2,0]]],"items":[2]})", "sum of items"},
      {R"({"width":6,"height":4,"floors":1,"total":4,"data":[[[0,0],[2,0]]],"items":[4]})", "holds 2"},
      {R"({"width":0,"height":4,"floors":1,"total":0,"data":[[]],"items":[0]})", "positive"},
      {R"({"width":6,"height":4,"floors":11,"total":0,"data":[],"items":[]})", "floors, more than 10"},
      {R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0,0],[2,0]]],"items":[2]})", "not a pair"},
  };
  for (const Case& c : cases) {
    const auto problems = ValidateLayout(nlohmann::ordered_json::parse(c.text));
    // A null problem marks the valid document; it has to leave the loop here, before find is given
    // a null pointer.
    if (!c.problem) {
      EXPECT_TRUE(problems.empty()) << c.text << ": " << (problems.empty() ? "" : problems[0]);
      continue;
    }
    // Stops the test when nothing was found, since problems[0] below needs an entry.
    ASSERT_FALSE(problems.empty()) << c.text;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.text << ": " << problems[0];
  }
}

}  // namespace
