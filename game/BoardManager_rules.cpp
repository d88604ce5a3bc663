// The free-tile rule, its sweeps, the move search and the dealer.
#include <algorithm>
#include <tuple>

#include "game/BoardManager.h"
#include "game/rules/dealer_picks.h"
#include "game/TileManager.h"

using namespace eng;

namespace {
constexpr Color kFree{1, 1, 1, 1};
constexpr Color kBlocked{0.5f, 0.5f, 0.5f, 1};
}  // namespace

bool BoardManager::Is_This_Tile_Moveable(int f, int x, int y, bool highlight) {
  const int X = _X_tiles, Y = _Y_tiles, F = _Floors;
  if (f < 0 || f >= F || x < 0 || x >= X - 1 || y < 1 || y >= Y) return false;
  if (board_array_master(f, x, y) == 0) return false;
  TileManager* t = tiles_array(f, x, y);
  if (!t || t->_moveable) return false;

  bool leftOpen = x < 2, rightOpen = x >= X - 3;
  if (!leftOpen) {
    leftOpen = true;
    for (int r = y - 1; r <= y + 1; ++r) leftOpen &= !TileAt(f, x - 2, r);
  }
  if (!rightOpen) {
    rightOpen = true;
    for (int r = y - 1; r <= y + 1; ++r) rightOpen &= !TileAt(f, x + 2, r);
  }
  bool covered = false;
  if (f < F - 1)
    for (int c = x - 1; c <= x + 1; ++c)
      for (int r = y - 1; r <= y + 1; ++r) covered |= TileAt(f + 1, c, r);

  bool free = (leftOpen || rightOpen) && !covered;
  t->_moveable = free;
  if (highlight) t->SetTint(free ? kFree : kBlocked);
  return free;
}

void BoardManager::Highlight_moveable_tiles() {
  for (int f = 0; f < _Floors; ++f)
    for (int x = 0; x <= _X_tiles - 2; ++x)
      for (int y = 1; y <= _Y_tiles - 1; ++y) Is_This_Tile_Moveable(f, x, y, true);
  if (!Find_possible_move()) Check_if_lost();
}

// The 15 positions a removed tile at (f, x, y) could have been blocking.
template <class F>
static void AroundRemoved(int f, int x, int y, F&& visit) {
  for (int r = y - 1; r <= y + 1; ++r) visit(f, x - 2, r);
  for (int r = y - 1; r <= y + 1; ++r) visit(f, x + 2, r);
  for (int c = x - 1; c <= x + 1; ++c)
    for (int r = y - 1; r <= y + 1; ++r) visit(f - 1, c, r);
}

void BoardManager::Highlight_moveable_tiles_around_this_tile(int f, int x, int y) {
  AroundRemoved(f, x, y, [&](int ff, int c, int r) { Is_This_Tile_Moveable(ff, c, r, true); });
}

bool BoardManager::Find_possible_move() {
  auto freeTile = [&](int f, int c, int r) {
    return board_array_master(f, c, r) > 0 && tiles_array(f, c, r) && tiles_array(f, c, r)->_moveable;
  };
  for (int fa = _Floors - 1; fa >= 0; --fa)
    for (int ca = 0; ca < _X_tiles; ++ca)
      for (int ra = 0; ra < _Y_tiles; ++ra) {
        if (!freeTile(fa, ca, ra)) continue;
        int face = tiles_array(fa, ca, ra)->_type;
        for (int fb = _Floors - 1; fb >= 0; --fb)
          for (int cb = 0; cb < _X_tiles; ++cb)
            for (int rb = 0; rb < _Y_tiles; ++rb) {
              if (!freeTile(fb, cb, rb) || (cb == ca && rb == ra) || tiles_array(fb, cb, rb)->_type != face) continue;
              hint_f1 = fa, hint_x1 = ca, hint_y1 = ra;
              hint_f2 = fb, hint_x2 = cb, hint_y2 = rb;
              return true;
            }
      }
  return false;
}

// ---------------------------------------------------------------- dealing

void BoardManager::Check_and_add_to_tmp_list(int f, int x, int y, bool first_pass) {
  if (!Is_This_Tile_Moveable(f, x, y, first_pass)) return;
  availables.push_back({f, x, y});
  if (first_pass) firstpass_moveables.push_back({f, x, y});
}

void BoardManager::Check_tmp_availability(int f, int x, int y) {
  AroundRemoved(f, x, y, [&](int ff, int c, int r) { Check_and_add_to_tmp_list(ff, c, r, false); });
}

bool BoardManager::CheckIfSameTypeAbove(int f, int x, int y, int t) const {
  if (!InGrid(f, x, y) || board_array_master(f, x, y) == 0 || f >= _Floors - 1) return false;
  for (int c = x - 1; c <= x + 1; ++c)
    for (int r = y - 1; r <= y + 1; ++r)
      if (InGrid(f + 1, c, r) && board_array_master(f + 1, c, r) > 0 && tiles_array(f + 1, c, r) &&
          tiles_array(f + 1, c, r)->_type == t)
        return true;
  return false;
}

