#pragma once
// How the dealer picks the two tiles of a pair from the tiles free on its simulated board.
#include <utility>
#include <vector>

#include "game/rules/board_layout.h"

// The final phase (the last 8 tiles or fewer) takes the highest floors first: a is the first entry
// of the highest floor among all entries but entry 1, b the highest-floor entry other than a, with
// entry 1 winning ties. Needs at least two entries.
inline std::pair<int, int> FinalModePair(const std::vector<GridPos>& availables) {
  size_t a = 0;
  for (size_t i = 2; i < availables.size(); ++i)
    if (availables[i].f > availables[a].f) a = i;
  size_t b = 1;
  for (size_t i = 0; i < availables.size(); ++i)
    if (i != a && availables[i].f > availables[b].f) b = i;
  return {static_cast<int>(a), static_cast<int>(b)};
}
