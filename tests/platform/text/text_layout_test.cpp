// Layout numbers and placement, measured with the installed Noto fonts: relative checks, since
// exact advances belong to the font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/text/sdl_text_system.h"

namespace eng {
namespace {

struct Ink {
  int left = -1, right = -1, top = -1, bottom = -1;  // inclusive pixel bounds; -1 without ink
  bool any() const { return left >= 0; }
};

Ink InkOf(const Picture& p) {
  Ink ink;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3] > 64) {
        if (!ink.any() || x < ink.left) ink.left = x;
        if (x > ink.right) ink.right = x;
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
      }
  return ink;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(system_.ready()); }

  TextLayoutRequest Request(std::string text, float width = 0, float height = 40) {
    TextLayoutRequest r;
    r.text = std::move(text);
    r.fontSize = 20;
    r.width = width;
    r.height = height;
    return r;
  }
  float Width(const std::string& text, int size = 20) {
    Text t;
    t.text = text;
    t.fontSize = size;
    return system_.PreferredWidth(t);
  }
  float Height(const std::string& text, float wrapWidth, float lineSpacing = 1) {
    Text t;
    t.text = text;
    t.fontSize = 20;
    t.lineSpacing = lineSpacing;
    return system_.PreferredHeight(t, wrapWidth);
  }
  std::vector<std::string> Lines(const std::string& text, float wrapWidth) {
    std::vector<std::string> out;
    for (const auto& line : system_.Inspect(Request(text, wrapWidth)).lines) {
      std::string s;
      for (const auto& run : line.runs) s += run.text;
      out.push_back(s);
    }
    return out;
  }

  SdlTextSystem system_;
};

TEST_F(TextLayoutTest, PreferredWidthGrowsWithTextAndSize) {
  const float one = Width("Mahjong");
  ASSERT_GT(one, 20);
  EXPECT_NEAR(Width("MahjongMahjong") / one, 2.0f, 0.02f);
  EXPECT_NEAR(Width("Mahjong", 40) / one, 2.0f, 0.02f);
  // Spaces a text ends with count: the coin balance is padded with them to make room for an icon.
  EXPECT_GT(Width("2000     "), Width("2000") + 10);
  EXPECT_EQ(Width(""), 0);
}

TEST_F(TextLayoutTest, PreferredWidthIsTheLongestLineUnwrapped) {
  EXPECT_NEAR(Width("Mahjong tiles\nMahjong"), Width("Mahjong tiles"), 0.01f);
  Text t;
  t.text = "Mahjong tiles\nMahjong";
  t.fontSize = 20;
  const RenderedText r = system_.Render(Request(t.text, 30, 100));  // wrapped narrow, still unwrapped width
  EXPECT_NEAR(r.preferredWidth, system_.PreferredWidth(t), 0.01f);
}

TEST_F(TextLayoutTest, WrappingToHalfTheWidthGivesTwoLines) {
  const std::string half = "Mahjong tiles";
  const std::string text = half + " " + half;
  const float full = Width(text);
  const float oneLine = Height(text, 0);
  ASSERT_GT(oneLine, 0);
  EXPECT_EQ(Lines(text, full), std::vector<std::string>{text});
  EXPECT_EQ(Lines(text, full / 2 + 1), (std::vector<std::string>{half, half}));  // the space at the break goes
  EXPECT_FLOAT_EQ(Height(text, full / 2 + 1), 2 * oneLine);
  EXPECT_FLOAT_EQ(Height(text, full), oneLine);
}

