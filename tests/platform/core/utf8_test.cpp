// The UTF-8 walker: how far a step reaches over malformed bytes, and that decoding and cleaning agree
// on what is malformed.
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

namespace eng::utf8 {
namespace {

TEST(Utf8Walker, AMalformedStepCoversItsLeadAndTheContinuationsAfterIt) {
  // E2 announces three bytes, so E2 98 followed by z is a step of 2 and leaves z for the next one.
  // A continuation without a lead covers only itself: 80 80 gives 1, not 2.
  const struct {
    const char* name;
    std::string bytes;
    size_t length;
    bool valid;
  } cases[] = {
      {"ascii", "az", 1, true},
      {"four bytes", "\xF0\x9F\x80\x84z", 4, true},
      {"stray continuation", "\x80\x80", 1, false},
      {"cut off by a new character", "\xE2\x98z", 2, false},
      {"cut off at the end", "\xF0\x9F", 2, false},
      {"overlong slash", "\xC0\xAFz", 2, false},
      {"surrogate", "\xED\xA0\x80z", 3, false},
      {"past the last plane", "\xF4\x90\x80\x80", 4, false},
      {"invalid lead", "\xFFz", 1, false},
  };
  for (const auto& c : cases) {
    Step s = Read(c.bytes, 0);
    EXPECT_EQ(s.length, c.length) << c.name;
    EXPECT_EQ(s.valid, c.valid) << c.name;
    if (!s.valid) {
      EXPECT_EQ(s.cp, kReplacement) << c.name;
    }
  }
}

TEST(Utf8Walker, CleaningDropsExactlyWhatDecodingReplaces) {
  const std::string bytes = "a\xC3\xA9\x80\xE2\x98z\xC0\xAF\xED\xA0\x80\xF0\x9F\x80\x84\xFF!";
  std::u32string kept;
  // Leaving out the replacement character matches dropping the malformed steps only because the
  // input holds no genuine one.
  for (char32_t cp : Decode(bytes))
    if (cp != kReplacement) kept.push_back(cp);
  EXPECT_EQ(Sanitize(bytes), Encode(kept));
  EXPECT_EQ(Sanitize(bytes), "a\xC3\xA9z\xF0\x9F\x80\x84!");
}

TEST(Utf8Walker, BoundariesStepOverWholeCodePoints) {
  // The literal is split because b is a hex digit and would join the \x85 escape. The star takes
  // bytes 1 to 3, so Snap goes from 2 back to 1, and the first two characters take 1 + 3 = 4
  // bytes.
  const std::string s = "a\xE2\x98\x85" "b";  // a ★ b
  EXPECT_EQ(Next(s, 1), 4u);
  EXPECT_EQ(Previous(s, 4), 1u);
  EXPECT_EQ(Snap(s, 2), 1u);
  EXPECT_EQ(CountCodePoints(s), 3u);
  EXPECT_EQ(BytesOfFirst(s, 2), 4u);
}

}  // namespace
}  // namespace eng::utf8
