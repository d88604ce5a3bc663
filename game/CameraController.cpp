/*
 * Keeps an orthographic camera inside a box of world units drawn around the ground floor.
 * SetCamera builds that box and has to run first, because zooming and panning are limited by it
 * and by maxZoom. PinchAndZoom and PanCamera change the view and then let CheckBound pull it back
 * inside. When outer tiles go, ResetCamera only shrinks the box; StartResetCamera then glides the
 * view to it.
 */
#include "game/CameraController.h"

#include <cmath>

#include "game/BoardManager.h"
#include "game/GameServices.h"
#include "game/SettingsKeys.h"
#include "platform/core/engine.h"
#include "platform/core/renderers.h"
#include "platform/ui/widgets.h"

using namespace eng;

namespace {
// Spacing of columns along x and of rows along z; the box fits the board only if the tiles are
// laid out at these distances.
constexpr float kCol = 2.9f, kRow = 4.1f;
}

// Orthographic size is half the view's height, so half the box's width is divided by the aspect to
// compare with it. A box 60 wide and 50 high at aspect 0.5 gives across 60 and down 25, hence size
// 60 with m_MinSize 40. maxZoom takes the same value, so pinching cannot zoom out past the
// framing.
void CameraController::FramingSize() {
  float across = std::fabs(max_x - min_x) / 2 / aspect();
  float down = std::fabs(max_y - min_y) / 2;
  size = std::max({m_MinSize, down, across});
  maxZoom = size;
  wider_than_higher = across > down;
}

void CameraController::SetCamera() {
  if (!portrait) {
    m_MinSize = 20;
    minZoom = 20;
  }
  // The start values lie far outside the board's coordinates, so the first ground tile found
  // replaces them.
  min_x = min_y = 1000;
  max_x = max_y = -1000;
  min_x_int = min_y_int = 100;
  max_x_int = max_y_int = -100;
  if (board)
    for (int c = 0; c < board->_X_tiles; ++c)
      for (int r = 0; r < board->_Y_tiles; ++r) {
        if (board->board_array_master(0, c, r) == 0) continue;
        min_x_int = std::min(min_x_int, c);
        max_x_int = std::max(max_x_int, c);
        min_y_int = std::min(min_y_int, r);
        max_y_int = std::max(max_y_int, r);
        min_x = std::min(min_x, kCol * c);
        max_x = std::max(max_x, kCol * c);
        min_y = std::min(min_y, kRow * r);
        max_y = std::max(max_y, kRow * r);
      }
  // Margins are counted in tiles: columns 0 to 9 give a box from -4.35 to 30.45. The rows get one
  // more tile of margin at the low end than at the high end, which moves the centre half a row,
  // 2.05, that way.
  min_x -= 1.5f * kCol;
  max_x += 1.5f * kCol;
  min_y -= kRow * (portrait ? 5 : 4);
  max_y += kRow * (portrait ? 4 : 3);
  rig().setLocalPosition({(min_x + max_x) / 2, 0, (min_y + max_y) / 2});
  FramingSize();
  if (m_Camera) m_Camera->orthographicSize = size;
  if (bg_Camera) bg_Camera->orthographicSize = size;
  FitBackground();
  if (nativeparent)
    if (auto* r = nativeparent->rectTransform()) r->sizeDelta = {250, 165};
}

void CameraController::FitBackground() {
  if (!background) return;
  if (auto* mesh = background->GetComponent<MeshRenderer>())
    mesh->material->mainTexture = BackgroundTexture(setting::Get(Prefs(engine()), setting::background));
  // Fits a plane of 10 units to the view at maxZoom: 40 gives s 8, and aspect 0.5 gives t 4.
  // Pinching changes m_Camera alone, so the plane needs no new scale then. Landscape swaps the two
  // axes.
  float s = maxZoom * 2 / 10;
  float t = s * (bg_Camera ? bg_Camera->aspect() : aspect());
  background->transform().setLocalScale(portrait ? Vec3{t, 1, s} : Vec3{s, 1, t});
}

