// The editor in the player's language: its texts, the counts built from the catalogue's forms, the
// placement errors, the layout changes of a language and Arabic shaped for display.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "game/Languages_Editor.h"
#include "platform/text/text_system.h"

namespace {

std::string Shaped(const std::string& s) { return eng::ShapeArabic(s, true, true); }

struct Shown {
  std::string step1, help, count2, count1, left3, left1;
};

Shown Read(EditorFixture& f, Editor* ed) {
  Shown s;
  s.step1 = f.Text("step1");
  s.help = f.Text("help");
  ed->_Total = 2;
  ed->SetTileCountTxt();
  s.count2 = f.Text("tiles_count");
  ed->_Total = 1;
  ed->SetTileCountTxt();
  s.count1 = f.Text("tiles_count");
  ed->_Total = 161;
  ed->SetTileCountTxt();
  s.left3 = f.Text("tile_left_count");
  ed->_Total = 163;
  ed->SetTileCountTxt();
  s.left1 = f.Text("tile_left_count");
  return s;
}

TEST(EditorLanguage, TheScreenAndItsCountsInTheLanguage) {
  const struct {
    const char* language;
    Shown want;
    const char* too_high;
  } cases[] = {
      {"English",
       {"Double-tap anywhere to create a tile.", "Help", "2 tiles", "1 tile", "3 tiles left", "1 tile left"},
       "Too high!"},
      {"Dutch",  // not translated: English
       {"Double-tap anywhere to create a tile.", "Help", "2 tiles", "1 tile", "3 tiles left", "1 tile left"},
       "Too high!"},
      {"French",
       {"Touchez deux fois n'importe où pour créer une tuile.", "Aide", "2 tuiles", "1 tuile", "3 tuiles restantes",
        "1 tuile restante"},
       "Trop haut !"},
      {"Russian",  // one counter form for every number
       {"Дважды нажмите в любом месте, чтобы создать кость.", "Помощь", "2 шт.", "1 шт.", "Осталось костей: 3",
        "Осталось костей: 1"},
       "Слишком высоко!"},
      {"ChineseSimplified",
       {"在任意位置双击即可创建一张牌。", "帮助", "2 张牌", "1 张牌", "剩3张牌", "剩1张牌"}, "太高了！"},
      {"Arabic",
       {Shaped("انقر نقرًا مزدوجًا في أي مكان لإنشاء قطعة."), Shaped("مساعدة"), "2 " + Shaped("قطعة"),
        "1 " + Shaped("قطعة"), Shaped("القطع المتبقية:3"), Shaped("القطع المتبقية:1")},
       "مرتفع جدًا!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    EditorFixture f;
    f.g.prefs->SetString("language", c.language);
    Editor* ed = f.OpenWithoutTutorial();
    EXPECT_EQ(ed->lang->language, c.language);
    const Shown s = Read(f, ed);
    EXPECT_EQ(s.step1, c.want.step1);
    EXPECT_EQ(s.help, c.want.help);
    EXPECT_EQ(s.count2, c.want.count2);
    EXPECT_EQ(s.count1, c.want.count1);
    EXPECT_EQ(s.left3, c.want.left3);
    EXPECT_EQ(s.left1, c.want.left1);
    // A placement error shows the language's text (shaped in Arabic).
    const std::string too_high = std::string(c.language) == "Arabic" ? Shaped(c.too_high) : c.too_high;
    EXPECT_EQ(ed->lang->too_high, too_high);
  }
}

// The landscape build's larger type needs a smaller third tutorial step in French; the portrait
// one keeps the scene's size.
TEST(EditorLanguage, ALanguageChangesTheSizesItsTextsNeedInItsBuild) {
  int sizes[2] = {};
  for (bool portrait : {true, false}) {
    EditorFixture f(portrait);
    f.g.prefs->SetString("language", "French");
    sizes[portrait] = f.Open()->lang->elements.at("step3")->fontSize;
  }
  EXPECT_EQ(sizes[false], 19);
  EditorFixture english(true);
  EXPECT_EQ(sizes[true], english.Open()->lang->elements.at("step3")->fontSize);
}

TEST(EditorLanguage, EveryTextElementIsNamedAfterItsKey) {
  EditorFixture f;
  f.g.prefs->SetString("language", "German");
  Editor* ed = f.Open();
  for (const auto& [key, t] : ed->lang->elements) {
    ASSERT_NE(t, nullptr) << key;
    EXPECT_EQ(f.g.e.FindAny(key), t->gameObject()) << key;
  }
  EXPECT_EQ(f.Text("save_quit"), ed->lang->elements.at("save_quit")->text);
}

}  // namespace
