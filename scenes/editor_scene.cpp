// The editor's scene: the controller and its tile template, the camera rig with the board and
// background cameras, the floor plane that catches touches where there is no tile, the buildable
// area drawn on it, and the screen's UI.
#include "scenes/editor_scene.h"

#include <algorithm>

#include "game/CameraController_editor.h"
#include "game/Editor.h"
#include "game/Languages_Editor.h"
#include "platform/core/camera.h"
#include "platform/core/physics.h"
#include "platform/core/renderers.h"
#include "platform/ui/canvas_scaler.h"
#include "scenes/board_cameras.h"
#include "scenes/editor_panels.h"
#include "scenes/tile_pictures.h"

using namespace eng;

namespace scenes {

namespace {

// An editor tile is a blank block: the tile body, its top surface centred on the tile's place. How
// high it stands shows in its floor's tint (Editor::floor_tints).
ObjectTemplate EditorTileTemplate(Resources& res) {
  auto body = res.Sprite("tiles/body.png", kTilePixelsPerUnit);
  return [body](Engine& e, Transform* parent) {
    GameObject* t = e.CreateObject("Tile", parent);
    t->tag = "Tile";
    GameObject* b = e.CreateObject("body", &t->transform());
    b->transform().setLocalPosition({-8.0f / kTilePixelsPerUnit, -8.0f / kTilePixelsPerUnit, 0});
    b->AddComponent<SpriteRenderer>()->sprite = body;
    return t;
  };
}

// The buildable area: a line at every half-tile step, a stronger one at every tile and a frame, so
// the player sees where tiles may go. Plain lines are drawn: a sheet over the whole grid would cost
// a blend of every pixel under it in every frame.
void GridLines(Engine& e, GameObject* floor, int columns, int rows, float w, float l, Vec3 centre) {
  auto line = [&](const std::string& name, Vec3 at, Vec2 size, float alpha) {
    GameObject* o = e.CreateObject(name, &floor->transform());
    o->transform().setLocalPosition(at - centre + Vec3{0, 1.1f, 0});
    o->transform().setLocalRotation(Quat::AngleAxis(90, {1, 0, 0}));
    o->transform().setLocalScale({size.x, size.y, 1});
    auto* mesh = o->AddComponent<MeshRenderer>();
    mesh->shape = MeshRenderer::Shape::Quad;
    mesh->material->color = {1, 1, 1, alpha};
  };
  const float left = -w, right = w * (columns - 1), bottom = -l, top = l * (rows - 1);
  const float thin = 0.26f, frame = 0.5f;  // a thin line stays a pixel wide on the smaller landscape view
  for (int i = 0; i <= columns; ++i) {
    bool edge = i == 0 || i == columns, tile = i % 2 == 0;
    line("gridColumn", {left + w * i, 0, (bottom + top) / 2}, {edge ? frame : thin, top - bottom},
         edge ? 0.6f : tile ? 0.24f : 0.1f);
  }
  for (int j = 0; j <= rows; ++j) {
    bool edge = j == 0 || j == rows, tile = j % 2 == 0;
    line("gridRow", {(left + right) / 2, 0, bottom + l * j}, {right - left, edge ? frame : thin},
         edge ? 0.6f : tile ? 0.24f : 0.1f);
  }
}

}  // namespace

void BuildEditorScene(Engine& e, bool portrait) {
  Resources& res = *e.service<Resources>();
  UiKit kit(e);
  GameObject* canvas = CreateCanvas(e, "Canvas", portrait ? kPortraitCanvas : kLandscapeCanvas);

  GameObject* controller = e.CreateObject("EditorController");
  auto* lang = controller->AddComponent<Languages_Editor>();
  auto* ed = controller->AddComponent<Editor>();
  ed->lang = lang;
  ed->Canvas = canvas;
  ed->base_tile_model = EditorTileTemplate(res);
  // Each floor has a tint of its own, so that stacks read at a glance (none of them the green of a
  // selected tile).
  ed->floor_tints = {{1, 1, 1, 1},          {1, 0.86f, 0.58f, 1},  {0.7f, 0.83f, 1, 1},   {1, 0.72f, 0.76f, 1},
                     {0.83f, 0.74f, 1, 1},  {1, 0.78f, 0.6f, 1},   {0.76f, 0.79f, 0.88f, 1}, {0.94f, 0.76f, 0.42f, 1},
                     {0.58f, 0.7f, 0.95f, 1}, {0.92f, 0.58f, 0.64f, 1}};

  // The camera rig looks straight down; the board camera draws over the background camera.
  BoardCameras cams = MakeBoardCameras(e, {0.07f, 0.2f, 0.36f, 1});
  auto* camCtl = cams.rig->AddComponent<CameraController_editor>();
  camCtl->editor = ed;
  ed->cam = camCtl;
  camCtl->m_Camera = cams.board;
  camCtl->bg_Camera = cams.background;
  camCtl->background = cams.table;
  camCtl->editor_blue = res.Picture("backgrounds/editor_blue.png");

  // The floor plane under the grid, wide enough to catch every touch around it.
  Vec2 canvasSize = canvas->rectTransform()->size();
  int rows = EditorRowsForCanvas(canvasSize.x, canvasSize.y, ed->width_Tile, ed->length_Tile);
  float w = ed->width_Tile, l = ed->length_Tile;
  Vec3 centre{w * (kEditorColumns - 2) / 2, -1, l * (rows - 2) / 2};
  GameObject* floor = e.CreateObject("Floor");
  floor->tag = "Floor";
  floor->transform().setLocalPosition(centre);
  floor->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
  GridLines(e, floor, kEditorColumns, rows, w, l, centre);

  BuildEditorPanels(kit, canvas, *ed, portrait);
}

}  // namespace scenes
