#pragma once
// The editor's camera: shows the whole grid with a margin of one and a half columns at the sides
// and five rows at the top and bottom, and fills the background camera's view with the backdrop.
// The framing follows the screen when the window is resized.
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/picture.h"

class Editor;

class CameraController_editor : public eng::Behaviour {
 public:
  Editor* editor = nullptr;
  eng::Camera *m_Camera = nullptr, *bg_Camera = nullptr;
  eng::GameObject* background = nullptr;  // a 10 × 10 plane seen by bg_Camera
  std::shared_ptr<eng::Picture> editor_blue;
  float min_x = 0, max_x = 0, min_y = 0, max_y = 0, size = 40;

  void SetCamera();
  void Update() override;

 private:
  int framedW_ = 0, framedH_ = 0;  // the screen SetCamera framed for
};
