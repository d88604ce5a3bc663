#pragma once
// The hand-off record between scenes: which board the next game screen plays, which edited board
// the editor opens, and which menu panel to reopen. Lives for the app process, never stored.
#include <span>
#include <string>
#include <variant>

struct LevelSelection {
  static inline int game_id = 0;
  static inline int level = 0;
  static inline bool game_of_the_day = false;
  static inline bool is_mymahjong = false;
  static inline bool is_commahjong = false;
  static inline int mymahjong = 0;
  static inline std::string json_commahjong;  // empty stands for null
  static inline bool center_menu_on_editor = false;
  static inline bool center_menu_on_community = false;
  static inline bool reward_ad_is_playing = false;
  static inline int gameThisSession = 0;
  // Messages for the menu to show when it next opens (a board that could not be played, a damaged
  // save file set aside), one line each, shown one after another. Cleared by the menu once shown.
  static inline std::string menu_message;

  // Every field by name; each starts at zero, false or empty.
  struct Field {
    const char* name;
    std::variant<int*, bool*, std::string*> value;
  };
  static std::span<const Field> Fields() {
    static const Field kFields[] = {
        {"game_id", &game_id},
        {"level", &level},
        {"game_of_the_day", &game_of_the_day},
        {"is_mymahjong", &is_mymahjong},
        {"is_commahjong", &is_commahjong},
        {"mymahjong", &mymahjong},
        {"json_commahjong", &json_commahjong},
        {"center_menu_on_editor", &center_menu_on_editor},
        {"center_menu_on_community", &center_menu_on_community},
        {"reward_ad_is_playing", &reward_ad_is_playing},
        {"gameThisSession", &gameThisSession},
        {"menu_message", &menu_message},
    };
    return kFields;
  }

  // The game screen plays the player's own board n next (from the editor or the own-boards list).
  static void ForEditedBoard(int n) {
    is_mymahjong = true;
    is_commahjong = false;
    game_of_the_day = false;
    mymahjong = n;
    game_id = n;
    level = -1;
  }

  // One more line for the menu, after any already waiting: no notice is lost to a later one.
  static void AddMenuMessage(const std::string& line) {
    if (line.empty()) return;
    if (!menu_message.empty()) menu_message += '\n';
    menu_message += line;
  }

  // Back to the start values, as after a process start (tests and the scenario runner).
  static void Reset() {
    for (const Field& f : Fields()) std::visit([](auto* p) { *p = {}; }, f.value);
  }
};
