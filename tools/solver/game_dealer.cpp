/*
 * Deals faces by simulating play: it takes two free tiles at a time from the full board, gives
 * both the same face and looks for tiles this has freed. DealLikeGame clears the faces and runs
 * one Dealer, which makes up to two attempts and then a pass of face swaps. Both attempts use the
 * same shuffled face list, so the second can differ only through its random draws. The result for
 * a seed depends on the exact sequence of draws, so adding, dropping or moving one changes the
 * deals.
 */
#include "tools/solver/game_dealer.h"

#include <array>
#include <vector>

namespace solver {

const char* ToString(DealOutcome outcome) {
  switch (outcome) {
    case DealOutcome::kDealt:
      return "dealt";
    case DealOutcome::kSecondTry:
      return "second-try";
    case DealOutcome::kFallback:
      return "fallback";
    case DealOutcome::kUndealt:
      break;
  }
  return "undealt";
}

// The state only advances by a constant; the shifts and multiplications scramble a copy of it.
// Unsigned arithmetic wraps modulo 2^64, and the generator relies on that.
uint64_t DealRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A draw of 2^63 with n = 10 gives 5, the top 64 bits of the product. When n is not positive, no
// draw is used up and the state stays where it was.
int DealRandom::Below(int n) {
  if (n <= 0) return 0;
  // Multiply-shift keeps the draw uniform enough for sampling deals and needs no rejection loop.
  return int((unsigned __int128)Next() * uint64_t(n) >> 64);
}

namespace {

// x holds a tile's column c and y its row r.
struct Pos {
  int f, x, y;
};

// The dealer's view of the board: the cell grid (1 tile, 2 dealt, 0 empty), the free flags and faces.
class Dealer {
 public:
  // Origins become indexes without a bounds test, so the board must lie within its grid. Only the
  // origin cell of a tile is marked; the other three cells it covers stay 0.
  Dealer(Board& board, DealRandom& random)
      : board_(board), random_(random), X_(board.width), Y_(board.height), F_(board.floors) {
    cell_.assign(size_t(F_) * X_ * Y_, 0);
    tile_at_.assign(cell_.size(), -1);
    for (size_t i = 0; i < board.tiles.size(); ++i) {
      const Tile& t = board.tiles[i];
      cell_[Index(t.f, t.c, t.r)] = 1;
      tile_at_[Index(t.f, t.c, t.r)] = int(i);
    }
    moveable_.assign(board.tiles.size(), 0);
  }

  DealReport Deal() {
    const int n = int(board_.tiles.size());
    BuildFaceList(n);
    DealOutcome outcome = DealOutcome::kFallback;
    for (int attempt = 0; attempt < 2; ++attempt) {
      const int dealt = Attempt(n);
      // Taken tiles are still marked 2 after an attempt. Both a second attempt and the swap pass
      // need the full board back.
      ResetCells();
      if (dealt == n) {
        outcome = attempt == 0 ? DealOutcome::kDealt : DealOutcome::kSecondTry;
        break;
      }
      // Here fewer than two tiles were free at the start, which a second attempt could not change.
      if (dealt == 0) {
        outcome = DealOutcome::kUndealt;
        break;
      }
    }
    // ResetCells has cleared the flags, so the tiles free on the full board are flagged again:
    // FindSwapPartner passes over them.
    for (const Pos& p : firstpass_) moveable_[TileAt(p)] = 1;
    DealReport report;
    report.outcome = outcome;
    report.order = order_;
    report.swaps = SwapFacesFromUnderTwins();
    return report;
  }

 private:
  size_t Index(int f, int x, int y) const { return (size_t(f) * X_ + size_t(x)) * Y_ + size_t(y); }
  bool Inside(int f, int x, int y) const { return f >= 0 && f < F_ && x >= 0 && x < X_ && y >= 0 && y < Y_; }
  // Outside the grid reads as empty, so scans around a tile need no border test of their own.
  int Cell(int f, int x, int y) const { return Inside(f, x, y) ? cell_[Index(f, x, y)] : 0; }
  // p must be the origin of a tile; elsewhere the result is -1, which Face would use as an index.
  int TileAt(const Pos& p) const { return tile_at_[Index(p.f, p.x, p.y)]; }
  int& Face(const Pos& p) { return board_.tiles[size_t(TileAt(p))].face; }

