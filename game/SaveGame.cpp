/*
 * Opens the wallet from the player data file, and after a finished board merges the result into
 * that file and the settings store. Both methods do nothing without a board or a file.
 */
#include "game/SaveGame.h"

#include "game/BoardManager.h"
#include "game/GameServices.h"
#include "game/PlayerData.h"
#include "game/SettingsKeys.h"
#include "platform/doc/lenient.h"

void SaveGame::LoadInitialPlayerData() {
  if (!board || !player_data::Exists(engine())) return;
  auto doc = player_data::Load(engine());
  if (!doc) return;
  board->wallet.Open(Prefs(engine()), doc::Int(*doc, "coins"));
}

void SaveGame::LoadAndSave() {
  if (!board || !player_data::Exists(engine())) return;
  auto loaded = player_data::Load(engine());
  if (!loaded) return;
  // Changed in place and written back whole, so entries this method doesn't touch survive.
  auto& doc = *loaded;
  auto& prefs = Prefs(engine());
  int B = board->current_coins, L = board->level, R = board->rating;
  switch (RecordOf(board->board_kind)) {
    case VictoryRecord::LevelRatingAndProgress:
      // Level 7 won with rating 2 lifts "7" to at least 2 and "level" to at least 8; a player
      // already on 12 stays there.
      player_data::RaiseTo(doc, std::to_string(L), R);
      player_data::RaiseTo(doc, "level", L + 1);
      break;
    case VictoryRecord::DayWon: setting::Set(prefs, setting::gameoftheday, board->today); break;
    case VictoryRecord::CommunityRating:
      // Indexing creates a null when the key is missing, and the test then replaces it with an
      // object.
      if (!doc["community"].is_object()) doc["community"] = nlohmann::ordered_json::object();
      player_data::RaiseTo(doc["community"], std::to_string(board->game_id), R);
      break;
    case VictoryRecord::Nothing: break;
  }
  // Saving comes last so that the file gets the record and the balance together.
  Wallet::WriteBoth(prefs, doc, Wallet::Reconcile(B, prefs));
  player_data::Save(engine(), doc);
}
