#pragma once
// The board camera: frames the board when the screen opens, zooms with two fingers and pans with
// one inside the board's box, and tightens the frame as the outer ground tiles are cleared.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/picture.h"

class BoardManager;

class CameraController : public eng::Behaviour {
 public:
  float m_MinSize = 40, minZoom = 30, maxZoom = 40;
  float orthoZoomSpeed = 0.3f, panSpeed = 0.5f;
  float size = 40;
  float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  int min_x_int = 0, max_x_int = 0, min_y_int = 0, max_y_int = 0;
  bool wider_than_higher = false;
  bool portrait = true;

  eng::Camera *m_Camera = nullptr, *bg_Camera = nullptr;
  BoardManager* board = nullptr;
  eng::GameObject* background = nullptr;
  eng::GameObject* hintBtn = nullptr;
  eng::GameObject* customizeBtn = nullptr;  // the other button of the bottom row, moved up with it
  eng::GameObject* nativeparent = nullptr;
  // The background textures, each read by loadBackground (given "red", "wood", ...) the first time it is
  // shown, so that a screen reads only the one it shows.
  std::shared_ptr<eng::Picture> red, wood, white, blue, green;
  std::function<std::shared_ptr<eng::Picture>(const std::string& name)> loadBackground;

  void SetCamera();
  void FitBackground();
  void ChangeBGStyle(const std::string& bg);
  // The texture of a background identifier ("green" for an unrecognised one), read when first needed.
  std::shared_ptr<eng::Picture> BackgroundTexture(const std::string& bg);
  void PinchAndZoom();
  void PanCamera();
  void CheckBound();
  bool ResetCamera(int f, int x, int y);
  void StartResetCamera();  // starts ProceedToResetCamera by its name
  // Makes room for a banner strip at the foot of the screen: the two bottom buttons move up above it
  // and the board is framed in the view above it.
  void SetBannerPadding();
  // The strip's share of the screen's height: 50 of the canvas's 500 units, in both builds.
  static constexpr float kBannerShare = 0.1f;

 private:
  void FramingSize();
  eng::Routine ProceedToResetCamera();
  eng::Transform& rig() { return gameObject()->transform(); }
  float aspect() const { return m_Camera ? m_Camera->aspect() : 1; }
};
