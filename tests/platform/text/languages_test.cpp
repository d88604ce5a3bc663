// Every language the game ships draws without a missing-glyph box, in the face meant for it.
// Also writes text_languages.png (one sample per language) into the build folder, for a person
// to look at.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text/sdl_text_system.h"
#include "platform/text/utf8.h"

namespace eng {
namespace {

struct Sample {
  const char* language;
  std::string text;
};

// Arabic is shaped here, as the text system is given letters already in visual order. The fonts
// are therefore checked for the presentation forms and for the Arabic digits that replace "10",
// not for the plain letters.
std::vector<Sample> Samples() {
  return {
      {"English", "Congratulations on reaching level 10! Well played!"},
      {"French", "Félicitations, niveau 10 atteint ! Bien joué ! Ça, où, œuvre, naïf, Ève."},
      {"German", "Glückwunsch zu Level 10! Gut gespielt! Größe, Äpfel, Übermäßig."},
      {"Spanish", "¡Felicidades por alcanzar el nivel 10! ¿Año, niño, acción?"},
      {"Italian", "Congratulazioni per il livello 10! Perché è già così."},
      {"Portuguese", "Parabéns pelo nível 10! Ação, coração, você, à toa."},
      {"Hungarian", "Gratulálunk a 10. szint eléréséhez! Árvíztűrő tükörfúrógép."},
      {"Polish", "Gratulacje osiągnięcia poziomu 10! Zażółć gęślą jaźń."},
      {"Bulgarian", "Поздравления за 10-то ниво! Ъгъл, щъркел, юнак, ябълка."},
      {"Romanian", "Felicitări pentru nivelul 10! Șirul țărilor, înșiși, ăsta."},
      {"Czech", "Gratulujeme k úrovni 10! Příliš žluťoučký kůň úpěl ďábelské ódy."},
      {"Greek", "Συγχαρητήρια για το επίπεδο 10! Ξεσκεπάζω την ψυχοφθόρα βδελυγμία."},
      {"Turkish", "Seviye 10'a ulaştınız! İyi oynadınız! Pijamalı hasta yağız şoföre çabucak güvendi."},
      {"Indonesian", "Kamu telah mencapai level 10. Permainan yang bagus!"},
      {"Japanese", "レベル10到達おめでとう！よくやった！麻雀の牌を揃えましょう。"},
      {"Korean", "레벨 10 달성을 축하합니다! 잘하셨어요! 마작 패를 맞춰 보세요."},
      {"Russian", "Поздравляем с 10-м уровнем! Съешь же ещё этих мягких французских булок."},
      {"ChineseSimplified", "恭喜达到10级！玩得好！请选择两张相同的麻将牌。"},
      {"ChineseTraditional", "恭喜達到10級！玩得好！請選擇兩張相同的麻將牌。"},
      {"Thai", "ยินดีด้วยที่คุณไปถึงระดับ 10! เล่นได้ดีมาก! กุ้งผัดน้ำปลา ที่นี่"},
      {"Arabic", ShapeArabic("تهانينا على الوصول إلى المستوى 10! أَحْسَنْتَ اللعب!", true, true)},
      {"Malay", "Tahniah kerana mencapai tahap 10! Permainan yang hebat!"},
      {"Symbols", "★★☆ ✓ ✔ ← → ↑ ↓ • … € ©"},
      {"Emoji", "Thanks 🙂👍 ❤️ 😀 🎉 👨‍👩‍👧 ☺︎ 🤔"},
  };
}

std::string Hex(char32_t c) {
  // Sixteen bytes are enough for "U+", eight hex digits and the closing zero.
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

class Languages : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without fonts.
    ASSERT_TRUE(system_.ready()) << "no Latin font installed";
    ASSERT_EQ(TTF_Init(), 0);  // for opening the chosen faces independently of the text system
  }
  void TearDown() override { TTF_Quit(); }

  // The rectangle is sized for the sheet as well: at its scale of 1.5, 860 × 70 becomes 1290 × 105
  // pixels, which fits beside the 220-pixel label column and inside a 110-pixel row.
  TextLayoutRequest RequestFor(const Sample& s) const {
    TextLayoutRequest r;
    r.text = s.text;
    r.fontSize = 24;
    r.alignment = TextAnchor::MiddleLeft;
    r.width = 860;
    r.height = 70;
    r.language = s.language;
    return r;
  }

