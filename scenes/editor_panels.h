#pragma once
// The editor screen's UI: the pause and save buttons, the counts and the delete button, the error
// box, the tutorial panel and its check mark, and the sliding popup with its pages.
#include "game/Editor.h"
#include "scenes/ui_kit.h"

namespace scenes {
void BuildEditorPanels(UiKit& kit, eng::GameObject* canvas, Editor& ed, bool portrait);
}
