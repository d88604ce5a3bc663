#pragma once
// The dealer: it plays the board forward on a simulated copy, taking two tiles that would be free
// if every earlier pair were gone and giving both the next face of a prepared list, so that taking
// the pairs in dealing order clears the board. When it gets stuck it tries once more, and then
// gives the faces left in board order; last, it moves faces away from tiles that lie under a tile
// of their own face.
#include <vector>

#include "game/rules/board_model.h"
#include "game/rules/dealer_random.h"
#include "game/rules/free_rule.h"
#include "game/rules/move_search.h"

// The faces for a first deal of `total` tiles: the 42 faces shuffled, then pair k takes shuffled
// face k mod 42 (a board of more than 84 tiles reuses them in the same order).
std::vector<int> BuildFaceList(int total, DealerRandom& random);

struct DealLists {
  std::vector<GridPos> availables;           // free on the simulated board and not yet given a face
  std::vector<GridPos> firstpass_moveables;  // free on the full board
};

// Tests p with the free-tile rule and lists it when it is newly free (the first pass also in
// firstpass_moveables). The rule answers "newly free" once per tile, so nothing is listed twice.
FreeTest CheckAndAddToTmpList(BoardModel& b, DealLists& lists, GridPos p, bool first_pass);
// After the tile at p has been dealt: re-tests the 15 positions it may have been blocking.
void CheckTmpAvailability(BoardModel& b, DealLists& lists, GridPos dealt);
// The tile at p lies under a tile (on the floor directly above) of face `face`.
bool CheckIfSameTypeAbove(const BoardModel& b, GridPos p, int face);

enum class DealOutcome {
  Dealt,      // the first attempt dealt every pair
  SecondTry,  // the first attempt got stuck, the second dealt every pair
  Fallback,   // both attempts got stuck: the last faces were given in board order
  Undealt,    // fewer than two tiles free on the full board: no face given
};
const char* ToString(DealOutcome outcome);

struct DealReport {
  DealOutcome outcome = DealOutcome::Dealt;
  // The pairs of the last attempt in dealing order: taking them in this order clears the board
  // when the dealer neither got stuck nor swapped a face.
  std::vector<TilePair> order;
  int swaps = 0;  // faces moved away from under a tile of the same face
  DealLists lists;
};

// Deals `faces` (element 2k and 2k + 1 for the k-th pair) onto every tile of the board: the first
// deal, or a re-deal of the tiles left. Leaves every cell at 1, exactly the free tiles flagged, and
// the faces in the model; random mode while at least 10 tiles are left to deal, final mode after.
DealReport AssignTiles(BoardModel& b, const std::vector<int>& faces, DealerRandom& random);
