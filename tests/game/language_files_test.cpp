// The shipped language files: complete, well formed, and holding the forms the screens rely on;
// and the reader's rules, which keep a broken file from reaching a screen.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "game/Language.h"
#include "game/LanguageTable.h"
#include "game/rules/board_layout.h"
#include "platform/res/resources.h"

namespace {

// The tables are read once for the whole suite and then shared, so tests only look at them.
class LanguageFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Resources res;
    for (const std::string& name : LanguageNames()) {
      std::string error;
      auto table = LanguageTable::Load(res, name, &error);
      // A failed ASSERT leaves this function at once, so the languages after the broken one are
      // not loaded and Of throws std::out_of_range for them.
      ASSERT_TRUE(table) << error;
      tables_.emplace(name, std::move(*table));
    }
  }
  static void TearDownTestSuite() { tables_.clear(); }
  static const LanguageTable& Of(const std::string& name) { return tables_.at(name); }
  // A form as written in the file, placeholders and all.
  static std::string FormOf(const std::string& language, const std::string& method) {
    // Puts the braces back: the text part "Level " and the value part n give "Level {n}". A
    // missing form becomes (none), so a comparison reports it instead of reading through a null
    // pointer.
    const TextForm* f = Of(language).Form(method);
    if (!f) return "(none)";
    std::string s;
    for (const auto& p : f->parts) s += p.value ? "{" + p.text + "}" : p.text;
    return s;
  }

  static inline std::map<std::string, LanguageTable> tables_;
};

template <class Map>
std::set<std::string> KeysOf(const Map& m) {
  std::set<std::string> out;
  for (const auto& [k, v] : m) out.insert(k);
  return out;
}

TEST_F(LanguageFiles, EveryLanguageHoldsExactlyTheEnglishKeys) {
  const LanguageTable& english = Of("English");
  for (const std::string& name : LanguageNames()) {
    SCOPED_TRACE(name);
    const LanguageTable& t = Of(name);
    EXPECT_FALSE(t.name().empty());
    // Comparing whole sets fails on an extra key as well as on a missing one. The milestones below
    // are held against the fixed list instead of the English file.
    EXPECT_EQ(KeysOf(t.texts()), KeysOf(english.texts()));
    EXPECT_EQ(KeysOf(t.forms()), KeysOf(english.forms()));
    EXPECT_EQ(KeysOf(t.milestones()),
              std::set<std::string>(LanguageTable::MilestoneKeys().begin(), LanguageTable::MilestoneKeys().end()));
    // A language renders the title of both builds or of neither.
    if (!t.titles().empty()) {
      EXPECT_EQ(KeysOf(t.titles()), (std::set<std::string>{"Dunmere", "Tesselane"}));
    }
    for (const auto& [key, text] : t.texts()) {
      // level_str may be empty because a language can write its counter without it, as both
      // Chinese ones do with 第{n}级 and 第{n}級.
      if (key != "level_str") {
        EXPECT_FALSE(text.empty()) << key;
      }
    }
  }
}

// A change for an element no screen has would be lost silently.
TEST_F(LanguageFiles, LayoutChangesNameElementsOfTheScreens) {
  // A change may name a text's key or one of the objects listed by hand. An element without a text
  // key has to be added to that list before a language file can change its layout.
  std::set<std::string> known = KeysOf(Of("English").texts());
  for (const char* named : {"mainTitle", "titleTutorial", "playTutorial", "loadingBoard", "btnFB", "btnFriends",
                            "btnOptions", "btnMsg", "btnMostPopular", "btnLatest"})
    known.insert(named);
  for (const std::string& name : LanguageNames())
    for (const std::string& screen : LanguageTable::LayoutScreens())
      for (const LayoutChange& c : Of(name).Layout(screen))
        EXPECT_TRUE(known.count(c.element)) << name << " " << screen << " " << c.element;
}

TEST_F(LanguageFiles, TheTitleGoesIntoTheMilestonesWhereTheLanguagePlacesIt) {
  // Lists the milestones whose text holds {title}; a language left out here must have none. The
  // key "other" is the text for levels without one of their own.
  const std::map<std::string, std::set<std::string>> titled = {
      {"English", {"400", "other"}}, {"French", {"200", "500"}}, {"German", {"400"}}, {"Spanish", {"500"}}};
  for (const std::string& name : LanguageNames()) {
    std::set<std::string> withTitle;
    for (const auto& [level, form] : Of(name).milestones())
      if (form.Count("title")) withTitle.insert(level);
    auto it = titled.find(name);
    EXPECT_EQ(withTitle, it == titled.end() ? std::set<std::string>{} : it->second) << name;
  }
}

