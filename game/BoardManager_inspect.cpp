// What the game screen shows to tools: its fields by name, and the tiles on the board.
#include "game/BoardManager.h"
#include "game/CameraController.h"
#include "game/TileManager.h"
#include "platform/core/renderers.h"

using nlohmann::ordered_json;

// The keys come out in the order they are written here. They are plain strings, so renaming a
// field does not rename its key, and a tool looking for the old key still finds it.
ordered_json BoardManager::Inspect() const {
  ordered_json j;
  j["_X_tiles"] = _X_tiles;
  j["_Y_tiles"] = _Y_tiles;
  j["_Floors"] = _Floors;
  j["_Total"] = _Total;
  j["tiles_left"] = tiles_left;
  j["level"] = level;
  j["game_id"] = game_id;
  j["game_of_the_day"] = game_of_the_day;
  j["is_mahjong"] = is_mahjong;
  j["is_comMahjong"] = is_comMahjong;
  j["board_kind"] = BoardKindName(board_kind);
  j["selected"] = selected;
  j["sTile_f"] = sTile_f;
  j["sTile_x"] = sTile_x;
  j["sTile_y"] = sTile_y;
  j["sTile_t"] = sTile_t;
  j["hint_f1"] = hint_f1;
  j["hint_x1"] = hint_x1;
  j["hint_y1"] = hint_y1;
  j["hint_f2"] = hint_f2;
  j["hint_x2"] = hint_x2;
  j["hint_y2"] = hint_y2;
  j["timer"] = timer;
  j["target_timer"] = target_timer;
  j["seconds_per_tile"] = seconds_per_tile;
  j["rating"] = rating;
  j["current_coins"] = current_coins;
  j["gameEnded"] = gameEnded;
  j["gamePaused"] = gamePaused;
  j["player_can_move"] = player_can_move;
  j["is_hinting"] = is_hinting;
  j["updateTimer"] = updateTimer;
  j["game_has_been_hinted"] = game_has_been_hinted;
  j["game_has_been_shuffled"] = game_has_been_shuffled;
  j["gameOfTheDayCoins"] = gameOfTheDayCoins;
  j["today"] = today;
  j["no_ads"] = no_ads;
  j["showAdmob"] = showAdmob;
  j["autoZoom"] = autoZoom;
  j["hasSound"] = hasSound;
  j["nextaction"] = nextaction;
  j["given_rating"] = given_rating;
  j["went_to_the_store"] = went_to_the_store;
  j["facing_customize"] = facing_customize;
  j["facing_purchase"] = shop.facing_purchase;
  j["load_customize"] = shop.load_customize;
  j["portrait_mode"] = portrait_mode;
  j["selected_style"] = selected_style;
  // Only styles with a price are listed, each under its own flag; free ones have no ownership to
  // report.
  for (auto& item : kCatalogue)
    if (item.price > 0) j[item.flag] = shop.Owns(item);
  // Without a camera controller these keys are absent altogether, not zero, so a reader must check
  // for them.
  if (cam) {
    j["size"] = cam->size;
    j["maxZoom"] = cam->maxZoom;
    j["min_x"] = cam->min_x;
    j["max_x"] = cam->max_x;
    j["min_y"] = cam->min_y;
    j["max_y"] = cam->max_y;
    j["min_x_int"] = cam->min_x_int;
    j["max_x_int"] = cam->max_x_int;
    j["min_y_int"] = cam->min_y_int;
    j["max_y_int"] = cam->max_y_int;
    eng::Vec3 p = cam->gameObject()->transform().position();
    j["camera_x"] = p.x;
    j["camera_z"] = p.z;
    j["camera_ortho"] = cam->m_Camera ? cam->m_Camera->orthographicSize : 0.0f;
    // The table is reported by its texture's name, and as an empty string if the background, its
    // renderer or the texture is missing.
    auto* mesh = cam->background ? cam->background->GetComponent<eng::MeshRenderer>() : nullptr;
    j["table"] = mesh && mesh->material->mainTexture ? mesh->material->mainTexture->name : "";
  }
  return j;
}

// Gives one row per tile, [floor, column, row, type, moveable], ordered by floor, then column,
// then row. A board not yet loaded has no floors and gives an empty array.
ordered_json BoardManager::InspectTiles() const {
  ordered_json tiles = ordered_json::array();
  for (int f = 0; f < _Floors; ++f)
    for (int c = 0; c < _X_tiles; ++c)
      for (int r = 0; r < _Y_tiles; ++r) {
        // The board model decides whether a tile is there, so a pointer kept for a cleared cell is
        // not reported.
        TileManager* t = board_array_master(f, c, r) != 0 ? tiles_array(f, c, r) : nullptr;
        if (t) tiles.push_back({f, c, r, t->_type, t->_moveable});
      }
  return tiles;
}

eng::GameObject* BoardManager::TileObject(int f, int c, int r) const {
  // The range test must come first, because Index checks nothing: with 5 columns and 4 rows, (0,
  // 1, 4) would give index 8, which is the cell (0, 2, 0).
  if (!InGrid(f, c, r) || board_array_master(f, c, r) == 0) return nullptr;
  TileManager* t = tiles_array(f, c, r);
  // A null result can thus mean outside the grid, an empty cell or a cell without a tile object.
  return t ? t->tile : nullptr;
}

// Null until the scene has set a camera controller, so callers have to test it.
eng::Camera* BoardManager::BoardCamera() const { return cam ? cam->m_Camera : nullptr; }
