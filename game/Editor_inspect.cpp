// What the editor shows to tools: its fields by name, the tiles on the grid, and where a grid
// origin is on the screen.
#include "game/CameraController_editor.h"
#include "game/Editor.h"
#include "game/TileEditorManager.h"
#include "platform/core/camera.h"

using nlohmann::ordered_json;

ordered_json Editor::Inspect() const {
  ordered_json j;
  j["_X_tiles"] = _X_tiles;
  j["_Y_tiles"] = _Y_tiles;
  j["_Floors"] = _Floors;
  j["_Total"] = _Total;
  j["mymahjong"] = mymahjong;
  j["tutorial"] = tutorial;
  j["step_tuto"] = step_tuto;
  j["check_animating"] = check_animating;
  j["can_move"] = can_move;
  j["isTap"] = isTap;
  j["tile_selected"] = tile_selected;
  j["selected_tile"] = selected_tile ? ordered_json{selected_tile->_f, selected_tile->_x, selected_tile->_y} : ordered_json(nullptr);
  j["is_showing_error"] = is_showing_error;
  j["leaving"] = leaving_;
  j["board_file_damaged"] = damagedFile_;
  if (cam) {
    j["min_x"] = cam->min_x;
    j["max_x"] = cam->max_x;
    j["min_y"] = cam->min_y;
    j["max_y"] = cam->max_y;
    j["size"] = cam->size;
    eng::Vec3 p = cam->gameObject()->transform().position();
    j["camera_x"] = p.x;
    j["camera_z"] = p.z;
  }
  j["tiles"] = InspectTiles();
  return j;
}

ordered_json Editor::InspectTiles() const {
  ordered_json tiles = ordered_json::array();
  // Every tile object, a tile held by a touch included (its origin is out of the grid meanwhile).
  for (const TileEditorManager* t : tiles_)
    if (t) tiles.push_back({t->_f, t->_x, t->_y});
  return tiles;
}

eng::GameObject* Editor::TileObject(int f, int x, int y) const {
  TileEditorManager* t = tiles_array(f, x, y);
  return t ? t->tile : nullptr;
}

eng::Camera* Editor::BoardCamera() const { return cam ? cam->m_Camera : nullptr; }

std::optional<eng::Vec2> Editor::ScreenPointOver(int f, int x, int y) const {
  eng::Camera* camera = BoardCamera();
  if (!camera) return std::nullopt;
  return camera->WorldToScreenPoint(Placement(f, x, y)).xy();
}