// Emoji come from the emoji font, each about an em wide; their variation selectors and joiners
// take no room. A character no font has still counts as missing.
TEST_F(TextLayoutTest, EmojiAreDrawnAndOnlyTrulyUnknownCharactersAreMissing) {
  const struct {
    const char* text;
    std::u32string missing;
  } cases[] = {{"Thanks 🙂👍", U""},
               {"❤️ 👍🏽 👨‍👩‍👧", U""},
               {"ok \U0010FFFD", U"\U0010FFFD"},
               {"🙂\U0010FFFD🙂", U"\U0010FFFD"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(system_.Inspect(Request(c.text)).missing, c.missing);
  }
  const float emoji = Width("Thanks 🙂👍") - Width("Thanks ");
  EXPECT_GT(emoji, 2 * 0.8f * 20);
  EXPECT_LT(emoji, 2 * 1.5f * 20);
  EXPECT_FLOAT_EQ(Width("❤️"), Width("❤"));
  EXPECT_FLOAT_EQ(Width("👨‍👩"), Width("👨👩"));
  const Ink ink = InkOf(*system_.Render(Request("🙂👍", 200)).picture);
  ASSERT_TRUE(ink.any());
  EXPECT_GT(ink.right - ink.left + 1, 0.8f * emoji);
  EXPECT_GT(ink.bottom - ink.top + 1, 0.6f * 20);
}

TEST_F(TextLayoutTest, LineSpacingMultipliesTheHeight) {
  EXPECT_FLOAT_EQ(Height("one\ntwo", 0, 2), 2 * Height("one\ntwo", 0, 1));
  EXPECT_FLOAT_EQ(Height("one\ntwo", 0, 0.5f), 0.5f * Height("one\ntwo", 0, 1));
}

TEST_F(TextLayoutTest, NewlinesBreakLines) {
  EXPECT_EQ(Lines("one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Lines("one\n\ntwo\n", 0), (std::vector<std::string>{"one", "", "two", ""}));
  EXPECT_FLOAT_EQ(Height("one\n\ntwo\n", 0), 4 * Height("one", 0));
}

TEST_F(TextLayoutTest, WordWiderThanTheLineIsCut) {
  const auto lines = Lines("Mahjongmahjongmahjong", Width("Mahjong") + 1);
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& l : lines) EXPECT_LE(Width(l), Width("Mahjong") + 1.01f) << l;
  // Narrower than one letter: one letter per line, never an empty line.
  EXPECT_EQ(Lines("abc", 1), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TextLayoutTest, CjkWrapsBetweenCharactersButNotBeforeClosingMarks) {
  const float em = Width("麻");
  ASSERT_GT(em, 15);
  EXPECT_EQ(Lines("麻雀麻雀麻雀麻雀", 4.5f * em), (std::vector<std::string>{"麻雀麻雀", "麻雀麻雀"}));
  // "。" may not open a line: the character before it goes down with it.
  EXPECT_EQ(Lines("麻雀麻雀。麻雀", 4.5f * em), (std::vector<std::string>{"麻雀麻", "雀。麻雀"}));
  EXPECT_EQ(Lines("레벨달성축하", 3.5f * em), (std::vector<std::string>{"레벨달", "성축하"}));
}

TEST_F(TextLayoutTest, ThaiBreaksBetweenWords) {
  const std::string a = "สวัสดีครับ", b = "ยินดีด้วย";
  EXPECT_EQ(Lines(a + " " + b, Width(a) + 2), (std::vector<std::string>{a, b}));
  // Thai writes no spaces between words; a line still ends only where a word does.
  const std::vector<std::string> words = {"เล่น", "ได้", "ดี", "มาก", "ที่", "นี่", "กุ้ง", "ผัด", "น้ำปลา"};
  std::string phrase;
  std::vector<size_t> wordEnds;
  for (const auto& w : words) wordEnds.push_back((phrase += w).size());
  for (float width : {Width("เล่นได้ดีมา"), Width(phrase) / 3, Width("น้ำปลา") + 1}) {
    SCOPED_TRACE(width);
    const auto lines = Lines(phrase, width);
    ASSERT_GE(lines.size(), 2u);
    size_t at = 0;
    for (const auto& l : lines) {
      at += l.size();
      EXPECT_NE(std::find(wordEnds.begin(), wordEnds.end(), at), wordEnds.end()) << "cut inside a word: " << l;
    }
    EXPECT_EQ(at, phrase.size());
  }
  EXPECT_EQ(Lines(phrase, Width("เล่นได้ดีมา")).front(), "เล่นได้ดี");
  // A word wider than the line is cut between letters with their marks, never right after a
  // vowel written before its consonant.
  EXPECT_EQ(Lines("เล่น", 1), (std::vector<std::string>{"เล่", "น"}));
}

TEST_F(TextLayoutTest, ShapedArabicFillsLinesFromTheRight) {
  // مرحبا بك في اللعبة: its first two words must make the first line, at its right end.
  const std::string visual = ShapeArabic("مرحبا بك في اللعبة", true, true);
  const std::string opening = ShapeArabic("مرحبا بك", true, true);
  const auto lines = Lines(visual, Width(opening) + 1);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), opening);
  std::string rejoined;  // read bottom line first, each to the left of the one above
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) rejoined += (rejoined.empty() ? "" : " ") + *it;
  EXPECT_EQ(rejoined, visual);
}

