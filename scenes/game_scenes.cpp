#include "scenes/game_scenes.h"

#include "scenes/base_scene.h"
#include "scenes/editor_scene.h"
#include "scenes/menu_scene.h"

namespace scenes {

void RegisterGameScenes(eng::Engine& e, bool portrait) {
  auto base = [portrait](eng::Engine& en) { BuildBaseScene(en, portrait); };
  auto menu = [portrait](eng::Engine& en) { BuildMenuScene(en, portrait); };
  e.RegisterScene("base", base);
  e.RegisterScene("main_menu", menu);
  e.RegisterScene("editor", [portrait](eng::Engine& en) { BuildEditorScene(en, portrait); });
  if (!portrait) {
    e.RegisterScene("base_landscape", base);
    e.RegisterScene("main_menu_landscape", menu);
  }
}

}  // namespace scenes
