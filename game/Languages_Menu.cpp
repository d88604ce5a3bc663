#include "game/Languages_Menu.h"

#include <utility>

#include "game/GameServices.h"
#include "game/Language.h"
#include "game/SettingsKeys.h"
#include "platform/core/rect_transform.h"

namespace {

// The menu's English texts, by element key, grouped by panel.
const std::vector<std::pair<std::string, std::string>>& EnglishTable() {
  static const std::vector<std::pair<std::string, std::string>> table = {
      // intro and modes
      {"playMain", "Play"},
      {"classic_mode", "Classic Mode"},
      {"game_of_the_day", "Game of the day"},
      {"my_mahjong", "My Mahjong"},
      {"create_and_play_your_own", "create and play your own boards"},
      {"community_boards", "Community Boards"},
      {"play_mahjong_of_others", "play Mahjong boards created by other players"},
      // rewarded gift
      {"earn2000", "Earn 2000 coins"},
      {"watch_video_earn2000", "Watch a video and earn 2000 coins?"},
      {"rewarded_loading", "Loading..."},
      {"rewarded_not_available", "Video unavailable.\n+ 2000 coins!"},
      {"rewarded_won", "+ 2000 coins!"},
      {"available", "Available"},
      // customize and buy-with-coins
      {"customize", "Customize"},
      {"tiles_style", "Tiles style"},
      {"classic", "Classic"},
      {"flags", "Flags"},
      {"emoji", "Emoji"},
      {"pirates", "Pirates"},
      {"egypt", "Egypt"},
      {"casino", "Casino"},
      {"gold", "Gold"},
      {"maya", "Maya"},
      {"usa", "USA"},
      {"numbers", "Numbers"},
      {"emerald", "Emerald"},
      {"backgrounds", "Backgrounds"},
      {"green", "Green"},
      {"red", "Red"},
      {"wood", "Wood"},
      {"blue", "Blue"},
      {"white", "White"},
      {"buy_upgrade", "Buy upgrade"},
      {"buy_item", "Buy item"},
      {"your_current_balance", "Your current balance:"},
      {"balance_too_low", "Your balance is too low."},
      {"play_more_or", "Play more to get coins"},
      {"emeraldPackTitle", "Share once on Facebook to unlock this pack"},
      {"emeraldPackBtn", "Share to unlock these tiles"},
      {"emeraldPackConfirmed", "Tiles unlocked!"},
      // options
      {"options", "Settings"},
      {"sound", "Sound"},
      {"autozoom", "Auto-zoom"},
      {"languageBtn", "Language"},
      // own boards
      {"my_mahjong2", "My Mahjong"},
      {"create_new", "+ Create a new board"},
      {"nothing_yet", "You don't have any mahjong yet.\n\nClick the create button to start!"},
      // community and friends
      {"community", "Community"},
      {"most_popular", "Most popular"},
      {"latest", "Latest creations"},
      {"friends", "Friends' Mahjongs"},
      {"downloading", "Downloading..."},
      {"loading", "Loading..."},
      {"loading2", "Loading..."},
      {"invite_your_friends", "Invite your friends"},
      {"no_friends",
       "You don't have any Facebook friends connected.\n\nInvite them to play their boards and to share yours with them!"},
      {"invite_more_friends", "Invite more friends!"},
      {"not_fb_connected",
       "You don't appear to be connected with Facebook.\n\nLog in now and join your friends on Tesselane!"},
      {"login_with_fb", "Log in with Facebook"},
      {"fb_invite",
       "You either don't have friends on Tesselane,\nor they didn't create boards yet!\n\nInvite some friends and tell "
       "them to create their own boards!"},
      {"fb_invite2", "Invite your Friends"},
      // support messages
      {"issue", "Contact us"},
      {"type_here", "Type your message here..."},
      {"send_", "Send"},
      // other
      {"user_id", "User ID"},
  };
  return table;
}

}  // namespace

std::string Languages_Menu::EnglishText(const std::string& key) {
  for (auto& [k, text] : EnglishTable())
    if (k == key) return text;
  return {};
}

const std::vector<std::string>& Languages_Menu::ElementKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (auto& entry : EnglishTable()) out.push_back(entry.first);
    return out;
  }();
  return keys;
}

