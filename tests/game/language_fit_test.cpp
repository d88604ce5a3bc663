// Every text of the menu and the game screen fits the box laid out for it and has a glyph for every
// character, in each of the 22 languages and in both builds. The texts are measured by the real text
// system with the installed fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "game/Language.h"
#include "game/Languages_Board.h"
#include "game/Languages_Menu.h"
#include "menu_fixture.h"
#include "platform/core/rect_transform.h"
#include "platform/text/sdl_text_system.h"

namespace {

// A line box is taller than the ink of its letters: a text over its box by less than a quarter of a
// line shows no more than it should.
float Tolerance(const eng::Text& t) { return std::max(1.0f, 0.25f * 1.36f * t.fontSize * t.lineSpacing); }

class TextFit {
 public:
  explicit TextFit(eng::Engine& e) {
    e.Provide<eng::TextSystem>(&system_);
    e.Provide<eng::TextMeasurer>(&system_);
  }
  bool ready() const { return system_.ready(); }

  // Whether the text runs out of its box.
  static bool Overflows(const eng::Text& t) {
    const eng::Rect r = t.gameObject()->rectTransform()->rect();
    return (!t.wrap && t.preferredWidth() > r.width + Tolerance(t)) || t.preferredHeight() > r.height + Tolerance(t);
  }

  // One line per text that overflows its box or lacks a glyph.
  void Check(const std::string& where, const std::string& key, const eng::Text* t, std::ostream& faults) {
    if (!t || t->text.empty()) return;
    const eng::Rect r = t->gameObject()->rectTransform()->rect();
    const float width = t->preferredWidth(), height = t->preferredHeight();
    const bool over = Overflows(*t);
    eng::TextLayoutRequest q;
    q.text = t->text;
    q.font = t->font;
    q.fontSize = t->fontSize;
    q.style = t->fontStyle;
    q.width = r.width;
    q.height = r.height;
    q.wrap = t->wrap;
    const auto missing = system_.Inspect(q).missing;
    if (over || !missing.empty())
      faults << where << " " << key << " \"" << t->text << "\": " << width << " x " << height << " in " << r.width
             << " x " << r.height << (missing.empty() ? "" : " (missing glyphs)") << "\n";
  }

 private:
  eng::SdlTextSystem system_;
};

struct Case {
  bool portrait;
  std::string language;
};
std::vector<Case> Cases() {
  std::vector<Case> out;
  for (bool portrait : {true, false})
    for (const std::string& language : LanguageNames()) out.push_back({portrait, language});
  return out;
}

class LanguageFit : public ::testing::TestWithParam<Case> {};

TEST_P(LanguageFit, MenuTexts) {
  const Case& c = GetParam();
  MenuFixture f(c.portrait, 20);
  TextFit fit(f.g.e);
  ASSERT_TRUE(fit.ready());
  f.LaterStart();
  f.g.prefs->SetString("language", c.language);
  Languages_Menu* lang = f.Open()->lang;
  std::map<std::string, eng::Text*> texts = lang->elements;
  texts["playTutorial"] = lang->playTutorial;
  std::ostringstream faults;
  for (const auto& [key, t] : texts) fit.Check(c.language, key, t, faults);
  EXPECT_EQ(faults.str(), "");
}

TEST_P(LanguageFit, GameScreenTexts) {
  const Case& c = GetParam();
  GameFixture g(c.portrait, true);
  TextFit fit(g.e);
  ASSERT_TRUE(fit.ready());
  g.AddLevel(700, MakeBoard(6, 4, {{{0, 0}, {2, 0}}}));
  g.prefs->SetString("language", c.language);
  BoardManager* b = g.PlayLevel(10, 700);
  Languages_Board* lang = b->lang;
  // What the screen builds from the catalogue's methods, in their boxes.
  lang->elements.at("star3")->text = lang->timeUnderString("12", "30");
  lang->elements.at("gain_more")->text = lang->Gain_More(1500);
  lang->elements.at("levelreward10")->text = lang->CongratulationOnReaching("500");
  lang->elements.at("level")->text = lang->LevelCaption(1500);
  std::ostringstream faults;
  for (const auto& [key, t] : lang->elements) fit.Check(c.language, key, t, faults);
  EXPECT_EQ(faults.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.portrait ? "Portrait" : "Landscape") + "_" + i.param.language;
                         });

}  // namespace