TEST_F(LanguageFiles, TheGameScreensSoundSwitchSharesTheMenusText) {
  // Both pointers are dereferenced, so this rests on the keys being there, which the key test
  // above demands of each language.
  for (const std::string& name : LanguageNames())
    EXPECT_EQ(*Of(name).Text("sound2"), *Of(name).Text("sound")) << name;
}

// Only these languages tell one remaining tile from several; the others have one text for both.
TEST_F(LanguageFiles, OnlySevenLanguagesHaveASingularRemainingTile) {
  const std::set<std::string> singular = {"English", "French", "Italian", "Portuguese", "Spanish", "German", "Russian"};
  for (const std::string& name : LanguageNames()) {
    if (singular.count(name)) continue;
    // The seven skipped languages are not required to differ. Two missing forms would compare
    // equal here as (none); their presence is checked by the key test.
    EXPECT_EQ(FormOf(name, "tileLeftString"), FormOf(name, "tilesLeftString")) << name;
  }
}

// The forms are compared to the letter, spaces included. English level_counter has a space between
// word and number, giving Level 12, while Arabic joins them so that both are shaped as one. The
// space at the end of the Indonesian form is part of it.
TEST_F(LanguageFiles, FormsFixedForTheirLanguage) {
  const struct {
    const char* language;
    const char* method;
    const char* form;
  } fixed[] = {
      {"English", "level_counter", "{level_str} {n}"},
      {"ChineseSimplified", "level_counter", "第{n}级"},
      {"ChineseTraditional", "level_counter", "第{n}級"},
      {"Arabic", "level_counter", "{level_str}{n}"},
      {"English", "CongratulationOnReaching", "Congratulations on reaching level {level}!"},
      {"ChineseSimplified", "CongratulationOnReaching", "恭喜达到{level}级！"},
      {"ChineseTraditional", "CongratulationOnReaching", "恭喜達到{level}級！"},
      {"Japanese", "CongratulationOnReaching", "レベル{level}到達おめでとう！よくやった！"},
      {"Korean", "CongratulationOnReaching", "레벨{level} 달성을 축하합니다!"},
      {"Indonesian", "CongratulationOnReaching", "Kamu telah mencapai level {level}. "},
      {"English", "Gain_More", "gain {coins} additional coins?"},
      {"Japanese", "Gain_More", "追加で{coins}コインを獲得しますか？"},
      {"English", "timeUnderString", "time under {min}min{sec}s"},
      {"Korean", "timeUnderString", "남은 시간 {min}분 {sec}초 미만"},
      {"English", "tilesLeftString", "{n} tiles left"},
      {"English", "tileLeftString", "{n} tile left"},
      {"ChineseSimplified", "tilesLeftString", "剩{n}张牌"},
  };
  for (const auto& f : fixed) EXPECT_EQ(FormOf(f.language, f.method), f.form) << f.language << " " << f.method;
  EXPECT_EQ(*Of("ChineseSimplified").Text("level_str"), "");
  EXPECT_EQ(*Of("ChineseTraditional").Text("level_str"), "");
}

TEST_F(LanguageFiles, FormsOfOneKindAcrossLanguages) {
  // Each group shares a pattern and the rest of the wording is free. An rfind from position 0 that
  // returns 0 means the form starts with that text. A clock uses {sec2}, the two-digit value that
  // turns 5 into 05. The Arabic check wants more than three characters because {n} is three long
  // and the one before it is read as well.
  const struct {
    std::vector<std::string> languages;
    const char* method;
    std::function<bool(const std::string&)> holds;
    const char* what;
  } kinds[] = {
      {{"English", "French", "Spanish", "Portuguese", "German"}, "timeUnderString",
       [](const std::string& f) { return f.find("{min}min{sec}s") != std::string::npos; }, "min and s"},
      {{"Italian", "Russian", "Hungarian", "Polish", "Bulgarian", "Romanian", "Czech", "Greek", "Turkish", "Malay",
        "Thai", "Indonesian"},
       "timeUnderString", [](const std::string& f) { return f.find("{min}:{sec2}") != std::string::npos; },
       "a clock"},
      {{"Japanese", "ChineseSimplified", "ChineseTraditional"}, "timeUnderString",
       [](const std::string& f) { return f.rfind("{min}分{sec}", 0) == 0; }, "minutes first, no prefix"},
      {{"Japanese", "ChineseSimplified", "ChineseTraditional"}, "Gain_More",
       [](const std::string& f) {
         const size_t at = f.find("{coins}");
         // {coins} is 7 characters long, so at + 7 is the first one after it. at > 0 is tested
         // before at - 1 is read; if a form ended with the placeholder, at + 7 would be the
         // terminating null, which may be read. In the Japanese form the neighbours are bytes of で
         // and コ.
         return at != std::string::npos && at > 0 && f[at - 1] != ' ' && f[at + 7] != ' ';
       },
       "no space around the number"},
      {{"Turkish"}, "Gain_More", [](const std::string& f) { return f.rfind("{coins}", 0) == 0; }, "number first"},
      {{"Arabic"}, "tilesLeftString",
       [](const std::string& f) { return f.size() > 3 && f.substr(f.size() - 3) == "{n}" && f[f.size() - 4] != ' '; },
       "words first, the number last"},
  };
  for (const auto& k : kinds)
    for (const std::string& language : k.languages)
      EXPECT_TRUE(k.holds(FormOf(language, k.method))) << language << " " << k.method << ": " << k.what;
}