  // Faces 0..41 shuffled; pair k takes shuffled face k mod 42.
  void BuildFaceList(int n) {
    std::array<int, kFaceCount> faces;
    for (int i = 0; i < kFaceCount; ++i) faces[size_t(i)] = i;
    // A Fisher-Yates shuffle from the front: place i swaps with one of the places i to 41. The
    // last place has no choice left, so it takes no draw.
    for (int i = 0; i < kFaceCount - 1; ++i) std::swap(faces[size_t(i)], faces[size_t(i + random_.Below(kFaceCount - i))]);
    types_.assign(size_t(n), 0);
    // Each face fills two neighbouring entries, so an even d and d + 1 form a pair. With 100 tiles
    // there are 50 pairs, and pairs 42 to 49 use the first eight faces again.
    for (int k = 0; 2 * k < n; ++k) {
      types_[size_t(2 * k)] = faces[size_t(k % kFaceCount)];
      if (2 * k + 1 < n) types_[size_t(2 * k + 1)] = faces[size_t(k % kFaceCount)];
    }
  }

  // The game's free-tile test: true only for a tile found free by this call; only cells holding 1 block.
  bool IsMoveable(int f, int x, int y) {
    if (f < 0 || f >= F_ || x < 0 || x >= X_ - 1 || y < 1 || y >= Y_) return false;
    if (Cell(f, x, y) == 0) return false;
    const int tile = tile_at_[Index(f, x, y)];
    // A tile already found free is refused, which keeps CheckAndAdd from listing it twice in an
    // attempt. Tiles already taken keep their flag and cannot come back either.
    if (moveable_[size_t(tile)]) return false;
    bool left_open = true;
    bool right_open = true;
    for (int r = y - 1; r <= y + 1; ++r) {
      left_open = left_open && (x < 2 || Cell(f, x - 2, r) != 1);
      right_open = right_open && (x >= X_ - 3 || Cell(f, x + 2, r) != 1);
    }
    bool covered = false;
    if (f < F_ - 1) {
      for (int c = x - 1; c <= x + 1; ++c) {
        for (int r = y - 1; r <= y + 1; ++r) covered = covered || Cell(f + 1, c, r) == 1;
      }
    }
    const bool result = (left_open || right_open) && !covered;
    moveable_[size_t(tile)] = result;
    return result;
  }

  void CheckAndAdd(int f, int x, int y, bool first_pass) {
    if (!IsMoveable(f, x, y)) return;
    available_.push_back({f, x, y});
    if (first_pass) firstpass_.push_back({f, x, y});
  }

  // The 15 positions a dealt tile may have been blocking, in the game's order.
  void CheckAround(const Pos& p) {
    for (int r = p.y - 1; r <= p.y + 1; ++r) CheckAndAdd(p.f, p.x - 2, r, false);
    for (int r = p.y - 1; r <= p.y + 1; ++r) CheckAndAdd(p.f, p.x + 2, r, false);
    for (int c = p.x - 1; c <= p.x + 1; ++c) {
      for (int r = p.y - 1; r <= p.y + 1; ++r) CheckAndAdd(p.f - 1, c, r, false);
    }
  }

  // One attempt; returns how many tiles got a face from the deal proper (all of them on success).
  int Attempt(int n) {
    available_.clear();
    firstpass_.clear();
    order_.clear();
    ForEachOrigin([&](int f, int x, int y) {
      if (Cell(f, x, y) == 0) return;
      moveable_[size_t(tile_at_[Index(f, x, y)])] = 0;
      CheckAndAdd(f, x, y, true);
    });
    std::vector<Pos> pending;
    int d = 0;
    while (d <= n - 2) {
      // With 20 tiles, the six pairs from d = 0 to 10 are drawn at random; the last four, from d =
      // 12 to 18, prefer high floors.
      const bool random_mode = d <= n - 10;
      // In the closing pairs, the search around taken tiles waits in pending until fewer than two
      // candidates are left, then runs from the newest tile back. In random mode pending is empty,
      // so running short ends the attempt at once.
      if (available_.size() < 2) {
        if (pending.empty()) break;
        while (!pending.empty()) {
          CheckAround(pending.back());
          pending.pop_back();
        }
        if (available_.size() < 2) break;
      }
      const int count = int(available_.size());
      int a = 0, b = 1;
      if (random_mode) {
        a = random_.Below(count);
        do {
          b = random_.Below(count);
        } while (b == a);
      } else {
        // a becomes the highest candidate apart from index 1, then b the highest apart from a, so
        // the two cannot coincide. Ties keep the current choice: floors 0, 3, 2, 3 give a = 3 and
        // b = 1.
        for (int i = 2; i < count; ++i) {
          if (available_[size_t(i)].f > available_[size_t(a)].f) a = i;
        }
        for (int i = 0; i < count; ++i) {
          if (i != a && available_[size_t(i)].f > available_[size_t(b)].f) b = i;
        }
      }
      // Copies, because CheckAround can grow available_ and the erases below shift its entries.
      const Pos pa = available_[size_t(a)];
      const Pos pb = available_[size_t(b)];
      cell_[Index(pa.f, pa.x, pa.y)] = 2;
      cell_[Index(pb.f, pb.x, pb.y)] = 2;
      Face(pa) = types_[size_t(d)];
      Face(pb) = types_[size_t(d + 1)];
      order_.push_back({TileAt(pa), TileAt(pb)});
      if (random_mode) {
        CheckAround(pa);
        CheckAround(pb);
      } else {
        pending.push_back(pa);
        pending.push_back(pb);
      }
      // The larger index goes first, so the smaller one still points at its entry. CheckAround
      // only appends, which leaves both indexes valid until here.
      available_.erase(available_.begin() + std::max(a, b));
      available_.erase(available_.begin() + std::min(a, b));
      d += 2;
    }
    if (d > n - 2) return n;
    if (d == 0) return 0;
    // Stuck after some pairs: the rest get the remaining faces in board order.
    const int dealt = d;
    ForEachOrigin([&](int f, int x, int y) {
      if (Cell(f, x, y) == 1 && d < n) Face({f, x, y}) = types_[size_t(d++)];
    });
    // The count from before the fill: d has moved on to n by now and would make Deal take this for
    // a full deal.
    return dealt;
  }