void BoardManager::Assign_Tiles() {
  auto picture = [&](int face) -> std::shared_ptr<Sprite> {
    if (!selected_sprite_obj || face < 0 || face >= static_cast<int>(selected_sprite_obj->size())) return nullptr;
    return (*selected_sprite_obj)[face];
  };
  auto give = [&](const std::array<int, 3>& p, int face) {
    if (TileManager* t = tiles_array(p[0], p[1], p[2])) t->SetFace(face, picture(face));
  };

  for (int attempt = 0; attempt < 2; ++attempt) {
    availables.clear();
    firstpass_moveables.clear();
    for (int f = 0; f < _Floors; ++f)
      for (int x = 0; x <= _X_tiles - 2; ++x)
        for (int y = 1; y <= _Y_tiles - 1; ++y) {
          if (board_array_master(f, x, y) == 0 || !tiles_array(f, x, y)) continue;
          tiles_array(f, x, y)->_moveable = false;
          Check_and_add_to_tmp_list(f, x, y, true);
        }

    std::vector<std::array<int, 3>> pending;
    bool stuck = false;
    int d = 0;
    for (; d <= tiles_left - 2; d += 2) {
      bool randomMode = d <= tiles_left - 10;
      if (availables.size() < 2) {
        if (pending.empty()) {
          stuck = true;
          break;
        }
        while (!pending.empty()) {
          auto p = pending.back();
          pending.pop_back();
          Check_tmp_availability(p[0], p[1], p[2]);
        }
        if (availables.size() < 2) {
          stuck = true;
          break;
        }
      }
      const int n = static_cast<int>(availables.size());
      int a = 0, b = 1;
      if (randomMode) {
        a = engine().random().Range(0, n);
        do b = engine().random().Range(0, n);
        while (b == a);
      } else {
        std::tie(a, b) = FinalModePair(availables);
      }
      auto pa = availables[a], pb = availables[b];
      board_array_master(pa[0], pa[1], pa[2]) = 2;
      board_array_master(pb[0], pb[1], pb[2]) = 2;
      give(pa, tiles_types[d]);
      give(pb, tiles_types[d + 1]);
      if (randomMode) {
        Check_tmp_availability(pa[0], pa[1], pa[2]);
        Check_tmp_availability(pb[0], pb[1], pb[2]);
      } else {
        pending.push_back(pa);
        pending.push_back(pb);
      }
      // Remove both entries, the higher index first (the lists may have grown meanwhile, but
      // only at their end).
      int hi = std::max(a, b), lo = std::min(a, b);
      availables.erase(availables.begin() + hi);
      availables.erase(availables.begin() + lo);
    }

    bool lastAttempt = !stuck || d == 0 || attempt == 1;
    if (stuck && d > 0) {
      // Fall back to the remaining faces in board order.
      for (int f = 0; f < _Floors; ++f)
        for (int x = 0; x <= _X_tiles - 2; ++x)
          for (int y = 1; y <= _Y_tiles - 1; ++y)
            if (board_array_master(f, x, y) == 1 && d < static_cast<int>(tiles_types.size()))
              give({f, x, y}, tiles_types[d++]);
    }
    for (int f = 0; f < _Floors; ++f)
      for (int y = _Y_tiles - 1; y >= 0; --y)
        for (int x = _X_tiles - 1; x >= 0; --x)
          if (board_array_master(f, x, y) > 0) {
            board_array_master(f, x, y) = 1;
            if (tiles_array(f, x, y)) tiles_array(f, x, y)->_moveable = false;
          }
    if (lastAttempt) break;
  }

  for (auto& p : firstpass_moveables)
    if (TileManager* t = tiles_array(p[0], p[1], p[2])) t->_moveable = true;

  // A tile lying under a tile of its own face would make that pair impossible: swap its face
  // with a blocked tile's that has no such problem.
  for (int f = 0; f <= _Floors - 2; ++f)
    for (int x = 0; x <= _X_tiles - 2; ++x)
      for (int y = 1; y <= _Y_tiles - 1; ++y) {
        TileManager* T = board_array_master(f, x, y) > 0 ? tiles_array(f, x, y) : nullptr;
        if (!T || !CheckIfSameTypeAbove(f, x, y, T->_type)) continue;
        int t = T->_type;
        bool swapped = false;
        for (int cf = 0; cf <= _Floors - 2 && !swapped; ++cf)
          for (int cx = 0; cx <= _X_tiles - 2 && !swapped; ++cx)
            for (int cy = 1; cy <= _Y_tiles - 1 && !swapped; ++cy) {
              TileManager* C = board_array_master(cf, cx, cy) > 0 ? tiles_array(cf, cx, cy) : nullptr;
              if (!C || C == T || C->_moveable || C->_type == t || CheckIfSameTypeAbove(cf, cx, cy, t)) continue;
              int ct = C->_type;
              C->SetFace(t, picture(t));
              T->SetFace(ct, picture(ct));
              swapped = true;
            }
      }
}