// The menu tells why a board was refused in the player's language: each reason the board reader
// gives has its line among the English notices, and every language words that line its own way.
TEST_F(LanguageFiles, EveryRefusalReasonHasANoticeInEveryLanguage) {
  // The fourth board announces two tiles but gives one position, the fifth gives three for a total
  // of 2, the ninth announces 4 but gives two, and the last has an odd total of 3.
  const char* const boards[] = {
      R"({"width":-1})",
      R"({"width":99,"height":4,"floors":1,"total":2})",
      R"({"width":8,"height":4,"floors":1,"total":2000})",
      R"({"width":4,"height":4,"floors":1,"total":2,"data":[[[0,0]]],"items":[2]})",
      R"({"width":8,"height":4,"floors":1,"total":2,"data":[[[0,0],[2,0],[4,0]]],"items":[3]})",
      R"({"width":8,"height":4,"floors":1,"total":2,"data":[[[-2,0],[2,0]]],"items":[2]})",
      R"({"width":4,"height":4,"floors":1,"total":2,"data":[[[3,0],[0,0]]],"items":[2]})",
      R"({"width":6,"height":4,"floors":1,"total":2,"data":[[[0,0],[1,1]]],"items":[2]})",
      R"({"width":6,"height":4,"floors":1,"total":4,"data":[[[0,0],[2,0]]],"items":[2]})",
      R"({"width":8})",
      R"({"width":8,"height":4,"floors":1,"total":3,"data":[[[0,0],[2,0],[4,0]]],"items":[3]})",
  };
  std::set<std::string> reasons;
  for (const char* board : boards) {
    std::string why;
    ASSERT_FALSE(ReadBoardLayout(nlohmann::ordered_json::parse(board), LayoutSource::Shipped, &why)) << board;
    reasons.insert(why);
    const std::string line = "This board could not be played: " + why;
    std::string key;
    // The key is looked up by its English wording, so rewording a reason in the reader or in the
    // English file alone leaves key empty and fails below.
    for (const auto& [k, text] : Of("English").texts())
      if (k.starts_with("notice_refused_") && text == line) key = k;
    ASSERT_FALSE(key.empty()) << line;
    for (const std::string& language : LanguageNames()) {
      // English is skipped because line is its own text. In the others, equality would mean an
      // untranslated copy.
      if (language == "English") continue;
      const std::string* own = Of(language).Text(key);
      ASSERT_NE(own, nullptr) << language << " " << key;
      EXPECT_NE(*own, line) << language << " " << key;
    }
  }
  EXPECT_EQ(reasons.size(), std::size(boards));  // each board is refused for a reason of its own
}

