// Which language the screens take (the stored choice, else the device's, stored), the chooser in
// the menu, and what each screen shows in a language.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "game/Languages_Board.h"
#include "game/Languages_Menu.h"
#include "menu_fixture.h"
#include "platform/core/rect_transform.h"
#include "platform/text/text_system.h"

namespace {

// Expected Arabic is written plainly and put through the engine's own shaper, so the comparisons
// check which text was shaped, not the glyph forms themselves.
std::string Shaped(const std::string& s) { return eng::ShapeArabic(s, true, true); }

TEST(LanguageChoice, TheStoredChoiceElseTheDevicesLanguageStoredAsItIs) {
  const struct {
    const char* stored;  // null: nothing stored yet
    const char* device;
    const char* language;
    const char* play;  // the menu's play button
  } cases[] = {
      {nullptr, "Chinese", "ChineseSimplified", "开始游戏"},  // Chinese of no stated script
      {nullptr, "ChineseTraditional", "ChineseTraditional", "開始遊戲"},
      {nullptr, "Dutch", "Dutch", "Play"},      // not translated: English, but stored as it is
      {nullptr, "Unknown", "Unknown", "Play"},
      {nullptr, "English", "English", "Play"},
      {"French", "German", "French", "Jouer"},  // the stored choice wins
      {"Klingon", "German", "Klingon", "Play"},
  };
  // Each case gets a fixture of its own, since a language stored by one case would win over the
  // device's in the next. Both settings must be in place before Open, where the menu takes its
  // language.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + (c.stored ? c.stored : "-"));
    MenuFixture f;
    f.LaterStart();
    f.g.device.language = c.device;
    if (c.stored) f.g.prefs->SetString("language", c.stored);
    Languages_Menu* lang = f.Open()->lang;
    EXPECT_EQ(lang->language, c.language);
    // Checked apart from the label: Dutch and Klingon stay stored under their own names though the
    // button reads Play.
    EXPECT_EQ(f.g.prefs->GetString("language"), c.language);
    EXPECT_EQ(lang->playMain->text, c.play);
  }
}

TEST(LanguageChoice, AnUntranslatedLanguageShowsEnglishOnTheGameScreen) {
  GameFixture g(true, true);
  g.AddLevel(700, MakeBoard(6, 4, {{{0, 0}, {2, 0}}}));
  g.device.language = "Dutch";
  BoardManager* b = g.PlayLevel(12, 700);
  EXPECT_EQ(g.prefs->GetString("language"), "Dutch");
  EXPECT_EQ(b->LevelCountText->text, "Level 12");
  EXPECT_EQ(b->lang->elements.at("resume")->text, "Resume");
  EXPECT_EQ(b->lang->time_up, "time is up");
  // The text names twice the argument, so 150 gives 300.
  EXPECT_EQ(b->lang->Gain_More(150), "gain 300 additional coins?");
}

