/*
 * Hands the engine one builder per scene name, each wrapped so that the kept objects are placed
 * before the scene's own. In landscape the base and menu wrappers are registered under a second
 * name as well.
 */
#include "scenes/game_scenes.h"

#include "scenes/base_scene.h"
#include "scenes/editor_scene.h"
#include "scenes/kept_objects.h"
#include "scenes/menu_scene.h"

namespace scenes {

void RegisterGameScenes(eng::Engine& e, bool portrait) {
  // Every scene brings the process-wide objects first; only the first scene's are kept.
  auto withKept = [portrait](void (*build)(eng::Engine&, bool)) {
    // Both captures are copies, so the builder stays valid after this function has returned.
    return [portrait, build](eng::Engine& en) {
      PlaceKeptObjects(en, portrait);
      build(en, portrait);
    };
  };
  auto base = withKept(BuildBaseScene);
  auto menu = withKept(BuildMenuScene);
  e.RegisterScene("base", base);
  e.RegisterScene("main_menu", menu);
  e.RegisterScene("editor", withKept(BuildEditorScene));
  if (!portrait) {
    e.RegisterScene("base_landscape", base);
    e.RegisterScene("main_menu_landscape", menu);
  }
}

}  // namespace scenes
