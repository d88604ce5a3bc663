/*
 * Deals the fixed faces onto the occupied cells in scan order; the length of the growing result
 * doubles as the index of the next face, and tiles beyond the list's end get face 0.
 */
#include "game/rules/tutorial_deal.h"

std::vector<GridPos> DealTutorial(BoardModel& b, std::vector<int>& faces) {
  for (size_t i = 0; i < kTutorialFaces.size() && i < faces.size(); ++i) faces[i] = kTutorialFaces[i];
  std::vector<GridPos> order;
  for (int f = 0; f < b.floors(); ++f)
    for (int r = 0; r < b.height(); ++r)
      for (int c = 0; c < b.width(); ++c) {
        GridPos p{f, c, r};
        if (b.cell(p) == kEmptyCell) continue;
        const size_t i = order.size();
        b.cell(p) = kTileCell;
        b.set_moveable(p, false);
        b.set_face(p, i < faces.size() ? faces[i] : 0);
        order.push_back(p);
      }
  return order;
}
