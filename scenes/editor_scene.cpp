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
#include "scenes/editor_panels.h"
#include "scenes/tile_pictures.h"

using namespace eng;

namespace scenes {

namespace {
constexpr int kBackgroundLayer = 8;

// An editor tile is a blank block: the tile body, its top surface centred on the tile's place, over
// a soft shadow that shows how high it stands (the colours of a selected or dragged tile are the
// body's).
ObjectTemplate EditorTileTemplate(Resources& res) {
  auto body = res.Sprite("tiles/body.png", kTilePixelsPerUnit);
  return [body](Engine& e, Transform* parent) {
    GameObject* t = e.CreateObject("Tile", parent);
    t->tag = "Tile";
    GameObject* b = e.CreateObject("body", &t->transform());
    b->transform().setLocalPosition({-8.0f / kTilePixelsPerUnit, -8.0f / kTilePixelsPerUnit, 0});
    b->AddComponent<SpriteRenderer>()->sprite = body;
    // Local z points down into the table: the shadow lies just under the tile.
    GameObject* s = e.CreateObject("shadow", &t->transform());
    s->transform().setLocalPosition({-0.9f, -0.9f, 0.08f});
    auto* shade = s->AddComponent<SpriteRenderer>();
    shade->sprite = body;
    shade->color = {0, 0, 0.08f, 0.3f};
    return t;
  };
}

// The buildable area: a faint sheet with a line at every half-tile step and a stronger one at
// every tile, framed, so the player sees where tiles may go.
std::shared_ptr<Picture> GridPicture(int columns, int rows) {
  constexpr int kCellW = 12, kCellH = 17;  // pixels per half-tile step, near the 2.9 : 4.1 shape
  int w = columns * kCellW, h = rows * kCellH;
  auto p = Picture::Make(w, h, "editor_grid");
  auto put = [&](int x, int y, uint8_t a) {
    uint8_t* px = &p->rgba[(static_cast<size_t>(y) * w + x) * 4];
    px[0] = px[1] = px[2] = 255;
    px[3] = std::max(px[3], a);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t a = 14;
      if (x % kCellW == 0 || y % kCellH == 0) a = 34;
      if (x % (2 * kCellW) == 0 || y % (2 * kCellH) == 0) a = 60;
      if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) a = 150;
      put(x, y, a);
    }
  return p;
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
  GameObject* rig = e.CreateObject("CameraRig");
  rig->transform().setLocalEulerAngles({90, 0, 0});
  auto* camCtl = rig->AddComponent<CameraController_editor>();
  camCtl->editor = ed;
  ed->cam = camCtl;
  GameObject* bgCamObj = e.CreateObject("BackgroundCamera", &rig->transform());
  bgCamObj->transform().setLocalPosition({0, 0, -100});
  auto* bgCam = bgCamObj->AddComponent<Camera>();
  bgCam->depth = 0;
  bgCam->cullingMask = 1u << kBackgroundLayer;
  bgCam->backgroundColor = {0.07f, 0.2f, 0.36f, 1};
  GameObject* camObj = e.CreateObject("MainCamera", &rig->transform());
  camObj->tag = "MainCamera";
  camObj->transform().setLocalPosition({0, 0, -100});
  auto* boardCam = camObj->AddComponent<Camera>();
  boardCam->depth = 1;
  boardCam->cullingMask = ~(1u << kBackgroundLayer);
  boardCam->clearFlags = Camera::Clear::DepthOnly;
  camCtl->m_Camera = boardCam;
  camCtl->bg_Camera = bgCam;

  // The backdrop: a 10-unit plane flat under the view, scaled by the camera to fill it.
  GameObject* backdrop = e.CreateObject("background", &rig->transform());
  backdrop->layer = kBackgroundLayer;
  backdrop->transform().setLocalPosition({0, 0, 50});
  backdrop->transform().setLocalRotation(Quat::AngleAxis(-90, {1, 0, 0}));
  backdrop->AddComponent<MeshRenderer>();
  camCtl->background = backdrop;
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
  GameObject* area = e.CreateObject("GridArea", &floor->transform());
  area->transform().setLocalPosition({0, 0.6f, 0});
  area->transform().setLocalRotation(Quat::AngleAxis(90, {1, 0, 0}));
  area->transform().setLocalScale({w * kEditorColumns, l * rows, 1});
  auto* sheet = area->AddComponent<MeshRenderer>();
  sheet->shape = MeshRenderer::Shape::Quad;
  sheet->material->mainTexture = GridPicture(kEditorColumns, rows);

  BuildEditorPanels(kit, canvas, *ed, portrait);
}

}  // namespace scenes
