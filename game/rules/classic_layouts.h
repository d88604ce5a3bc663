#pragma once
// The traditional turtle: the layout studies of Mahjong solitaire measure their deals on, and so do
// the solver's benchmark and tests.
#include "game/rules/board_model.h"

// 144 tiles on a 30 × 17 grid: 87 on the ground (rows of 12, 8, 10, 12, 12, 10, 8, 12 with one tile
// at the head and two at the tail between the middle rows), 6 × 6, 4 × 4 and 2 × 2 above, and one
// on top over the last four. All faces 0.
BoardModel TurtleLayout();
