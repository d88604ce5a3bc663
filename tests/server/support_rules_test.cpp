/*
 * Checks the rules for what the support service accepts: device identifiers, stored texts,
 * messages and whole answers. The first two checks return a bool, while CheckMessage and
 * CheckAnswer return a text that is empty when the input is fine.
 */
#include "server/support_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace server;

TEST(SupportRulesTest, DeviceIdentifiersOfTheGamesForm) {
  // Ten lower-case letters or digits, an underscore, then a number that may have a fraction and an
  // exponent.
  for (const char* ok : {"k3v9x0q2mz_1712345678.123456", "0123456789_0", "abcdefghij_1712345678", "abcdefghij_1.5e+09"})
    EXPECT_TRUE(IsDeviceId(ok)) << ok;
  // Most of these break one part of the form; the last fails by its length alone.
  for (const char* bad : {"", "abcdefghij_", "abcdefghi_1712345678", "ABCDEFGHIJ_1712345678", "abcdefghij-1712345678",
                          "abcdefghij_17123.", "abcdefghij_1712345678.5x", "abcdefghij_1e", "abcdefghij_-5",
                          "abcdefghij_1712345678' OR '1'='1", "abcdefghij_1234567890123456789012345678901234567890123456789012345"})
    EXPECT_FALSE(IsDeviceId(bad)) << bad;
}

TEST(SupportRulesTest, StoredTextsAreUtf8WithoutNul) {
  EXPECT_TRUE(IsCleanText("plain"));
  EXPECT_TRUE(IsCleanText("Ünïcødé, 中文, العربية, 🀄\n"));
  // In order: a NUL, a lead byte without its follower, an overlong form, a surrogate, a code point
  // above U+10FFFF and a byte UTF-8 never uses.
  for (std::string bad : {std::string("a\0b", 3), std::string("\xC3"), std::string("\xC0\xAF"), std::string("\xED\xA0\x80"),
                          std::string("\xF4\x90\x80\x80"), std::string("\xFF")})
    EXPECT_FALSE(IsCleanText(bad));
}

TEST(SupportRulesTest, MessagesAndAnswersWithinBounds) {
  EXPECT_EQ(CheckMessage("Hello"), "");
  EXPECT_NE(CheckMessage(""), "");
  // The limit is inclusive and counts bytes.
  EXPECT_EQ(CheckMessage(std::string(kMaxMessageBytes, 'a')), "");
  EXPECT_NE(CheckMessage(std::string(kMaxMessageBytes + 1, 'a')), "");

  SupportAnswer a;
  a.deviceId = "abcdefghij_1712345678.5";
  a.sender = "staff";
  a.text = "Here you are";
  a.coins = kMaxAnswerCoins;
  EXPECT_EQ(CheckAnswer(a), "");
  for (auto change : std::vector<void (*)(SupportAnswer&)>{
           [](SupportAnswer& x) { x.coins = -1; }, [](SupportAnswer& x) { x.coins = kMaxAnswerCoins + 1; },
           [](SupportAnswer& x) { x.level = -3; }, [](SupportAnswer& x) { x.level = kMaxAnswerLevel + 1; },
           [](SupportAnswer& x) { x.deviceId = "nobody"; }, [](SupportAnswer& x) { x.sender = ""; },
           [](SupportAnswer& x) { x.text = std::string(1, '\xFF'); },
           [](SupportAnswer& x) { x.text = "", x.coins = 0; }}) {
    // Each change is made to a copy of an answer that passed, so nothing else can cause the
    // refusal.
    SupportAnswer b = a;
    change(b);
    EXPECT_NE(CheckAnswer(b), "");
  }
}

}  // namespace
