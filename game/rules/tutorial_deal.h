#pragma once
// Level 1, the tutorial board, has a fixed deal: no random choice beyond the face list.
#include <array>
#include <vector>

#include "game/rules/board_model.h"

inline constexpr std::array<int, 8> kTutorialFaces = {30, 9, 33, 33, 9, 30, 19, 19};

// Overwrites the first eight faces of the list with the tutorial's and gives the i-th tile, visited
// floor by floor from 0, row by row from 0, column by column from 0, face faces[i] (cell 1, flag
// off). Returns the tiles in that order: the screen reveals them in it.
std::vector<GridPos> DealTutorial(BoardModel& b, std::vector<int>& faces);