const std::vector<std::string>& Languages_Menu::ReadyLanguages() {
  // The 21 translated catalogues come with the localisation work.
  static const std::vector<std::string> ready = {"English"};
  return ready;
}

void Languages_Menu::Awake() {
  language = ResolveLanguage(engine());
  AssignEnglishFields();
  if (IsTranslatedLanguage(language)) Set_buttons(false);
}

void Languages_Menu::AssignEnglishFields() {
  loading_str = "Loading...";
  played = "Played";
  times_ = "times";
  user_not_logged_in = "User not logged in";
  appear_offline = "You appear to be offline. Please try again later...";
  downloading_board = "Downloading board...";
  error_while_downloading = "There was an error while downloading the board. Please try again later...";
  preview = "Preview unavailable";
  play = "Play";
  edit = "Edit";
  publish = "Publish";
  rate = "Rate the app";
  damaged_board = "This board could not be read. It is kept as it was.";
}

void Languages_Menu::WriteEnglish() {
  for (auto& [key, text] : EnglishTable()) {
    auto it = elements.find(key);
    if (it != elements.end() && it->second) it->second->text = text;
  }
  AssignEnglishFields();
  // The gift question sits lower in English than the scene's longest translations need.
  auto it = elements.find("watch_video_earn2000");
  if (it != elements.end() && it->second)
    if (auto* r = it->second->gameObject()->rectTransform()) r->anchoredPosition.y = -40;
}

void Languages_Menu::CopyToTutorial() {
  if (mainTitle && titleTutorial) {
    titleTutorial->text = mainTitle->text;
    titleTutorial->lineSpacing = mainTitle->lineSpacing;
    titleTutorial->fontSize = mainTitle->fontSize;
    titleTutorial->fontStyle = mainTitle->fontStyle;
  }
  if (playMain && playTutorial) {
    playTutorial->text = playMain->text;
    playTutorial->lineSpacing = playMain->lineSpacing;
    playTutorial->fontSize = playMain->fontSize;
    playTutorial->fontStyle = playMain->fontStyle;
  }
  if (loadingBoard) loadingBoard->text = loading_str;
}

void Languages_Menu::Set_buttons(bool force_english) {
  // 1. What every language starts from: an earlier language may have changed these.
  if (mainTitle) {
    mainTitle->text = title;
    mainTitle->lineSpacing = 0.7f;
    mainTitle->fontStyle = eng::FontStyle::Normal;
  }
  if (playMain) playMain->fontSize = 30;
  if (auto it = elements.find("customize"); it != elements.end() && it->second) it->second->fontSize = 20;
  if (auto it = elements.find("watch_video_earn2000"); it != elements.end() && it->second) it->second->fontSize = 36;

  // 2. Simplified Chinese has no Facebook button nor friends tab; the others close the gap.
  if (language == "ChineseSimplified") {
    auto place = [](eng::GameObject* o, eng::Vec2 size, eng::Vec2 pos) {
      if (!o || !o->rectTransform()) return;
      o->rectTransform()->sizeDelta = size;
      o->rectTransform()->anchoredPosition = pos;
    };
    if (btnFB) btnFB->SetActive(false);
    if (btnFriends) btnFriends->SetActive(false);
    place(btnOptions, {97, 55}, {-50, -157});
    place(btnMsg, {97, 55}, {48, -157});
    place(btnMostPopular, {127, 80}, {-62, 0});
    place(btnLatest, {127, 80}, {62, 0});
  }

  // 3. The language's own texts. Only the English ones exist so far; the other languages keep the
  // scene's English texts until their catalogues come.
  if (language == "English" && force_english) WriteEnglish();

  // 4. The first-start panel follows the title and the play button.
  CopyToTutorial();

  // 5. Arabic shaping belongs with the Arabic texts: shaping the English fallback would only turn
  // its digits into Arabic-Indic ones.
}

void Languages_Menu::ShowLanguageChoice() {
  if (languageContainer) languageContainer->SetActive(true);
}

void Languages_Menu::ChooseLanguage(const std::string& l) {
  language = l;
  Set_buttons(true);
  if (languageContainer) languageContainer->SetActive(false);
  setting::Set(Prefs(engine()), setting::language, l);
}

std::string Languages_Menu::Welcome(const std::string& game_title) const {
  return "Welcome to " + game_title + "! We added 2000 coins to your account. Enjoy!";
}
