/*
 * Puts the menu into a language, both at start-up and again whenever the player picks another one
 * while it is open. Because of that second case, the scene's own title style and a few font sizes
 * are recorded before the first translation and restored at the start of each switch. Texts are
 * then written, the layout changes applied, the tutorial panel copied from the menu, and
 * right-to-left shaping done last. Lookups by key go through one method that covers both the
 * element map and the individually linked objects.
 */
#include "game/Languages_Menu.h"

#include "game/GameServices.h"
#include "game/Language.h"
#include "game/SettingsKeys.h"
#include "platform/res/resources.h"

namespace {
// The sizes every language starts from, since some languages change them.
const char* const kResetSizes[] = {"playMain", "customize", "watch_video_earn2000"};
}  // namespace

TextFields Languages_Menu::Fields() {
  return {{"loading_str", &loading_str},
          {"played", &played},
          {"times_", &times_},
          {"user_not_logged_in", &user_not_logged_in},
          {"appear_offline", &appear_offline},
          {"downloading_board", &downloading_board},
          {"error_while_downloading", &error_while_downloading},
          {"preview", &preview},
          {"play", &play},
          {"edit", &edit},
          {"publish", &publish},
          {"rate", &rate},
          {"damaged_board", &damaged_board},
          {"thread_unreadable", &thread_unreadable}};
}

const std::string& Languages_Menu::EnglishText(const std::string& key) { return texts_.English(engine(), key); }

// Works backwards from the English sentence to its key, among keys starting with "notice_", and
// then to the current text. An unmatched line returns before the shaping step, so it is shown
// exactly as queued.
std::string Languages_Menu::Notice(const std::string& english) const {
  const std::string* text = texts_.TextOfEnglish(english, "notice_");
  if (!text) return english;
  return IsRightToLeft(language) && texts_.own() ? ReturnRTLString(*text) : *text;
}

// Reads the name straight from that language's own file, leaving the loaded catalogue untouched.
// Without a resource service, a file or a name in it, the button falls back to the identifier
// passed in.
std::string Languages_Menu::NativeName(const std::string& l) {
  auto* res = engine().service<eng::Resources>();
  const auto text = res ? res->Text(std::string(LanguageTable::kFolder) + "/" + l) : std::nullopt;
  const std::string name = text ? LanguageTable::NameIn(*text) : std::string();
  return name.empty() ? l : name;
}

void Languages_Menu::Awake() {
  NameElementsByKey(elements);
  language = ResolveLanguage(engine());
  texts_.Load(engine(), language);
  // Has to run before Set_buttons, which may change these values; recorded later, a translation's
  // sizes would pass for the scene's own.
  RememberAuthored();
  AssignFields(Fields(), [this](const std::string& k) -> const std::string& { return texts_.English(k); });
  if (IsTranslatedLanguage(language)) Set_buttons(false);
}

void Languages_Menu::RememberAuthored() {
  if (mainTitle) {
    titleSpacing_ = mainTitle->lineSpacing;
    titleStyle_ = mainTitle->fontStyle;
  }
  for (const char* key : kResetSizes)
    if (auto* o = Named(key))
      if (auto* t = o->GetComponent<eng::Text>()) authoredSizes_[key] = t->fontSize;
}

// Searches the element map first, then the linked texts, then the linked buttons. A known name
// whose pointer is unset gives null, so callers must test the result.
eng::GameObject* Languages_Menu::Named(const std::string& key) const {
  if (auto* o = ElementObject(elements, key)) return o;
  const std::pair<const char*, eng::Text*> texts[] = {{"mainTitle", mainTitle},         {"playMain", playMain},
                                                     {"titleTutorial", titleTutorial}, {"playTutorial", playTutorial},
                                                     {"loadingBoard", loadingBoard}};
  for (const auto& [name, t] : texts)
    if (key == name) return t ? t->gameObject() : nullptr;
  const std::pair<const char*, eng::GameObject*> objects[] = {
      {"btnFB", btnFB},   {"btnFriends", btnFriends},         {"btnOptions", btnOptions},
      {"btnMsg", btnMsg}, {"btnMostPopular", btnMostPopular}, {"btnLatest", btnLatest}};
  for (const auto& [name, o] : objects)
    if (key == name) return o;
  return nullptr;
}