TEST(LanguageTableReader, TheNameAloneIsReadWithoutTheRest) {
  // The name counts only at the top level and only as a string: one inside texts is passed over,
  // and 3 gives an empty name. Polski is found although what follows it is not valid JSON, so a
  // name from NameIn does not show that the file is well formed.
  const struct {
    const char* json;
    const char* name;
  } cases[] = {
      {R"({"language": "French", "name": "Français", "texts": {"a": "b"}})", "Français"},
      {R"({"texts": {"name": "not this"}, "name": "Deutsch"})", "Deutsch"},
      {R"({"name": "Polski", "texts": {broken)", "Polski"},  // the rest is not read
      {R"({"name": 3})", ""},
      {R"({"texts": {}})", ""},
      {"not json", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageTable::NameIn(c.json), c.name) << c.json;
}

TEST(TextForms, PartsAndFilling) {
  // A form splits into plain pieces and values: {min}:{sec2} gives three parts, and the empty text
  // gives none. Braces that are unclosed, empty, unopened or nested refuse the whole text.
  const struct {
    const char* text;
    bool ok;
    std::vector<std::string> parts;  // values in braces
  } cases[] = {
      {"Level {n}", true, {"Level ", "{n}"}},
      {"{min}:{sec2}", true, {"{min}", ":", "{sec2}"}},
      {"第{n}级", true, {"第", "{n}", "级"}},
      {"", true, {}},
      {"no value", true, {"no value"}},
      {"open {n", false, {}},
      {"empty {} name", false, {}},
      {"close } alone", false, {}},
      {"nested {a{b}}", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextForm f;
    std::string error;
    ASSERT_EQ(TextForm::Parse(c.text, &f, &error), c.ok) << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    std::vector<std::string> parts;
    for (const auto& p : f.parts) parts.push_back(p.value ? "{" + p.text + "}" : p.text);
    EXPECT_EQ(parts, c.parts);
  }
  TextForm f;
  std::string error;
  ASSERT_TRUE(TextForm::Parse("{n} of {n} at {where}", &f, &error));
  // Count gives occurrences, not distinct names. Fill puts the value in at each of them and puts
  // nothing in for {where}, which was given no value, so the result ends in a space.
  EXPECT_EQ(f.Count("n"), 2);
  EXPECT_EQ(f.Fill({{"n", "3"}}), "3 of 3 at ");
}

// Each broken file is refused whole, with a message that says what is wrong.
TEST(LanguageTableReader, RefusesBrokenFiles) {
  // Builds a file that is valid by itself, so that a case fails for the one thing it changes. The
  // extra text goes in after the texts object and therefore starts with a comma.
  auto file = [](const std::string& extra, const std::string& texts = R"("play": "Play")") {
    return R"({"language": "Test", "name": "Test", "texts": {)" + texts + "}" + extra + "}";
  };
  // Each error is a fragment the message must contain, so the wording around it can change.
  // Placeholders are counted: Gain_More without {coins} is refused, so is level_counter with {n}
  // twice, and timeUnderString may not hold both {sec} and {sec2}.
  const struct {
    std::string json;
    const char* error;
  } cases[] = {
      {"{not json", "not JSON"},
      {"[1, 2]", "not a JSON object"},
      {R"({"name": "x", "texts": {}})", "\"language\""},
      {file(R"(, "colour": "red")"), "unknown member"},
      {file("", R"("play": 3)"), "texts.play"},
      {file(R"(, "forms": {"Shout": "{n}!"})"), "no such form"},
      {file(R"(, "forms": {"Gain_More": "gain coins?"})"), "{coins} appears 0 times"},
      {file(R"(, "forms": {"level_counter": "{n} {n}"})"), "{n} appears 2 times"},
      {file(R"(, "forms": {"tileLeftString": "{n} {count}"})"), "unknown placeholder {count}"},
      {file(R"(, "forms": {"timeUnderString": "{min} {sec} {sec2}"})"), "needs one of"},
      {file(R"(, "forms": {"Welcome": "Hi {title"})"), "forms.Welcome"},
      {file(R"(, "milestones": {"7": "Seven!"})"), "no such milestone"},
      {file(R"(, "milestones": {"10": "{title} {title}"})"), "{title} appears 2 times"},
      {file(R"(, "title": {"Tesselane": 1})"), "title.Tesselane"},
      {file(R"(, "layout": {"options": {}})"), "no such screen"},
      {file(R"(, "layout": {"menu": {"play": {"colour": 1}}})"), "no such change"},
      {file(R"(, "layout": {"menu": {"play": {"fontSize": -4}}})"), "not a valid value"},
      {file(R"(, "layout": {"menu": {"play": {"fontStyle": "Heavy"}}})"), "fontStyle"},
      {file(R"(, "layout": {"menu": {"play": {"position": [1]}}})"), "position"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(LanguageTable::Parse(c.json, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  // This file has one form and no milestones and still parses: the reader checks what is there,
  // while completeness is tested on the shipped files by their keys.
  auto good = LanguageTable::Parse(
      file(R"(, "forms": {"timeUnderString": "{min}:{sec2}"}, "layout": {"menu_landscape": {"play": {"y": -3, "active": false}}})"),
      &error);
  ASSERT_TRUE(good) << error;
  ASSERT_EQ(good->Layout("menu_landscape").size(), 1u);
  EXPECT_EQ(good->Layout("menu_landscape")[0].y, -3);
  EXPECT_EQ(good->Layout("menu_landscape")[0].active, false);
  // A screen the file has no changes for gives an empty list, not an error.
  EXPECT_TRUE(good->Layout("board").empty());
}

}  // namespace
