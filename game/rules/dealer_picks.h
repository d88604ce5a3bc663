#pragma once
// How the dealer picks the two tiles of a pair from the tiles free on its simulated board.
#include <array>
#include <utility>
#include <vector>

// The final phase (the last 8 tiles or fewer) takes the highest floors first: a is the first entry
// of the highest floor among all entries but entry 1, b the highest-floor entry other than a, with
// entry 1 winning ties. Needs at least two entries.
inline std::pair<int, int> FinalModePair(const std::vector<std::array<int, 3>>& availables) {
  const int n = static_cast<int>(availables.size());
  int a = 0;
  for (int i = 2; i < n; ++i)
    if (availables[i][0] > availables[a][0]) a = i;
  int b = 1;
  for (int i = 0; i < n; ++i)
    if (i != a && availables[i][0] > availables[b][0]) b = i;
  return {a, b};
}
