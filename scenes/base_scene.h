#pragma once
#include "platform/core/engine.h"

namespace scenes {
// The game screen: "base" in the portrait build, "base_landscape" in the landscape one.
void BuildBaseScene(eng::Engine& e, bool portrait);
}