  void ResetCells() {
    for (size_t i = 0; i < cell_.size(); ++i) {
      if (cell_[i] > 0) {
        cell_[i] = 1;
        moveable_[size_t(tile_at_[i])] = 0;
      }
    }
  }

  bool SameFaceAbove(int f, int x, int y, int face) const {
    if (Cell(f, x, y) == 0 || f >= F_ - 1) return false;
    for (int c = x - 1; c <= x + 1; ++c) {
      for (int r = y - 1; r <= y + 1; ++r) {
        if (Cell(f + 1, c, r) > 0 && board_.tiles[size_t(tile_at_[Index(f + 1, c, r)])].face == face) return true;
      }
    }
    return false;
  }

  // No tile should lie under a tile of its own face: swap such a face with a blocked tile's.
  int SwapFacesFromUnderTwins() {
    int swaps = 0;
    // The top floor is left out because nothing lies on it. Faces are read as the walk reaches
    // them, so later tiles see earlier swaps; a tile without a partner keeps its face.
    for (int f = 0; f < F_ - 1; ++f) {
      for (int x = 0; x <= X_ - 2; ++x) {
        for (int y = 1; y <= Y_ - 1; ++y) {
          if (Cell(f, x, y) == 0) continue;
          const int t = Face({f, x, y});
          if (!SameFaceAbove(f, x, y, t)) continue;
          const Pos swap = FindSwapPartner({f, x, y}, t);
          if (swap.f >= 0) {
            std::swap(Face({f, x, y}), Face(swap));
            ++swaps;
          }
        }
      }
    }
    return swaps;
  }

  // Takes the first tile in board order, below the top floor, that was not free on the full board,
  // has a different face and has no tile of the given face on it. A floor of -1 means there is
  // none.
  Pos FindSwapPartner(const Pos& tile, int face) {
    for (int f = 0; f < F_ - 1; ++f) {
      for (int x = 0; x <= X_ - 2; ++x) {
        for (int y = 1; y <= Y_ - 1; ++y) {
          if (Cell(f, x, y) == 0 || (f == tile.f && x == tile.x && y == tile.y)) continue;
          const int other = tile_at_[Index(f, x, y)];
          if (moveable_[size_t(other)] || board_.tiles[size_t(other)].face == face) continue;
          if (SameFaceAbove(f, x, y, face)) continue;
          return {f, x, y};
        }
      }
    }
    return {-1, -1, -1};
  }

  // Floor, then column, then row. This order fills the starting candidates and decides which
  // leftover tile gets which face.
  template <typename Visit>
  void ForEachOrigin(Visit visit) {
    for (int f = 0; f < F_; ++f) {
      for (int x = 0; x <= X_ - 2; ++x) {
        for (int y = 1; y <= Y_ - 1; ++y) visit(f, x, y);
      }
    }
  }

  Board& board_;
  DealRandom& random_;
  const int X_, Y_, F_;
  std::vector<int> cell_;
  // Index into board_.tiles for each cell, -1 where no tile has its origin.
  std::vector<int> tile_at_;
  // One flag per tile, not per cell.
  std::vector<char> moveable_;
  std::vector<int> types_;
  std::vector<Pos> available_;
  std::vector<Pos> firstpass_;
  std::vector<Pair> order_;
};

}  // namespace

// An empty board returns the default report, whose outcome is kDealt.
DealReport DealLikeGame(Board& board, DealRandom& random) {
  for (Tile& t : board.tiles) t.face = 0;
  if (board.tiles.empty()) return {};
  return Dealer(board, random).Deal();
}

}  // namespace solver