void Languages_Menu::CopyToTutorial() {
  auto copy = [](const eng::Text* from, eng::Text* to) {
    if (!from || !to) return;
    to->text = from->text;
    to->lineSpacing = from->lineSpacing;
    to->fontSize = from->fontSize;
    to->fontStyle = from->fontStyle;
  };
  // Style and size are copied along with the text, so this has to follow the layout step to pick
  // up the language's changes.
  copy(mainTitle, titleTutorial);
  copy(playMain, playTutorial);
  if (loadingBoard) loadingBoard->text = loading_str;
}

void Languages_Menu::Set_buttons(bool force_english) {
  // 1. What every language starts from: an earlier language may have changed these.
  if (mainTitle) {
    mainTitle->text = texts_.EnglishTitle(title);
    mainTitle->lineSpacing = titleSpacing_;
    mainTitle->fontStyle = titleStyle_;
  }
  // Restoring first keeps changes from piling up: a label authored at 30 and reduced to 24 by one
  // language is back at 30 before the next layout is applied.
  for (const auto& [key, size] : authoredSizes_)
    if (auto* o = Named(key))
      if (auto* t = o->GetComponent<eng::Text>()) t->fontSize = size;

  // 2 and 3. The language's texts, then its sizes, positions and hidden buttons (the Simplified
  // Chinese menu has no Facebook button nor friends tab). English is written only when picked.
  const LanguageTable* table = texts_.own();
  const bool english = language == "English";
  // With neither a table nor a forced English, the element texts and fields are left as they are.
  if (table || (english && force_english)) {
    for (const auto& [key, t] : elements)
      if (t) t->text = texts_.Text(key);
    AssignFields(Fields(), [this](const std::string& k) -> const std::string& { return texts_.Text(k); });
    if (mainTitle) mainTitle->text = texts_.Title(title);
    ApplyScreenLayout(engine(), texts_, "menu", [this](const std::string& k) { return Named(k); });
  }

  // 4. The first-start panel follows the title and the play button.
  CopyToTutorial();

  // 5. Arabic, shaped once every text is written.
  if (!IsRightToLeft(language) || !table) return;
  // Every non-null element was rewritten above in this same call, so shaping starts from plain
  // text even when Arabic is picked twice in a row.
  for (auto& [key, t] : elements) RTLSupport(t);
  // These texts are shaped here after the copy; shaping the title before CopyToTutorial would hand
  // titleTutorial shaped text to be shaped again.
  for (eng::Text* t : {mainTitle, titleTutorial, playTutorial, loadingBoard}) RTLSupport(t);
  for (std::string* field : {&loading_str, &played, &times_, &user_not_logged_in, &appear_offline, &downloading_board,
                             &error_while_downloading, &preview, &play, &edit, &publish, &rate, &thread_unreadable})
    *field = ReturnRTLString(*field);
}

// Keys are looked up among the given labels instead of through Named, so the entry's "edit" label
// is found without being registered in elements.
void Languages_Menu::ApplyLayoutToEntry(const std::map<std::string, eng::Text*>& labelsByKey) {
  ApplyScreenLayout(engine(), texts_, "menu", [&labelsByKey](const std::string& k) { return ElementObject(labelsByKey, k); });
}

void Languages_Menu::ShowLanguageChoice() {
  if (languageContainer) languageContainer->SetActive(true);
}

// language and texts_ are updated first because Set_buttons reads both. Passing true makes a
// return to English overwrite the previous language's texts. The choice is then stored in the
// preferences.
void Languages_Menu::ChooseLanguage(const std::string& l) {
  language = l;
  texts_.Load(engine(), l);
  Set_buttons(true);
  if (languageContainer) languageContainer->SetActive(false);
  setting::Set(Prefs(engine()), setting::language, l);
}

std::string Languages_Menu::Welcome(const std::string& game_title) const {
  return texts_.Form("Welcome", {{"title", game_title}});
}

void Languages_Menu::RTLSupport(eng::Text* element) const {
  if (element) element->text = ReturnRTLString(element->text);
}

std::string Languages_Menu::ReturnRTLString(const std::string& text) const { return ShapeRightToLeft(text); }
