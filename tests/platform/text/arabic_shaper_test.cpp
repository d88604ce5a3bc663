// Expected forms worked out from Unicode's joining rules: a dual-joining letter takes its
// initial, medial or final form by whether the letters beside it join; alef, dal, reh, waw and
// teh marbuta join only to the letter before them; lam followed by alef becomes one ligature.
// Visual order is the logical order reversed for the Arabic letters only.
#include <gtest/gtest.h>

#include "platform/text/text_system.h"
#include "platform/text/utf8.h"

namespace eng {
namespace {

std::u32string Shape(const std::u32string& logical, bool keepDiacritics = true, bool arabicDigits = false) {
  return text::DecodeUtf8(ShapeArabic(text::EncodeUtf8(logical), keepDiacritics, arabicDigits));
}

std::string Hex(const std::u32string& s) {
  std::string out;
  char buf[16];
  for (char32_t c : s) {
    std::snprintf(buf, sizeof buf, "%s%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

struct ShapeCase {
  const char* name;
  std::u32string logical;
  std::u32string visual;
  bool keepDiacritics = true;
  bool arabicDigits = false;
};

class ArabicShaping : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ArabicShaping, GivesPresentationFormsInVisualOrder) {
  const ShapeCase& c = GetParam();
  EXPECT_EQ(Hex(Shape(c.logical, c.keepDiacritics, c.arabicDigits)), Hex(c.visual));
}

const ShapeCase kCases[] = {
    // سلام: seen initial, lam+alef after a joining letter → final ligature, meem after alef isolated.
    {"Salam", U"\u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB3"},
    // مرحبا: reh does not join forward, so hah starts a new joined group.
    {"Marhaba", U"\u0645\u0631\u062D\u0628\u0627", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
    // لا alone: the isolated ligature.
    {"LamAlefIsolated", U"\u0644\u0627", U"\uFEFB"},
    // السلام: alef isolated, lam initial (alef does not join forward), seen medial, lam-alef final.
    {"AsSalam", U"\u0627\u0644\u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB4\uFEDF\uFE8D"},
    // أهلا: alef with hamza isolated, heh initial, lam-alef final.
    {"Ahlan", U"\u0623\u0647\u0644\u0627", U"\uFEFC\uFEEB\uFE83"},
    // Harakat are transparent to joining and follow their letter in the visual string.
    {"DiacriticsKept", U"\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627",
     U"\uFE8E\uFE92\u064B\uFEA3\u064E\uFEAE\u0652\uFEE3\u064E"},
    {"DiacriticsDropped", U"\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3",
     false},
    // هٰذا without its superscript alef: heh initial, thal final; thal does not join forward,
    // so the alef after it stands isolated.
    {"SuperscriptAlefDropped", U"\u0647\u0670\u0630\u0627", U"\uFE8D\uFEAC\uFEEB", false},
    {"DigitsAlone", U"12", U"\u0661\u0662", true, true},
    {"DigitsAloneKeptWestern", U"12", U"12"},
    // لدي 12 قطعة: the words swap, the number keeps its own order between them.
    {"NumberInsideSentence", U"\u0644\u062F\u064A 12 \u0642\u0637\u0639\u0629",
     U"\uFE94\uFECC\uFEC4\uFED7 \u0661\u0662 \uFEF1\uFEAA\uFEDF", true, true},
    // A level counter: the word then the number with no space; the number ends up on the left.
    {"WordThenNumber", U"\u0645\u0631\u062D\u0628\u062712", U"\u0661\u0662\uFE8E\uFE92\uFEA3\uFEAE\uFEE3", true, true},
    // A Latin name keeps its order and lands on the left of an Arabic sentence it ends.
    {"LatinRunKeepsOrder", U"\u0645\u0631\u062D\u0628\u0627 Tesselane", U"Tesselane \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
    // Brackets are mirrored in right-to-left text.
    {"BracketsMirrored", U"(\u0645\u0631\u062D\u0628\u0627)", U"(\uFE8E\uFE92\uFEA3\uFEAE\uFEE3)"},
    // Each line is its own paragraph: lines keep their order.
    {"LinesKeepTheirOrder", U"\u0633\u0644\u0627\u0645\n\u0645\u0631\u062D\u0628\u0627",
     U"\uFEE1\uFEFC\uFEB3\n\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
    // Text without right-to-left letters is left alone, only its digits change.
    {"LatinOnlyUntouched", U"Level 12!", U"Level \u0661\u0662!", true, true},
    {"Empty", U"", U""},
};

INSTANTIATE_TEST_SUITE_P(Words, ArabicShaping, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArabicShapingInput, BadUtf8BecomesReplacementCharacters) {
  const std::string bad = "\xD8\xB3\xFF\xD9";  // seen, a stray byte, a cut-off sequence
  const std::u32string out = text::DecodeUtf8(ShapeArabic(bad, true, true));
  EXPECT_EQ(Hex(out), Hex(U"\uFFFD\uFFFD\uFEB1"));
}

}  // namespace
}  // namespace eng
