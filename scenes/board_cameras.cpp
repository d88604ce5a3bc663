/*
 * Hangs two cameras and a table plane on one rig, so moving the rig moves the whole view. Layer
 * masks split the scene between the cameras, and their depths set the drawing order.
 */
#include "scenes/board_cameras.h"

#include "platform/core/renderers.h"

using namespace eng;

namespace scenes {

BoardCameras MakeBoardCameras(Engine& e, Color clear) {
  BoardCameras c;
  c.rig = e.CreateObject("CameraRig");
  c.rig->transform().setLocalEulerAngles({90, 0, 0});
  GameObject* bgCamObj = e.CreateObject("BackgroundCamera", &c.rig->transform());
  bgCamObj->transform().setLocalPosition({0, 0, -100});
  c.background = bgCamObj->AddComponent<Camera>();
  c.background->depth = 0;
  c.background->cullingMask = 1u << kBackgroundLayer;
  c.background->clearFlags = Camera::Clear::SolidColor;
  c.background->backgroundColor = clear;
  c.background->orthographicSize = 40;
  GameObject* camObj = e.CreateObject("MainCamera", &c.rig->transform());
  camObj->tag = "MainCamera";
  camObj->transform().setLocalPosition({0, 0, -100});
  c.board = camObj->AddComponent<Camera>();
  c.board->depth = 1;
  c.board->cullingMask = ~(1u << kBackgroundLayer);
  // Clearing depth alone keeps the table picture drawn at depth 0, while that pass can't hide
  // anything on the board.
  c.board->clearFlags = Camera::Clear::DepthOnly;
  c.board->orthographicSize = 40;
  // The table follows the view, below everything on the board.
  c.table = e.CreateObject("background", &c.rig->transform());
  c.table->layer = kBackgroundLayer;
  c.table->transform().setLocalPosition({0, 0, 50});
  // Cancels the rig's 90 degree turn about x, so the plane lies flat in the world.
  c.table->transform().setLocalRotation(Quat::AngleAxis(-90, {1, 0, 0}));
  c.table->AddComponent<MeshRenderer>();
  return c;
}

}  // namespace scenes
