// Every text of the menu (each panel, its lists and notices), the game screen (each panel) and the
// editor (each popup) fits the box laid out for it and has a glyph for every character, in each of
// the 22 languages and in both builds, shown at the moment or not. The texts are measured by the
// real text system with the installed fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "game/CommunityBoards.h"
#include "game/Editor.h"
#include "game/Language.h"
#include "game/Languages_Board.h"
#include "game/Languages_Editor.h"
#include "game/Languages_Menu.h"
#include "game/LevelSelection.h"
#include "menu_fixture.h"
#include "platform/doc/stored_document.h"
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

  // Every text under an object, hidden ones included.
  void CheckAllUnder(const std::string& where, eng::GameObject* o, std::ostream& faults) {
    if (!o) return;
    for (eng::Text* t : o->GetComponentsInChildren<eng::Text>(true)) Check(where, t->gameObject()->name, t, faults);
  }
  // Each of the texts a screen writes into one box, in turn.
  void CheckEach(const std::string& where, eng::Text* box, const std::vector<std::string>& texts, std::ostream& faults) {
    if (!box) return;
    for (const std::string& text : texts) {
      box->text = text;
      Check(where, box->gameObject()->name, box, faults);
    }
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
void PrintTo(const Case& c, std::ostream* os) { *os << (c.portrait ? "portrait " : "landscape ") << c.language; }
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

// The lists and notices the panels build from the catalogue's fields: own boards (a readable one and
// a damaged one), the messages feed, a community entry and the community and menu notices.
TEST_P(LanguageFit, MenuListsAndNotices) {
  const Case& c = GetParam();
  MenuFixture f(c.portrait, 20);
  TextFit fit(f.g.e);
  ASSERT_TRUE(fit.ready());
  f.LaterStart();
  f.g.prefs->SetString("language", c.language);
  const auto board = nlohmann::ordered_json::parse(
      R"({"published":"no","offset_x":"4","offset_y":"4","width":"4","height":"2","data":[[["0","0"],["2","0"]]],"items":["2"],"floors":"1","total":"2"})");
  ASSERT_TRUE(f.g.data->WriteAll("/mymahjong_0.json", doc::EncodeStored(board).bytes));
  ASSERT_TRUE(f.g.data->WriteAll("/mymahjong_1.json", "\x09not a board"));
  MenuManager* m = f.Open();
  Languages_Menu* lang = m->lang;
  std::ostringstream faults;
  m->EditorMode();
  f.Settle();
  fit.CheckAllUnder(c.language + " own boards", m->ListOfMahjongs, faults);
  m->CloseEditorMode();
  f.Settle();
  m->DisplayMsg();  // the welcome message of the first start
  f.Settle();
  fit.CheckAllUnder(c.language + " messages", m->ListOfMsg, faults);
  eng::GameObject* entry = f.g.e.Instantiate(m->CommunityEntryTemplate, &m->ListOfBoards->transform());
  ASSERT_NE(entry, nullptr);
  if (auto* parts = entry->GetComponent<CommunityEntry>()) {
    if (parts->playCount) parts->playCount->text = community::PlayCountText(lang->played, lang->times_, 99999);
    if (parts->playLabel) parts->playLabel->text = lang->play;
    if (parts->author) parts->author->text = lang->user_not_logged_in;
  }
  fit.CheckAllUnder(c.language + " community entry", entry, faults);
  fit.CheckEach(c.language + " community", m->messageCom, {lang->loading_str, lang->appear_offline}, faults);
  fit.CheckEach(c.language + " community download", m->messageErrorCom,
                {lang->downloading_board, lang->error_while_downloading}, faults);
  // Several notices come one at a time.
  fit.CheckEach(c.language + " notice", m->menuMessageText, {lang->damaged_board, lang->thread_unreadable}, faults);
  EXPECT_EQ(faults.str(), "");
}

TEST_P(LanguageFit, EditorTexts) {
  const Case& c = GetParam();
  GameFixture g(c.portrait, true);
  TextFit fit(g.e);
  ASSERT_TRUE(fit.ready());
  g.prefs->SetString("language", c.language);
  LevelSelection::mymahjong = 0;
  g.e.LoadSceneNow("editor");
  Editor* ed = g.e.FindObjectOfType<Editor>();
  ASSERT_NE(ed, nullptr);
  Languages_Editor* lang = ed->lang;
  std::ostringstream faults;
  for (const auto& [key, t] : lang->elements) fit.Check(c.language, key, t, faults);
  const std::string w = c.language + " editor";
  fit.CheckEach(w, ed->tiles_count, {"164 " + lang->tiles_str, "1 " + lang->tile_str}, faults);
  fit.CheckEach(w, ed->tile_left_count, {lang->tilesLeftString("10"), lang->tileLeftString("1")}, faults);
  fit.CheckEach(w, ed->ErrorMsg ? ed->ErrorMsg->GetComponentInChildren<eng::Text>(true) : nullptr,
                {lang->out_of_border_str, lang->too_high, lang->too_many, lang->board_unreadable}, faults);
  fit.CheckEach(w, ed->message, {lang->saving_str, lang->downloading_thumb, lang->save_failed}, faults);
  EXPECT_EQ(faults.str(), "");
  LevelSelection::Reset();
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
