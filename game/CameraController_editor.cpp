/*
 * Centres the editor's camera over the grid, sizes it to hold the grid's box in both directions
 * and stretches the backdrop to the same view. SetCamera notes the screen size it worked with, and
 * Update frames again when that differs. A noted width of 0 means no framing has happened yet, so
 * Update waits for the first SetCamera call made with an editor.
 */
#include "game/CameraController_editor.h"

#include <cmath>

#include "game/Editor.h"
#include "platform/core/engine.h"
#include "platform/core/renderers.h"

using namespace eng;

void CameraController_editor::SetCamera() {
  if (!editor) return;
  float w = editor->width_Tile, l = editor->length_Tile;
  int X = editor->_X_tiles, Y = editor->_Y_tiles;
  min_x = -1.5f * w;
  max_x = 1.5f * w + w * (X - 2);
  min_y = -5 * l;
  max_y = 5 * l + l * (Y - 2);
  gameObject()->transform().setLocalPosition({(min_x + max_x) / 2, 0, (min_y + max_y) / 2});
  float aspect = m_Camera ? m_Camera->aspect() : 1;
  // The larger of the two half sizes wins, so neither direction is cut off.
  size = std::max(std::fabs(max_y - min_y) / 2, std::fabs(max_x - min_x) / 2 / aspect);
  if (m_Camera) m_Camera->orthographicSize = size;
  if (bg_Camera) bg_Camera->orthographicSize = size;
  if (background) {
    float bgAspect = bg_Camera ? bg_Camera->aspect() : aspect;
    background->transform().setLocalScale({bgAspect * size * 2 / 10, 1, size * 2 / 10});
    if (auto* mesh = background->GetComponent<MeshRenderer>(); mesh && editor_blue) mesh->material->mainTexture = editor_blue;
  }
  framedW_ = engine().screenWidth();
  framedH_ = engine().screenHeight();
}

void CameraController_editor::Update() {
  if (framedW_ != 0 && (engine().screenWidth() != framedW_ || engine().screenHeight() != framedH_)) SetCamera();
}
