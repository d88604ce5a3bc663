#pragma once
// The camera rig of the board scenes (the game screen and the editor): a rig looking straight down,
// a background camera that draws the table plane alone, and the board camera over it.
#include "platform/core/camera.h"
#include "platform/core/engine.h"

namespace scenes {

// The layer of the table plane: only the background camera draws it.
inline constexpr int kBackgroundLayer = 8;

struct BoardCameras {
  eng::GameObject* rig = nullptr;
  eng::Camera* board = nullptr;       // "MainCamera"
  eng::Camera* background = nullptr;  // "BackgroundCamera"
  eng::GameObject* table = nullptr;   // the 10-unit plane, flat in the world under the view, on its layer
};

// `clear` is the colour the background camera clears to before the table is drawn.
BoardCameras MakeBoardCameras(eng::Engine& e, eng::Color clear);

}  // namespace scenes
