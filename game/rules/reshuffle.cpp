/*
 * Lists the occupied cells and shuffles a sorted face list two entries at a time, so equal
 * neighbours stay together.
 */
#include "game/rules/reshuffle.h"

#include <algorithm>

std::vector<GridPos> TilesToCollect(const BoardModel& b) {
  std::vector<GridPos> tiles;
  for (int f = b.floors() - 1; f >= 0; --f)
    for (int c = 0; c < b.width(); ++c)
      for (int r = 0; r < b.height(); ++r)
        if (b.cell(f, c, r) != kEmptyCell) tiles.push_back({f, c, r});
  return tiles;
}

void ShufflePairs(std::vector<int>& faces, int tilesLeft, DealerRandom& random) {
  std::sort(faces.begin(), faces.end());
  const int length = static_cast<int>(faces.size());
  for (int j = 0; j <= tilesLeft - 2 && j + 1 < length; j += 2) {
    // Drawing from j / 2 upwards leaves pairs already settled untouched; h may equal j / 2, which
    // keeps the pair in place.
    const int h = random.Range(j / 2, length / 2);
    std::swap(faces[j], faces[2 * h]);
    std::swap(faces[j + 1], faces[2 * h + 1]);
  }
}
