#pragma once
#include "game/BoardManager.h"
#include "scenes/ui_kit.h"

namespace scenes {
// Every panel and button of the game screen, wired to the board's controller.
void BuildBasePanels(UiKit& kit, eng::GameObject* canvas, BoardManager& board, bool portrait);
}
