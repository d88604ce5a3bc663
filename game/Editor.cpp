// The editor opening: the grid, the board it edits or the tutorial of a new one, the tiles and
// their counts.
#include "game/Editor.h"

#include <algorithm>

#include "game/CameraController_editor.h"
#include "game/GameServices.h"
#include "game/Languages_Editor.h"
#include "game/LevelSelection.h"
#include "game/TileEditorManager.h"
#include "platform/core/renderers.h"

using namespace eng;

std::string Editor::BoardFile(int n) { return "/mymahjong_" + std::to_string(n) + ".json"; }
std::string Editor::ThumbnailFile(int n) { return "/thumbnail_" + std::to_string(n) + ".png"; }

void Editor::Start() {
  // The grid and its tile slots must exist before a board is loaded, because LoadBoard creates its
  // tiles in them.
  Initiate_board();
  mymahjong = LevelSelection::mymahjong;
  if (DataDir(engine()).Exists(BoardFile(mymahjong))) {
    LoadBoard(BoardFile(mymahjong));
  } else {
    // A new board: the tutorial, from its first step.
    tutorial = true;
    step_tuto = 1;
    ShowTutoStep(1);
    if (Tuto) Tuto->SetActive(true);
  }
  SetTileCountTxt();
}

void Editor::Initiate_board() {
  _Floors = kEditorFloors;
  _Total = 0;
  _X_tiles = kEditorColumns;
  Vec2 canvas = Canvas && Canvas->rectTransform() ? Canvas->rectTransform()->size() : Vec2{320, 500};
  _Y_tiles = EditorRowsForCanvas(canvas.x, canvas.y, width_Tile, length_Tile);
  grid_ = BoardModel(_X_tiles, _Y_tiles, _Floors);
  // One slot for each origin, in the order Index computes; the row count must be settled first,
  // since Index multiplies by it.
  tiles_.assign(static_cast<size_t>(_Floors) * _X_tiles * _Y_tiles, nullptr);
  if (cam) cam->SetCamera();
}

Vec3 Editor::Placement(int f, int x, int y) const {
  return {0.3f * f + width_Tile * x, f + 0.1f * (_X_tiles + _Y_tiles - x - y), 0.5f * f + length_Tile * y};
}

TileEditorManager* Editor::CreateTileAt(int f, int x, int y) {
  if (!grid_.InGrid(f, x, y) || !base_tile_model) return nullptr;
  GameObject* t = engine().Instantiate(base_tile_model, &transform());
  if (!t) return nullptr;
  t->transform().setLocalPosition(Placement(f, x, y));
  t->transform().setLocalRotation(Quat::AngleAxis(90, {1, 0, 0}));
  auto* box = t->AddComponent<BoxCollider>();
  box->size = {2 * width_Tile, 2 * length_Tile, 0.4f};
  auto* tm = t->AddComponent<TileEditorManager>();
  tm->editor = this;
  tm->tile = t;
  tm->_x = x;
  tm->_y = y;
  tm->_f = f;
  tm->SetColor(NormalColour(f));
  // The origin in grid_ and the object in tiles_ are set together; _Total is left to the caller,
  // and LoadBoard recounts it from the grid.
  SetOrigin(grid_, f, x, y, true);
  SetCell(f, x, y, tm);
  return tm;
}

void Editor::RemoveTile(TileEditorManager* t) {
  if (!t) return;
  SetOrigin(grid_, t->_f, t->_x, t->_y, false);
  // The slot is cleared only if it still holds this tile, so another tile standing there keeps its
  // place.
  if (tiles_array(t->_f, t->_x, t->_y) == t) SetCell(t->_f, t->_x, t->_y, nullptr);
  if (selected_tile == t) selected_tile = nullptr;
  engine().Destroy(t->tile);
}

bool Editor::Can_select_this_tile(const TileEditorManager* tile) const {
  return tile && CanSelectThisTile(grid_, tile->_f, tile->_x, tile->_y);
}

void Editor::Delete_tile() {
  // Both are tested because selected_tile outlives a deselection: the pointer alone does not mean
  // a tile is selected now.
  if (!tile_selected || !selected_tile) return;
  RemoveTile(selected_tile);
  // Left set, this would make a later pause or exit try to put back a tile that is gone.
  lifted_ = false;
  tile_selected = false;
  if (DeleteBtn) DeleteBtn->SetActive(false);
  _Total -= 1;
  SetTileCountTxt();
  if (tutorial && step_tuto == 3) TutorialNextStep();
}

void Editor::SetTileCountTxt() {
  if (!lang) return;
  if (tiles_count) tiles_count->text = std::to_string(_Total) + " " + (_Total > 1 ? lang->tiles_str : lang->tile_str);
  int r = std::max(0, kEditorMaxTiles - _Total);  // a board read from a file may hold more
  if (!tile_left_count) return;
  // The remaining count appears only for the last 10 tiles; 1 and 0 both take the singular
  // wording.
  tile_left_count->gameObject()->SetActive(r <= 10);
  if (r <= 10) tile_left_count->text = r <= 1 ? lang->tileLeftString(std::to_string(r)) : lang->tilesLeftString(std::to_string(r));
}