// Arabic and Thai have no italic face: SDL_ttf slants them, and each word measured alone pays for
// the slant. A line as wide as the whole text still holds all of it, filled from either end.
TEST_F(TextLayoutTest, ASlantedLineHoldsWhatFitsAsAWhole) {
  for (const std::string& text : {ShapeArabic("فيديو قصير يضاعف عملاتك ثلاث مرات!", true, true),
                                  std::string("ดูวิดีโอสั้น ๆ รับเหรียญสามเท่า ขอบคุณที่แชร์")}) {
    SCOPED_TRACE(text);
    TextLayoutRequest r = Request(text, 0, 24);
    r.fontSize = 12;
    r.style = FontStyle::Italic;
    r.width = system_.Inspect(r).preferredWidth + 1;
    EXPECT_EQ(system_.Inspect(r).lines.size(), 1u);
  }
}

TEST_F(TextLayoutTest, AlignmentPlacesTheInk) {
  const struct {
    TextAnchor anchor;
    bool left, right, top, bottom;  // which edges the ink hugs
  } cases[] = {{TextAnchor::UpperLeft, true, false, true, false},
               {TextAnchor::MiddleRight, false, true, false, false},
               {TextAnchor::LowerCenter, false, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    TextLayoutRequest r = Request("Mahjong", 200, 80);
    r.alignment = c.anchor;
    const RenderedText t = system_.Render(r);
    ASSERT_EQ(t.picture->width, 200);
    ASSERT_EQ(t.picture->height, 80);
    const Ink ink = InkOf(*t.picture);
    ASSERT_TRUE(ink.any());
    const int inkW = ink.right - ink.left + 1;
    EXPECT_EQ(ink.left <= 3, c.left) << ink.left;
    EXPECT_EQ(ink.right >= 196, c.right) << ink.right;
    if (!c.left && !c.right) {
      EXPECT_NEAR(ink.left, 200 - inkW - ink.left, 3);  // centred
    }
    EXPECT_EQ(ink.top <= 10, c.top) << ink.top;
    EXPECT_EQ(ink.bottom >= 72, c.bottom) << ink.bottom;
  }
}

TEST_F(TextLayoutTest, PixelScaleSharpensWithoutChangingTheLayout) {
  TextLayoutRequest r = Request("Mahjong tiles", 160, 40);
  r.alignment = TextAnchor::UpperLeft;
  const RenderedText one = system_.Render(r);
  r.pixelScale = 2.5f;
  const RenderedText big = system_.Render(r);
  EXPECT_EQ(big.picture->width, 400);
  EXPECT_EQ(big.picture->height, 100);
  EXPECT_FLOAT_EQ(big.preferredWidth, one.preferredWidth);  // canvas units either way
  const Ink a = InkOf(*one.picture), b = InkOf(*big.picture);
  EXPECT_NEAR((b.right - b.left + 1) / 2.5f, a.right - a.left + 1, 2.0f);
}

// Text that does not fit is laid out as in a rectangle big enough and cut at the picture's edge.
TEST_F(TextLayoutTest, TextTallerThanTheRectangleIsCutAtItsEdges) {
  for (TextAnchor anchor : {TextAnchor::UpperLeft, TextAnchor::LowerRight}) {
    SCOPED_TRACE(static_cast<int>(anchor));
    TextLayoutRequest small = Request("one\ntwo\nthree\nfour\nfive", 100, 40);
    small.alignment = anchor;
    TextLayoutRequest tall = small;
    tall.height = 200;
    const RenderedText cut = system_.Render(small), whole = system_.Render(tall);
    EXPECT_EQ(cut.picture->height, 40);
    EXPECT_GT(cut.preferredHeight, 100);
    const int offset = anchor == TextAnchor::UpperLeft ? 0 : 160;  // rows of the tall picture shown
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 100; ++x)
        ASSERT_EQ(cut.picture->rgba[(y * 100 + x) * 4 + 3], whole.picture->rgba[((y + offset) * 100 + x) * 4 + 3])
            << x << "," << y;
    EXPECT_TRUE(InkOf(*cut.picture).any());
  }
}

