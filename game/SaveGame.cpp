#include "game/SaveGame.h"

#include "game/BoardManager.h"
#include "game/GameServices.h"
#include "game/PlayerData.h"
#include "platform/doc/lenient.h"

void SaveGame::LoadInitialPlayerData() {
  if (!board || !player_data::Exists(engine())) return;
  auto doc = player_data::Load(engine());
  if (!doc) return;
  board->current_coins = doc::Int(*doc, "coins");
  auto& prefs = Prefs(engine());
  if (prefs.HasKey("coins") && prefs.GetInt("coins") > board->current_coins) board->current_coins = prefs.GetInt("coins");
}

void SaveGame::LoadAndSave() {
  if (!board || !player_data::Exists(engine())) return;
  auto loaded = player_data::Load(engine());
  if (!loaded) return;
  auto& doc = *loaded;
  auto& prefs = Prefs(engine());
  int B = board->current_coins, L = board->level, R = board->rating;
  switch (RecordOf(board->board_kind)) {
    case VictoryRecord::LevelRatingAndProgress:
      player_data::RaiseTo(doc, std::to_string(L), R);
      player_data::RaiseTo(doc, "level", L + 1);
      break;
    case VictoryRecord::DayWon: prefs.SetString("gameoftheday", board->today); break;
    case VictoryRecord::CommunityRating:
      if (!doc["community"].is_object()) doc["community"] = nlohmann::ordered_json::object();
      player_data::RaiseTo(doc["community"], std::to_string(board->game_id), R);
      break;
    case VictoryRecord::Nothing: break;
  }
  if (prefs.HasKey("coins") && prefs.GetInt("coins") > B) B = prefs.GetInt("coins");
  prefs.SetInt("coins", B);
  doc["coins"] = std::to_string(B);
  player_data::Save(engine(), doc);
}
