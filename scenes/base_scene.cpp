// The game screen's scene: the board's controller and tile template, the two cameras and the
// table, and every panel of the screen.
#include "scenes/base_scene.h"

#include "game/BoardManager.h"
#include "game/CameraController.h"
#include "game/Languages_Board.h"
#include "game/SaveGame.h"
#include "platform/audio/audio.h"
#include "platform/core/camera.h"
#include "platform/core/renderers.h"
#include "platform/ui/canvas_scaler.h"
#include "scenes/base_panels.h"
#include "scenes/board_cameras.h"
#include "scenes/sounds.h"
#include "scenes/tile_pictures.h"
#include "scenes/ui_kit.h"

using namespace eng;

namespace scenes {

namespace {

void AddLevelAssets(BoardManager& b, Resources& res, bool portrait) {
  if (!portrait) return;  // the landscape build reads its levels by path
  b.LevelStructure = {"level_structure", "Levels/level_structure"};
  // Every shipped level file is one text resource of the scene.
  for (const std::string& name : res.Names("Levels"))
    if (name.rfind("level_", 0) == 0 && name != "level_structure") b.LevelAssets.push_back({name, "Levels/" + name});
}
}  // namespace

void BuildBaseScene(Engine& e, bool portrait) {
  Resources& res = *e.service<Resources>();
  UiKit kit(e);

  // The controller and its helpers.
  GameObject* controller = e.CreateObject("GameController");
  controller->AddComponent<Languages_Board>();
  auto* board = controller->AddComponent<BoardManager>();
  auto* save = controller->AddComponent<SaveGame>();
  save->board = board;
  board->saveGame = save;
  board->lang = controller->GetComponent<Languages_Board>();
  board->portrait_mode = portrait;
  controller->AddComponent<AudioSource>();                  // every effect
  controller->AddComponent<AudioSource>()->clip = LoadSound(e, "start");  // the start jingle
  board->clic_sound = LoadSound(e, "pick");
  board->match_sound = LoadSound(e, "match");
  board->hint_sound = LoadSound(e, "hint");
  board->win_sound = LoadSound(e, "win");
  board->cash_sound = LoadSound(e, "cash");
  AddLevelAssets(*board, res, portrait);

  // Only the style the board shows is read, when it is first needed.
  board->loadPictureSet = [&res](const std::string& style) { return LoadPictureSet(res, style); };
  board->base_tile_model = TileTemplate(res);

  // The camera rig looks down at the table; the board camera draws over the background camera.
  BoardCameras cams = MakeBoardCameras(e, {0.06f, 0.24f, 0.14f, 1});
  auto* camCtl = cams.rig->AddComponent<CameraController>();
  camCtl->portrait = portrait;
  camCtl->board = board;
  board->cam = camCtl;
  camCtl->m_Camera = cams.board;
  camCtl->bg_Camera = cams.background;

  // The table lies flat in the world; in landscape turned a quarter about the vertical, since that
  // build scales the plane's x by the view's height and its z by the view's width.
  GameObject* table = cams.table;
  if (!portrait) table->transform().setLocalRotation(table->transform().localRotation() * eng::Quat::AngleAxis(90, {0, 1, 0}));
  // Only the background shown is read, when the camera first puts it on the table.
  camCtl->loadBackground = [&res](const std::string& name) { return res.Picture("backgrounds/" + name + ".png"); };
  camCtl->background = table;

  // The screen's UI.
  GameObject* canvas = CreateCanvas(e, "Canvas", portrait ? kPortraitCanvas : kLandscapeCanvas);
  BuildBasePanels(kit, canvas, *board, portrait);
  camCtl->hintBtn = board->hint_button;
  camCtl->customizeBtn = board->customize_button;
}

}  // namespace scenes