void CameraController::ChangeBGStyle(const std::string& bg) {
  auto* mesh = background ? background->GetComponent<MeshRenderer>() : nullptr;
  if (!mesh) return;
  mesh->material->mainTexture = BackgroundTexture(bg);
}

std::shared_ptr<Picture> CameraController::BackgroundTexture(const std::string& bg) {
  static const char* const kNamed[] = {"red", "wood", "white", "blue"};
  std::string name = "green";
  for (const char* n : kNamed)
    if (bg == n) name = n;
  // Bound by reference, so the load below fills the member itself and the next request finds it
  // there.
  std::shared_ptr<Picture>& texture =
      name == "red" ? red : name == "wood" ? wood : name == "white" ? white : name == "blue" ? blue : green;
  if (!texture && loadBackground) texture = loadBackground(name);
  return texture;
}

void CameraController::PinchAndZoom() {
  Input& in = engine().input();
  if (in.touchCount() != 2) return;
  const Touch &a = in.GetTouch(0), &b = in.GetTouch(1);
  float now = Vec2::Distance(a.position, b.position);
  // Takes back each finger's last movement to get the earlier distance. Fingers going from 100 to
  // 120 apart change size by -20 * 0.3 = -6, which zooms in.
  float before = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  size = Clamp(size + (before - now) * orthoZoomSpeed, minZoom, maxZoom);
  if (m_Camera) m_Camera->orthographicSize = size;
  CheckBound();
}

void CameraController::PanCamera() {
  Input& in = engine().input();
  if (in.touchCount() != 1 || in.GetTouch(0).phase != TouchPhase::Moved) return;
  Vec2 d = in.GetTouch(0).deltaPosition;
  // Negated so that the board follows the finger; CheckBound then sets the height back to 0.
  rig().Translate({-d.x * panSpeed, -d.y * panSpeed, 0});
  CheckBound();
}

void CameraController::CheckBound() {
  Vec3 p = rig().localPosition();
  float a = p.x, b = p.z, s = size, w = s * aspect();
  auto clampAcross = [&] {
    if (a + w > max_x) a = max_x - w;
    if (a - w < min_x) a = min_x + w;
  };
  auto clampDown = [&] {
    if (b + s > max_y) b = max_y - s;
    if (b - s < min_y) b = min_y + s;
  };
  // The axis that decided the framing is clamped in either case. The other is clamped only when
  // the view is smaller than the box there, and centred otherwise, since a larger view cannot keep
  // both edges inside. With a box 100 high, size 60 centres it and size 40 clamps it.
  if (wider_than_higher) {
    clampAcross();
    if (s < std::fabs(max_y - min_y) / 2) clampDown();
    else b = (min_y + max_y) / 2;
  } else {
    clampDown();
    if (s < std::fabs(max_x - min_x) / 2 / aspect()) clampAcross();
    else a = (min_x + max_x) / 2;
  }
  rig().setLocalPosition({a, 0, b});
}