  SdlTextSystem system_;
};

// Checks coverage twice: by the text system's own list of missing characters, then by opening each
// run's font again and asking SDL_ttf, so a wrong list cannot hide a gap.
TEST_F(Languages, EveryCharacterIsInTheFontChosenForIt) {
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(s.language);
    const TextLayoutInfo info = system_.Inspect(RequestFor(s));
    EXPECT_TRUE(info.missing.empty()) << "missing " << (info.missing.empty() ? "" : Hex(info.missing[0]));
    // Without lines the loops below would check nothing and the test would pass.
    ASSERT_FALSE(info.lines.empty());
    for (const auto& line : info.lines) {
      for (const auto& run : line.runs) {
        // A font file can be a collection of several faces, so the path alone does not name the
        // face. The size is arbitrary, as it does not change which glyphs exist.
        TTF_Font* font = TTF_OpenFontIndex(run.fontFile.c_str(), 20, run.faceIndex);
        ASSERT_NE(font, nullptr) << run.fontFile;
        for (char32_t cp : text::DecodeUtf8(run.text))
          EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << Hex(cp) << " not in " << run.fontFile;
        TTF_CloseFont(font);
      }
    }
  }
}

// The same Han character is drawn differently per locale: the language picks the CJK face.
TEST_F(Languages, HanFollowsTheLanguage) {
  // English says nothing about Han forms; its row fixes the simplified Chinese face as the
  // default.
  const struct {
    const char* language;
    const char* family;
  } cases[] = {{"Japanese", "Noto Sans CJK JP"},
               {"Korean", "Noto Sans CJK KR"},
               {"ChineseSimplified", "Noto Sans CJK SC"},
               {"ChineseTraditional", "Noto Sans CJK TC"},
               {"English", "Noto Sans CJK SC"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    TextLayoutRequest r;
    r.text = "麻雀";
    r.language = c.language;
    const TextLayoutInfo info = system_.Inspect(r);
    ASSERT_EQ(info.lines.size(), 1u);
    ASSERT_EQ(info.lines[0].runs.size(), 1u);
    TTF_Font* font = TTF_OpenFontIndex(info.lines[0].runs[0].fontFile.c_str(), 20, info.lines[0].runs[0].faceIndex);
    ASSERT_NE(font, nullptr);
    // Compare family names, not paths: the CJK faces can share one collection file and differ only
    // by index.
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), c.family);
    TTF_CloseFont(font);
  }
}

// Digits after a star belong to the words around them, not to the symbol font that drew the star.
TEST_F(Languages, SymbolsDoNotCaptureTheTextAfterThem) {
  TextLayoutRequest r;
  r.text = "Level ★★ 1,000 coins";
  const TextLayoutInfo info = system_.Inspect(r);
  ASSERT_EQ(info.lines.size(), 1u);
  const auto& runs = info.lines[0].runs;
  // The space on each side of the stars stays with the words, so the symbol font gets the two
  // stars and nothing else.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Level ");
  EXPECT_EQ(runs[1].text, "★★");
  EXPECT_EQ(runs[2].text, " 1,000 coins");
  // The same file as the first run shows that the text font came back, not just some font that has
  // digits.
  EXPECT_EQ(runs[2].fontFile, runs[0].fontFile);
  EXPECT_NE(runs[1].fontFile, runs[0].fontFile);
}

TEST_F(Languages, FontKeysFallBackToNotoSans) {
  const struct {
    const char* key;
    const char* family;
  } cases[] = {{"sans", "Noto Sans"}, {"serif", "Noto Serif"}, {"No Such Family", "Noto Sans"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TextLayoutRequest r;
    r.text = "Tesselane";
    r.font = c.key;
    const TextLayoutInfo info = system_.Inspect(r);
    ASSERT_EQ(info.lines.size(), 1u);
    TTF_Font* font = TTF_OpenFontIndex(info.lines[0].runs[0].fontFile.c_str(), 20, info.lines[0].runs[0].faceIndex);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), c.family);
    TTF_CloseFont(font);
  }
}

