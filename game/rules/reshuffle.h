#pragma once
// The reshuffle: the faces still on the board are dealt again onto the same tiles.
#include <vector>

#include "game/rules/board_model.h"
#include "game/rules/dealer_random.h"

// The tiles left, in the order the reshuffle collects their faces: floors from the top down,
// columns from 0, rows from 0.
std::vector<GridPos> TilesToCollect(const BoardModel& b);

// Prepares collected faces for a re-deal: sorted, so that equal faces sit in adjacent pairs
// (faces always leave two at a time), then the pairs shuffled: for j = 0, 2, 4, … while
// j <= tilesLeft − 2, the pair at j, j + 1 swaps with the pair at 2h, 2h + 1 for h uniform in
// [j / 2, length / 2).
void ShufflePairs(std::vector<int>& faces, int tilesLeft, DealerRandom& random);