// Call it after the tile has left the board, as it reads what remains. It refuses upper floors,
// tiles inside the outline, and a view within 5 of minZoom. A true result means the limits were
// worked out again and the camera may be started.
bool CameraController::ResetCamera(int f, int x, int y) {
  if (!board || f > 0 || size <= minZoom + 5) return false;
  bool sideCol = x == min_x_int || x == max_x_int, edgeRow = y == min_y_int || y == max_y_int;
  if (min_y_int < y && y < max_y_int && !sideCol) return false;
  if (min_x_int < x && x < max_x_int && !edgeRow) return false;
  auto ground = [&](int c, int r) { return board->board_array_master(0, c, r) != 0; };
  // A side column or edge row counts as cleared only when no ground tile is left in it. A corner
  // skips both tests; the scan below finds the same limit again if its line still has tiles.
  if (sideCol && !edgeRow)
    for (int r = 0; r < board->_Y_tiles; ++r)
      if (ground(x, r)) return false;
  if (edgeRow && !sideCol)
    for (int c = 0; c < board->_X_tiles; ++c)
      if (ground(c, y)) return false;

  // Scans from the chosen side inwards. If column 9 is cleared and column 8 still has a tile,
  // max_x_int becomes 8 and max_x 23.2 + 4.35 = 27.55. With no ground left it returns false and
  // the limits stay.
  auto firstGround = [&](bool byColumns, bool fromEnd, int* outC, int* outR) {
    int X = board->_X_tiles, Y = board->_Y_tiles;
    if (byColumns) {
      for (int i = 0; i < X; ++i) {
        int c = fromEnd ? X - 1 - i : i;
        for (int r = 0; r < Y; ++r)
          if (ground(c, r)) return *outC = c, *outR = r, true;
      }
    } else {
      for (int i = 0; i < Y; ++i) {
        int r = fromEnd ? Y - 1 - i : i;
        for (int c = 0; c < X; ++c)
          if (ground(c, r)) return *outC = c, *outR = r, true;
      }
    }
    return false;
  };
  int c = 0, r = 0;
  if (x == max_x_int) {
    if (firstGround(true, true, &c, &r)) max_x_int = c, max_x = kCol * c + 1.5f * kCol;
  } else if (x == min_x_int) {
    if (firstGround(true, false, &c, &r)) min_x_int = c, min_x = kCol * c - 1.5f * kCol;
  }
  if (y == min_y_int) {
    if (firstGround(false, false, &c, &r)) min_y_int = r, min_y = kRow * r - kRow * (portrait ? 6 : 4);
  } else if (y == max_y_int) {
    if (firstGround(false, true, &c, &r)) max_y_int = r, max_y = kRow * r + kRow * (portrait ? 4 : 3);
  }
  return true;
}

void CameraController::StartResetCamera() { StartCoroutine(ProceedToResetCamera(), "ProceedToResetCamera"); }

// The target and the new size are settled before the wait, so the zoom limit changes at once and
// the picture later.
Routine CameraController::ProceedToResetCamera() {
  Vec3 target{(min_x + max_x) / 2, 0, (min_y + max_y) / 2};
  FramingSize();
  co_await WaitSeconds(0.8);
  for (;;) {
    Vec3 p = rig().localPosition();
    float current = m_Camera ? m_Camera->orthographicSize : size;
    if (Vec3::Distance(p, target) <= 0.4f && current - size <= 0.4f) {
      rig().setLocalPosition(target);
      if (m_Camera) m_Camera->orthographicSize = size;
      co_return;
    }
    // Covers a share of the remaining way: a step of 0.02 seconds moves a fifth of it. The upper
    // limit of 1 prevents overshooting after a long frame, and the 0.4 tolerance above ends an
    // approach that would otherwise only creep closer.
    float k = Clamp(10 * engine().time().deltaTime(), 0.0f, 1.0f);
    rig().setLocalPosition(p + (target - p) * k);
    if (m_Camera) m_Camera->orthographicSize = current + (size - current) * k;
    co_await NextFixedStep();
  }
}

void CameraController::SetBannerPadding() {
  if (hintBtn)
    if (auto* r = hintBtn->rectTransform()) r->anchoredPosition = {-50, 85};
  if (customizeBtn)
    if (auto* r = customizeBtn->rectTransform()) r->anchoredPosition = {50, 85};
  // No tile may lie under the strip or the raised buttons: the board camera draws above the strip,
  // and the board is framed again in that smaller view.
  if (m_Camera && m_Camera->viewport.y < kBannerShare) {
    m_Camera->viewport = {0, kBannerShare, 1, 1 - kBannerShare};
    SetCamera();
  }
}