// Thai and CJK have no italic face, Symbols2 no bold one: SDL_ttf slants and emboldens instead.
TEST_F(Languages, MissingStylesAreSynthesised) {
  for (const char* text : {"สวัสดีครับ", "麻雀", "★★"}) {
    SCOPED_TRACE(text);
    TextLayoutRequest r;
    r.text = text;
    r.fontSize = 30;
    r.width = 200;
    r.height = 50;
    // Only the style changes between calls, so a difference in pixels can come from nothing else.
    // The lambda returns a copy of the pixels, which leaves the comparison independent of how long
    // the picture itself lives.
    auto pixels = [&](FontStyle style) {
      r.style = style;
      return system_.Render(r).picture->rgba;
    };
    const auto plain = pixels(FontStyle::Normal);
    EXPECT_NE(pixels(FontStyle::Italic), plain);
    EXPECT_NE(pixels(FontStyle::Bold), plain);
  }
}

// Builds one RGBA image with a row per sample, the label on the left and the text on the right.
// The size checks run along the way; how the glyphs look is left to the person viewing it.
TEST_F(Languages, WritesASheetOfAllSamples) {
  const auto samples = Samples();
  constexpr float kScale = 1.5f;
  const int labelW = 220, rowH = 110, sheetW = 1560;
  std::vector<uint8_t> sheet(static_cast<size_t>(sheetW) * rowH * samples.size() * 4, 0);
  // Clips at the right, bottom and top edges, as y0 is negative when the first row's picture has a
  // margin. There is no check on the left, so x0 must not be negative.
  auto paste = [&](const Picture& p, int x0, int y0) {
    for (int y = 0; y < p.height && y0 + y < rowH * static_cast<int>(samples.size()); ++y)
      for (int x = 0; x < p.width && x0 + x < sheetW && y0 + y >= 0; ++x) {
        const uint8_t* s = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
        uint8_t* d = &sheet[(static_cast<size_t>(y0 + y) * sheetW + x0 + x) * 4];
        const float a = s[3] / 255.0f;
        // Blends by the source's alpha: 255 over a background of 30 at alpha 128 gives 128 + 14.9,
        // stored as 142.
        for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(s[c] * a + d[c] * (1 - a));
        d[3] = 255;
      }
  };
  // The background must be filled before the first paste, because blending reads the pixels
  // already there.
  for (size_t i = 0; i < sheet.size(); i += 4) sheet[i] = 30, sheet[i + 1] = 34, sheet[i + 2] = 48, sheet[i + 3] = 255;
  for (size_t i = 0; i < samples.size(); ++i) {
    TextLayoutRequest label;
    label.text = samples[i].language;
    label.fontSize = 14;
    label.alignment = TextAnchor::MiddleLeft;
    // Sizes in a request are canvas units, so divide by the scale to get a picture of 220 × 110
    // pixels.
    label.width = labelW / kScale;
    label.height = rowH / kScale;
    label.pixelScale = kScale;
    label.color = Color(0.6f, 0.7f, 0.8f);
    paste(*system_.Render(label).picture, 8, static_cast<int>(i) * rowH);
    TextLayoutRequest r = RequestFor(samples[i]);
    r.pixelScale = kScale;
    const RenderedText t = system_.Render(r);
    // The picture is the rectangle, with a margin above and below for letters that reach past it.
    const int bleed = static_cast<int>(std::lround(t.bleed * kScale));
    ASSERT_EQ(t.picture->width, static_cast<int>(std::lround(r.width * kScale)));
    ASSERT_EQ(t.picture->height, static_cast<int>(std::lround(r.height * kScale)) + 2 * bleed);
    // Moving up by the margin puts the rectangle's own top on the row's top; the margin may reach
    // into the neighbouring rows.
    paste(*t.picture, labelW, static_cast<int>(i) * rowH - bleed);
    // A faint frame shows where the rectangle ends.
    for (int x = labelW; x < labelW + t.picture->width && x < sheetW; ++x)
      sheet[((static_cast<size_t>(i) * rowH) * sheetW + x) * 4 + 2] = 90;
  }
  // The surface borrows the sheet's memory, so the vector must outlive it, and freeing the surface
  // leaves the pixels alone. The pitch is in bytes: 1560 × 4 = 6240.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(sheet.data(), sheetW, rowH * static_cast<int>(samples.size()),
                                                      32, sheetW * 4, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  // A failed save does not end the test here, so the surface is still freed.
  EXPECT_EQ(IMG_SavePNG(s, TEXT_SHEET_PATH), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace eng
