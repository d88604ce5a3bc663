// Every text of the menu (each panel, its lists and notices), the game screen (each panel) and the
// editor (each popup) fits the box laid out for it and has a glyph for every character, in each of
// the 22 languages and in both builds, shown at the moment or not. Each panel is opened the way the
// player opens it, so that the texts it writes from code (level numbers, prices, balances, counts)
// are measured too, and then every text of the scene is: the catalogue's and the others (the title,
// the chooser's language names, the counters). The texts are measured by the real text system with
// the installed fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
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

// What a text may pass its box by before it shows cut off: the screen's check allows a pixel.
constexpr float kSlack = 1;

class TextFit {
 public:
  explicit TextFit(eng::Engine& e) {
    e.Provide<eng::TextSystem>(&system_);
    e.Provide<eng::TextMeasurer>(&system_);
  }
  bool ready() const { return system_.ready(); }

  // Whether the text runs out of its box, or has a word cut apart to fit its width; as the
  // screen's layout check measures it.
  bool Overflows(const eng::Text& t) {
    const eng::Rect r = t.gameObject()->rectTransform()->rect();
    const eng::TextMeasurer::Fit fit = system_.FitAt(t, t.wrap ? r.width : 0);
    return fit.height > r.height + kSlack || fit.width > r.width + kSlack || (t.wrap && fit.cutWords);
  }

  // Every text of the scene, hidden ones included. A text met in several sweeps is told once.
  void CheckScene(const std::string& where, eng::Engine& e, std::ostream& faults) {
    std::ostringstream found;
    for (eng::GameObject* root : e.roots()) CheckAllUnder(where, root, found);
    std::istringstream lines(found.str());
    for (std::string line; std::getline(lines, line);)
      if (told_.insert(line).second) faults << line << "\n";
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
    const eng::TextMeasurer::Fit fit = system_.FitAt(*t, t->wrap ? r.width : 0);
    const float width = fit.width, height = fit.height;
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
  std::set<std::string> told_;
};

// The shipped pictures beside the test's own levels: where a picture is missing a scene puts a
// stand-in with a caption that the game never shows.
void UseShippedPictures(GameFixture& g) {
  const std::filesystem::path shipped = eng::Resources::DefaultAssetDir();
  for (const char* folder : {"ui", "icons", "tiles", "backgrounds"})
    std::filesystem::create_directory_symlink(shipped / folder, g.assets / folder);
}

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
  UseShippedPictures(f.g);
  TextFit fit(f.g.e);
  ASSERT_TRUE(fit.ready());
  f.LaterStart();
  f.g.prefs->SetString("language", c.language);
  Languages_Menu* lang = f.Open()->lang;
  std::map<std::string, eng::Text*> texts = lang->elements;
  texts["playTutorial"] = lang->playTutorial;
  std::ostringstream faults;
  for (const auto& [key, t] : texts) fit.Check(c.language, key, t, faults);
  // Each panel as the player opens it, then every text of the scene.
  MenuManager* m = f.menu();
  auto step = [&](const std::function<void()>& open) {
    open();
    f.Settle();
    fit.CheckScene(c.language, f.g.e, faults);
  };
  step([] {});                                   // the intro
  step([m] { m->StartButton(); });               // the mode choice
  step([m] { m->ClassicModeButton(); });         // a level page
  step([m] { m->DisplayCustomize(); });
  step([m] { m->SelectStyle("flags"); });        // the buy popup with coins enough
  step([m] { m->CloseBuyMenu(false), m->SelectStyle("gold"); });  // and with too few
  step([m] { m->CloseBuyMenu(false), m->HideCustomize(), m->BackToIntro(); });
  step([m] { m->DisplayOption(); });
  step([m] { m->lang->ShowLanguageChoice(); });
  step([m] { m->HideOption(); });
  f.g.prefs->SetString("rewarded_timetarget", "00:00:00 01/01/2000");
  step([m] { m->OnApplicationResume(), m->ShowRewardedOption(); });  // the gift's question
  step([m, &f] { m->PlayRewarded(), f.Wait(0.5); });                   // and its grant
  step([m] { m->CloseRewardedOption(); });                             // the countdown to the next
  EXPECT_EQ(faults.str(), "");
}

// The first start: the welcome tutorial over the menu.
TEST_P(LanguageFit, MenuFirstStart) {
  const Case& c = GetParam();
  MenuFixture f(c.portrait, 20);
  UseShippedPictures(f.g);
  TextFit fit(f.g.e);
  ASSERT_TRUE(fit.ready());
  f.g.prefs->SetString("language", c.language);
  f.Open();
  f.Wait(1);
  std::ostringstream faults;
  fit.CheckScene(c.language, f.g.e, faults);
  EXPECT_EQ(faults.str(), "");
}

// The lists and notices the panels build from the catalogue's fields: own boards (a readable one and
// a damaged one), the messages feed, a community entry and the community and menu notices.
TEST_P(LanguageFit, MenuListsAndNotices) {
  const Case& c = GetParam();
  MenuFixture f(c.portrait, 20);
  UseShippedPictures(f.g);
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
  std::vector<std::string> notices = {lang->damaged_board, lang->thread_unreadable};
  const auto english = LanguageTable::Load(f.g.res, "English");
  ASSERT_TRUE(english);
  for (const auto& [key, text] : english->texts())
    if (key.starts_with("notice_")) notices.push_back(lang->Notice(text));
  fit.CheckEach(c.language + " notice", m->menuMessageText, notices, faults);
  m->CommunityMode();
  f.Settle();
  fit.CheckScene(c.language, f.g.e, faults);
  EXPECT_EQ(faults.str(), "");
}

TEST_P(LanguageFit, EditorTexts) {
  const Case& c = GetParam();
  GameFixture g(c.portrait, true);
  UseShippedPictures(g);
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
  fit.CheckScene(c.language, g.e, faults);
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
  UseShippedPictures(g);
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
  // The counter of the other kinds of board, and the lost panel's line when the day's time is up.
  fit.CheckEach(c.language, b->LevelCountText, {lang->game_of_day, lang->your_mahjong_str, lang->community_str}, faults);
  fit.CheckEach(c.language, lang->elements.at("no_more_moves"), {lang->time_up}, faults);
  // Each panel as the player opens it, then every text of the scene.
  auto step = [&](const std::function<void()>& open, double seconds = 1.5) {
    open();
    g.Wait(seconds);
    fit.CheckScene(c.language, g.e, faults);
  };
  step([] {});
  step([b] { b->DisplayOptions(); });  // pause
  step([b] { b->ResumeGame(), b->Customize(); });
  step([b] { b->SelectStyle("gold"); });  // the buy popup, balance too low
  step([b] { b->CloseBuyMenu(false), b->CloseCustomize(); });
  step([b] { b->Win(); }, 6);  // the victory panel with its count and end buttons
  EXPECT_EQ(faults.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.portrait ? "Portrait" : "Landscape") + "_" + i.param.language;
                         });

}  // namespace