TEST(LanguageChoice, TheGameScreensCountersAndTexts) {
  GameFixture g(true, true);
  g.AddLevel(700, MakeBoard(6, 4, {{{0, 0}, {2, 0}}}));
  const struct {
    const char* language;
    const char* counter;  // of level 12
    const char* resume;
  } cases[] = {
      {"English", "Level 12", "Resume"},
      {"ChineseSimplified", "第12级", "继续"},
      {"ChineseTraditional", "第12級", "繼續"},
      {"Japanese", "レベル 12", "再開"},
      {"Malay", "Tahap 12", "Sambung"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    g.prefs->SetString("language", c.language);
    // The scene is loaded anew for each language, and the new board reads the choice stored just
    // before.
    BoardManager* b = g.PlayLevel(12, 700);
    EXPECT_EQ(b->LevelCountText->text, c.counter);
    EXPECT_EQ(b->lang->elements.at("resume")->text, c.resume);
  }
  // Arabic: the level word and the number shaped as one, the digits Arabic-Indic.
  g.prefs->SetString("language", "Arabic");
  BoardManager* b = g.PlayLevel(12, 700);
  EXPECT_EQ(b->LevelCountText->text, Shaped("المستوى12"));
  // The comparison above runs the shaper on both sides, so it would hold whatever digits came out.
  // This one pins the Arabic-Indic digits themselves.
  EXPECT_NE(b->LevelCountText->text.find("١٢"), std::string::npos);
  EXPECT_EQ(b->lang->level_str, "المستوى");  // kept whole for the counter
  EXPECT_EQ(b->lang->time_up, Shaped("انتهى الوقت"));
  EXPECT_EQ(b->lang->elements.at("resume")->text, Shaped("متابعة"));
  EXPECT_EQ(b->lang->Gain_More(100), Shaped("هل تريد ربح 200 عملة إضافية؟"));
}

TEST(LanguageChoice, TheGameScreensTextMethods) {
  GameFixture g(true, true);
  g.AddLevel(700, MakeBoard(6, 4, {{{0, 0}, {2, 0}}}));
  // Each row calls a method with arguments of its own. INT_MAX doubles to 4294967294, past the
  // range of a 32-bit int, so the doubling has to be done in a wider type. Seconds of 5 come out
  // as 2:05 in Italian's clock form, while English prints 0 as a single digit. Level 60 has no
  // English text of its own and takes the general one, which holds the title; Dutch falls back to
  // the English text for 50.
  const struct {
    const char* language;
    std::function<std::string(Languages_Board&)> call;
    const char* text;
  } cases[] = {
      {"English", [](Languages_Board& l) { return l.Gain_More(150); }, "gain 300 additional coins?"},
      {"English", [](Languages_Board& l) { return l.Gain_More(INT_MAX); }, "gain 4294967294 additional coins?"},
      {"English", [](Languages_Board& l) { return l.timeUnderString("2", "0"); }, "time under 2min0s"},
      {"Italian", [](Languages_Board& l) { return l.timeUnderString("2", "5"); }, "tempo sotto 2:05"},
      {"Korean", [](Languages_Board& l) { return l.timeUnderString("2", "0"); }, "남은 시간 2분 0초 미만"},
      {"English", [](Languages_Board& l) { return l.CongratulationOnReaching("20"); },
       "Congratulations on reaching level 20!"},
      {"Hungarian", [](Languages_Board& l) { return l.CongratulationOnReaching("50"); },
       "Gratulálunk a(z) 50. szint eléréséhez!"},
      {"English", [](Languages_Board& l) { return l.Msg_strings(400, "Dunmere"); },
       "Stunning, level 400! You are the king of Dunmere!"},
      {"English", [](Languages_Board& l) { return l.Msg_strings(60, "Tesselane"); },
       "Congratulations on playing this far Tesselane! Very impressive!"},
      {"French", [](Languages_Board& l) { return l.Msg_strings(200, "Dunmere"); },
       "Vous êtes officiellement un maître du Mahjong ! Félicitations pour le niveau 200 de Dunmere !!"},
      {"Dutch", [](Languages_Board& l) { return l.Msg_strings(50, "Dunmere"); }, "Level 50! Nice! :)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    g.prefs->SetString("language", c.language);
    EXPECT_EQ(c.call(*g.PlayLevel(5, 700)->lang), c.text);
  }
}

// Opens the menu before each test. m and lang point into the menu opened at that time, so a test
// that opens it again has to fetch them afresh, as the German one does with m.
class Chooser : public ::testing::Test {
 protected:
  void SetUp() override {
    f.LaterStart();
    m = f.Open();
    lang = m->lang;
  }
  // Null when there is no such button or no text is found beneath it, so a caller asserts on the
  // result before reading the label.
  eng::Text* Label(const std::string& button) {
    eng::GameObject* o = f.Find(button);
    return o ? o->GetComponentInChildren<eng::Text>(true) : nullptr;
  }
  MenuFixture f;
  MenuManager* m = nullptr;
  Languages_Menu* lang = nullptr;
};

TEST_F(Chooser, OneButtonPerLanguageNamedInItsOwnLanguageInAListThatScrolls) {
  f.Press("ShowLanguageChoice");
  EXPECT_TRUE(lang->languageContainer->activeSelf());
  const struct {
    const char* name;
    std::string label;
  } some[] = {{"English", "English"}, {"French", "Français"}, {"ChineseTraditional", "繁體中文"},
              {"Thai", "ไทย"},          {"Malay", "Bahasa Melayu"}, {"Arabic", Shaped("العربية")}};
  for (const auto& s : some) {
    ASSERT_NE(Label("ChooseLanguage_" + std::string(s.name)), nullptr) << s.name;
    EXPECT_EQ(Label("ChooseLanguage_" + std::string(s.name))->text, s.label);
  }
  int buttons = 0;
  // A found button adds 1 and a missing one 0. The names come from LanguageNames, so a language
  // added there with its button raises the expected 22.
  for (const std::string& name : LanguageNames()) buttons += f.Find("ChooseLanguage_" + name) != nullptr;
  EXPECT_EQ(buttons, 22);
  eng::GameObject* view = f.Find("languageList");
  auto* scroll = view->GetComponent<eng::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The content must be taller than the window onto it, or there would be nothing to scroll.
  EXPECT_GT(scroll->content->rect().height, view->rectTransform()->rect().height);
}

TEST_F(Chooser, PickingALanguageSwitchesTheMenuAtOnceAndStoresIt) {
  f.Press("ShowLanguageChoice");
  f.Press("ChooseLanguage_German");
  EXPECT_FALSE(lang->languageContainer->activeSelf());
  EXPECT_EQ(f.g.prefs->GetString("language"), "German");
  EXPECT_EQ(lang->playMain->text, "Spielen");
  EXPECT_EQ(lang->playTutorial->text, "Spielen");
  // German has its own size for this label; English uses 30.
  EXPECT_EQ(lang->playMain->fontSize, 26);
  EXPECT_EQ(lang->playMain->fontStyle, eng::FontStyle::Normal);
  EXPECT_EQ(lang->elements.at("options")->text, "Optionen");
  EXPECT_EQ(lang->appear_offline, "Du bist anscheinend offline. Bitte versuche es später noch einmal...");
  // The menu comes back in German.
  m = f.Open();
  EXPECT_EQ(m->lang->playMain->text, "Spielen");
}

// Arabic changes wording, title style and line spacing. Switching back happens in the same menu,
// so no fresh scene restores the defaults and the English choice has to set each of them again.
TEST_F(Chooser, EnglishAfterArabicRewritesEveryTextAndTheTitle) {
  lang->ChooseLanguage("Arabic");
  EXPECT_EQ(lang->playMain->text, Shaped("العب"));
  EXPECT_EQ(lang->elements.at("classic_mode")->text, Shaped("الوضع الكلاسيكي"));
  EXPECT_EQ(lang->mainTitle->text, Shaped("ماهجونغ\nتيسيلين"));
  EXPECT_EQ(lang->mainTitle->fontStyle, eng::FontStyle::Bold);
  EXPECT_FLOAT_EQ(lang->mainTitle->lineSpacing, 1);
  EXPECT_EQ(lang->titleTutorial->text, lang->mainTitle->text);
  EXPECT_EQ(lang->played, Shaped("لُعبت"));

  lang->ChooseLanguage("English");
  // Going through the whole map catches a label that keeps its Arabic text, whichever key it has.
  for (const auto& [key, t] : lang->elements) EXPECT_EQ(t->text, lang->EnglishText(key)) << key;
  EXPECT_EQ(lang->mainTitle->text, "Tesselane");
  EXPECT_FLOAT_EQ(lang->mainTitle->lineSpacing, 0.7f);
  EXPECT_EQ(lang->mainTitle->fontStyle, eng::FontStyle::Normal);
  EXPECT_EQ(lang->titleTutorial->text, "Tesselane");
  EXPECT_FLOAT_EQ(lang->titleTutorial->lineSpacing, 0.7f);
  EXPECT_EQ(lang->playTutorial->text, "Play");
  EXPECT_EQ(lang->playMain->fontSize, 30);
  EXPECT_EQ(lang->played, "Played");
  // A language may move elements as well, so an English position is checked too.
  EXPECT_EQ(lang->elements.at("watch_video_earn2000")->gameObject()->rectTransform()->anchoredPosition.y, -40);
}

TEST_F(Chooser, SimplifiedChineseHidesTheFacebookButtonAndFriendsTabForTheVisit) {
  // Made by hand and assigned to lang's fields, so the test does not depend on the menu having
  // created these buttons.
  eng::GameObject* fb = f.g.e.CreateObject("btnFB");
  eng::GameObject* friends = f.g.e.CreateObject("btnFriends");
  lang->btnFB = fb;
  lang->btnFriends = friends;
  lang->ChooseLanguage("ChineseSimplified");
  EXPECT_FALSE(fb->activeSelf());
  EXPECT_FALSE(friends->activeSelf());
  EXPECT_EQ(lang->playMain->text, "开始游戏");
  lang->ChooseLanguage("French");
  // Choosing another language rewrites the labels but does not bring the two objects back.
  EXPECT_FALSE(fb->activeSelf());
  EXPECT_FALSE(friends->activeSelf());
  EXPECT_EQ(lang->playMain->text, "Jouer");
}

// Malay is no system language: only the chooser reaches it, and the other screens follow.
TEST_F(Chooser, MalayThroughTheChooserReachesTheGameScreen) {
  f.Press("ShowLanguageChoice");
  f.Press("ChooseLanguage_Malay");
  EXPECT_EQ(f.g.prefs->GetString("language"), "Malay");
  EXPECT_EQ(lang->playMain->text, "Main");
  f.g.AddLevel(700, MakeBoard(6, 4, {{{0, 0}, {2, 0}}}));
  // The choice travels through the settings store, which both scenes share because the game runs
  // on the menu fixture's own engine.
  BoardManager* b = f.g.PlayLevel(3, 700);
  EXPECT_EQ(b->LevelCountText->text, "Tahap 3");
}

TEST_F(Chooser, TheWelcomeMessageIsNeverShaped) {
  lang->ChooseLanguage("Arabic");
  // The expected text is not passed through Shaped, unlike the Arabic labels of the menu. The
  // title argument comes out in its Arabic wording, on one line where mainTitle breaks it in two.
  EXPECT_EQ(lang->Welcome("Tesselane"), "مرحبًا بك في ماهجونغ تيسيلين! أضفنا 2000 عملة إلى حسابك. استمتع باللعب!");
  lang->ChooseLanguage("Spanish");
  EXPECT_EQ(lang->Welcome("Tesselane"),
            "¡Bienvenido a Tesselane! Hemos añadido 2000 monedas a tu cuenta. ¡Que lo disfrutes!");
}

// The runner finds a text by its key (`ui level`), shown or not, in any language.
void ExpectNamedAfterKeys(const eng::Engine& e, const std::map<std::string, eng::Text*>& elements) {
  for (const auto& [key, t] : elements) {
    // A failed ASSERT returns from this helper alone. It has to come before t is used to reach its
    // object.
    ASSERT_NE(t, nullptr) << key;
    // The object itself is compared, not just its name, so another object of the same name found
    // first would fail here.
    EXPECT_EQ(e.FindAny(key), t->gameObject()) << key;
  }
}

TEST(LanguageChoice, EveryTextElementIsNamedAfterItsKey) {
  for (const char* language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    MenuFixture f;
    f.LaterStart();
    // One stored choice serves both screens: the menu reads it on Open, and the game scene loaded
    // afterwards reads it again.
    f.g.prefs->SetString("language", language);
    ExpectNamedAfterKeys(f.g.e, f.Open()->lang->elements);
    GameFixture& g = f.g;
    g.AddLevel(700, MakeBoard(6, 4, {{{0, 0}, {2, 0}}}));
    ExpectNamedAfterKeys(g.e, g.PlayLevel(12, 700)->lang->elements);
  }
}

}  // namespace
