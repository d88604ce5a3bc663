/*
 * Fills the board screen's text fields and scene labels in the resolved language, and builds the
 * texts that carry numbers. Start-up assigns English first and lets a translated language
 * overwrite it, so a language file that fails to load still leaves readable text. The builders
 * draw on the same catalogue and pass their result through one shaping step.
 */
#include "game/Languages_Board.h"

#include "game/Language.h"

TextFields Languages_Board::Fields() {
  return {{"level_str", &level_str},
          {"game_of_day", &game_of_day},
          {"your_mahjong_str", &your_mahjong_str},
          {"community_str", &community_str},
          {"time_up", &time_up}};
}

void Languages_Board::Awake() {
  NameElementsByKey(elements);
  language = ResolveLanguage(engine());
  texts_.Load(engine(), language);
  AssignFields(Fields(), [this](const std::string& k) -> const std::string& { return texts_.English(k); });
  if (IsTranslatedLanguage(language)) Set_buttons();
}

const std::string& Languages_Board::EnglishText(const std::string& key) { return texts_.English(engine(), key); }

void Languages_Board::Set_buttons() {
  const LanguageTable* own = texts_.own();
  if (!own) return;  // the file did not load: the screen stays in English
  const auto written = WriteElementTexts(*own, elements);
  AssignFields(Fields(), [this](const std::string& k) -> const std::string& { return texts_.Text(k); });
  ApplyScreenLayout(engine(), texts_, "board", [this](const std::string& k) { return ElementObject(elements, k); });
  if (!IsRightToLeft(language)) return;
  for (eng::Text* t : written) RTLSupport(t);
  // level_str is shaped with its number, as a whole counter.
  for (std::string* field : {&game_of_day, &your_mahjong_str, &community_str, &time_up})
    *field = ReturnRTLString(*field);
}

// Both conditions matter: with Arabic chosen but no table loaded, the text is English and must
// stay unshaped.
std::string Languages_Board::Shown(std::string text) const {
  return IsRightToLeft(language) && texts_.own() ? ReturnRTLString(text) : text;
}

std::string Languages_Board::CongratulationOnReaching(const std::string& level) const {
  return Shown(texts_.Form("CongratulationOnReaching", {{"level", level}}));
}

// The amount shown is twice the argument, so 500 gives 1000. It is widened before doubling, since
// 2 * 1500000000 would overflow a 32-bit int.
std::string Languages_Board::Gain_More(int coins) const {
  return Shown(texts_.Form("Gain_More", {{"coins", std::to_string(2 * static_cast<long long>(coins))}}));
}

std::string Languages_Board::timeUnderString(const std::string& min, const std::string& sec) const {
  // A one-character value gains a leading zero, "5" becoming "05", while "12" and an empty string
  // pass unchanged. The form receives both spellings.
  const std::string sec2 = sec.size() == 1 ? "0" + sec : sec;
  return Shown(texts_.Form("timeUnderString", {{"min", min}, {"sec", sec}, {"sec2", sec2}}));
}

std::string Languages_Board::Msg_strings(int level, const std::string& title) const {
  return Shown(texts_.Milestone(level, title));
}

// level_str goes in unshaped because Shown shapes the finished caption.
std::string Languages_Board::LevelCaption(int level) const {
  return Shown(texts_.Form("level_counter", {{"level_str", level_str}, {"n", std::to_string(level)}}));
}

void Languages_Board::RTLSupport(eng::Text* element) const {
  if (element) element->text = ReturnRTLString(element->text);
}

std::string Languages_Board::ReturnRTLString(const std::string& text) const { return ShapeRightToLeft(text); }
