// The staff's answer read from the service: counted only with "sender", its grants kept within the
// bounds the service enforces whatever the answer says.
#include "game/SupportAnswer.h"

#include <gtest/gtest.h>

namespace {

TEST(SupportAnswer, GrantsAreReadLenientlyAndKeptWithinBounds) {
  struct Case {
    const char* body;
    std::string msg;
    int coins, level;
    bool no_ads, rate;
  } cases[] = {
      {R"({"sender":"staff","msg":"Thanks!","coins":500,"level":0,"no_ads":0,"rate":1})", "Thanks!", 500, 0, false, true},
      {R"({"sender":"x","coins":"250","level":"40","no_ads":"1"})", "", 250, 40, true, false},  // quoted numbers
      {R"({"sender":"x","coins":-500})", "", 0, 0, false, false},                // never takes coins away
      {R"({"sender":"x","coins":99999999999})", "", 100000, 0, false, false},   // the service's cap
      {R"({"sender":"x","coins":2147483647})", "", 100000, 0, false, false},
      {R"({"sender":"x","level":999999})", "", 0, 500, false, false},           // no higher than the game has
      {R"({"sender":"x","level":-3,"rate":-1,"no_ads":0})", "", 0, 0, false, false},
      {R"({"sender":"x","msg":12})", "12", 0, 0, false, false},
  };
  for (const Case& c : cases) {
    auto a = support_answer::Read(c.body, 500);
    ASSERT_TRUE(a) << c.body;
    EXPECT_EQ(a->msg, c.msg) << c.body;
    EXPECT_EQ(a->coins, c.coins) << c.body;
    EXPECT_EQ(a->level, c.level) << c.body;
    EXPECT_EQ(a->no_ads, c.no_ads) << c.body;
    EXPECT_EQ(a->rate, c.rate) << c.body;
  }
}

TEST(SupportAnswer, OnlyAnAnswerWithASenderCounts) {
  for (const char* body : {R"({"response":"ok"})", R"({"msg":"hi","coins":500})", "[]", "{", "", "null"})
    EXPECT_FALSE(support_answer::Read(body, 500)) << body;
  EXPECT_FALSE(support_answer::Read(R"({"sender":"x","msg":")" + std::string(100000, 'a') + "\"}", 500));
}

TEST(SupportAnswer, ALongTextIsCutOnACharacterBoundary) {
  std::string text = std::string(3999, 'a') + "\xE4\xBD\xA0\xE5\xA5\xBD";  // two 3-byte characters at the end
  auto a = support_answer::Read(R"({"sender":"x","msg":")" + text + "\"}", 10);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->msg, std::string(3999, 'a'));
  EXPECT_EQ(support_answer::CutText("h\xC3\xA9", 2), "h");
  EXPECT_EQ(support_answer::CutText("abc", 3), "abc");
}

}  // namespace
