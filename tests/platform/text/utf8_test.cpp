/*
 * Checks the UTF-8 decoder on sound and malformed byte strings, then that encoding followed by
 * decoding gives mixed-script text back unchanged.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace eng::text {
namespace {

// Each faulty run gives one replacement, not one per byte: the three surrogate bytes become a
// single U+FFFD, and a z next to a broken sequence survives.
TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  const struct {
    const char* name;
    std::string bytes;
    std::u32string decoded;
  } cases[] = {
      {"ascii and multi-byte", "a\xC3\xA9\xE2\x98\x85\xF0\x9F\x80\x84", U"a\u00E9\u2605\U0001F004"},
      {"stray continuation", "\x80z", U"\uFFFDz"},
      {"cut off at the end", "z\xE2\x98", U"z\uFFFD"},
      {"cut off by a new character", "\xE2\x98z", U"\uFFFDz"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"past the last plane", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"invalid lead", "\xFF", U"\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded) << c.name;
}

TEST(Utf8, RoundTrips) {
  const std::u32string text = U"Tesselane 麻雀 ﻡﻼﺳ \U0001F004";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
}

}  // namespace
}  // namespace eng::text
