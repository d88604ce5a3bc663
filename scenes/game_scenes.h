#pragma once
#include "platform/core/engine.h"

namespace scenes {
// Registers every scene of the build under every name its code loads: the landscape build answers
// to "base" and "main_menu" as well as to its own names.
void RegisterGameScenes(eng::Engine& e, bool portrait);
}
