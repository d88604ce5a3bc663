#include "game/Languages_Board.h"

#include "game/Language.h"

void Languages_Board::Awake() {
  language = ResolveLanguage(engine());
  level_str = "Level";
  game_of_day = "Game of the day";
  your_mahjong_str = "Your Mahjong";
  community_str = "Community";
  time_up = "time is up";
  if (IsTranslatedLanguage(language)) Set_buttons();
}

void Languages_Board::Set_buttons() {
  // The translated catalogues come with the localisation work; until then every language shows
  // the scene's English texts.
}

std::string Languages_Board::CongratulationOnReaching(const std::string& level) const {
  return "Congratulations on reaching level " + level + "!";
}

std::string Languages_Board::Gain_More(int coins) const {
  return "gain " + std::to_string(2 * coins) + " additional coins?";
}

std::string Languages_Board::timeUnderString(const std::string& min, const std::string& sec) const {
  return "time under " + min + "min" + sec + "s";
}

std::string Languages_Board::Msg_strings(int level, const std::string& title) const {
  switch (level) {
    case 500: return "Ok, now we are truly speechless... Level 500! That's seriously impressive!!";
    case 400: return "Stunning, level 400! You are the king of " + title + "!";
    case 300: return "Only a few dozen people reach this far! Level 300! Again, all our congratulations!";
    case 200: return "You are officially a Mahjong Master! Congratulations on reaching level 200!!";
    case 100: return "Wow! Level 100! Only a few players manage to go this far!";
    case 50: return "Level 50! Nice! :)";
    case 10: return "Congratulations on reaching level 10! Well played!";
    default: return "Congratulations on playing this far " + title + "! Very impressive!";
  }
}

std::string Languages_Board::LevelCaption(int level) const {
  std::string n = std::to_string(level);
  if (language == "ChineseSimplified") return "第" + n + "级";
  if (language == "ChineseTraditional") return "第" + n + "級";
  return level_str + " " + n;
}