// Letters of a script whose font reaches past the Latin line box (the dots under Arabic letters)
// are drawn whole in a rectangle exactly one line high: the picture has a margin above and below,
// where their ink lies. A Latin text keeps a picture of the rectangle alone.
TEST_F(TextLayoutTest, LettersThatReachPastTheirLineBoxAreDrawnWhole) {
  const float line = Height("x", 0);
  const struct {
    std::string text;
    bool reachesPast;
  } cases[] = {{ShapeArabic("بي بيت", true, true), true}, {"Mahjong", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TextLayoutRequest r = Request(c.text, 200, line);
    const RenderedText t = system_.Render(r);
    const int bleed = static_cast<int>(std::lround(t.bleed));
    EXPECT_EQ(t.picture->height, static_cast<int>(std::lround(line)) + 2 * bleed);
    const Ink ink = InkOf(*t.picture);
    ASSERT_TRUE(ink.any());
    if (c.reachesPast) {
      EXPECT_GT(bleed, 0);
      EXPECT_GT(ink.bottom, bleed + static_cast<int>(line)) << "the dots under the letters are drawn";
    } else {
      EXPECT_EQ(bleed, 0);
    }
  }
}

TEST_F(TextLayoutTest, PicturesAreCachedUntilTheRequestChanges) {
  TextLayoutRequest r = Request("Level 12", 120, 30);
  const auto before = system_.stats();
  const RenderedText a = system_.Render(r);
  const RenderedText b = system_.Render(r);
  EXPECT_EQ(a.picture, b.picture);
  r.color = Color(1, 0, 0);
  const RenderedText red = system_.Render(r);
  EXPECT_NE(red.picture, a.picture);
  EXPECT_EQ(red.picture->rgba[0], 255);
  EXPECT_EQ(red.picture->rgba[1], 0);
  r.text = "Level 13";
  EXPECT_NE(system_.Render(r).picture, a.picture);
  const auto after = system_.stats();
  EXPECT_EQ(after.pictureHits - before.pictureHits, 1u);
  EXPECT_EQ(after.pictureMisses - before.pictureMisses, 3u);
}

TEST(TextCacheBudget, OldPicturesGoPastTheBudget) {
  SdlTextSystem::Options o;
  o.pictureCacheBytes = 200 * 40 * 4 * 3 + 2000;  // about three pictures
  SdlTextSystem system(o);
  ASSERT_TRUE(system.ready());
  for (int i = 0; i < 10; ++i) {
    TextLayoutRequest r;
    r.text = "Level " + std::to_string(i);
    r.width = 200;
    r.height = 40;
    system.Render(r);
  }
  EXPECT_LE(system.stats().pictureBytes, o.pictureCacheBytes);
  EXPECT_EQ(system.stats().pictures, 3u);
}

// Texts from players and the network: nothing may crash or grow without bound.
TEST_F(TextLayoutTest, HostileRequestsStayBounded) {
  const struct {
    const char* name;
    TextLayoutRequest r;
  } cases[] = {
      {"bad utf8", [] { TextLayoutRequest r; r.text = "\xFF\xFE\xC3"; r.width = 50; r.height = 20; return r; }()},
      {"nan scale", [] { TextLayoutRequest r; r.text = "x"; r.width = 50; r.height = 20; r.pixelScale = NAN; return r; }()},
      {"negative rect", [] { TextLayoutRequest r; r.text = "x"; r.width = -5; r.height = -5; return r; }()},
      {"huge rect", [] { TextLayoutRequest r; r.text = "x"; r.width = 1e9f; r.height = 1e9f; r.pixelScale = 1e6f; return r; }()},
      {"huge font", [] { TextLayoutRequest r; r.text = "xy"; r.fontSize = 1 << 30; r.width = 50; r.height = 20; return r; }()},
      {"zero font", [] { TextLayoutRequest r; r.text = "xy"; r.fontSize = 0; r.width = 50; r.height = 20; return r; }()},
      {"long text", [] { TextLayoutRequest r; r.text = std::string(200000, 'w'); r.width = 300; r.height = 100; r.wrap = false; return r; }()},
      {"controls", [] { TextLayoutRequest r; r.text = std::string("a\0b\r\x01\x7F", 6); r.width = 50; r.height = 20; return r; }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RenderedText t = system_.Render(c.r);
    ASSERT_NE(t.picture, nullptr);
    EXPECT_GE(t.picture->width, 1);
    EXPECT_LE(t.picture->width, 4096);
    EXPECT_LE(t.picture->height, 4096);
    EXPECT_EQ(t.picture->rgba.size(), static_cast<size_t>(t.picture->width) * t.picture->height * 4);
    EXPECT_TRUE(std::isfinite(t.preferredWidth) && std::isfinite(t.preferredHeight));
  }
}

}  // namespace
}  // namespace eng
