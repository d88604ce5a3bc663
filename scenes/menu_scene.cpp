#include "scenes/menu_scene.h"

#include "platform/ui/canvas_scaler.h"

namespace scenes {

void BuildMenuScene(eng::Engine& e, bool portrait) {
  // The menu's panels come with the menu; until then the scene holds its canvas only.
  eng::CreateCanvas(e, "canvas", portrait ? eng::kPortraitCanvas : eng::kLandscapeCanvas);
}

}  // namespace scenes
