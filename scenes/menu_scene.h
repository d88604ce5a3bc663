#pragma once
#include "platform/core/engine.h"

namespace scenes {
// The menu: "main_menu" in the portrait build, "main_menu_landscape" in the landscape one.
void BuildMenuScene(eng::Engine& e, bool portrait);
}
