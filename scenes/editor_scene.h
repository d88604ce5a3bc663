#pragma once
#include "platform/core/engine.h"

namespace scenes {
// The board editor, "editor" in both builds; the landscape build's canvas gives it fewer rows.
void BuildEditorScene(eng::Engine& e, bool portrait);
}
