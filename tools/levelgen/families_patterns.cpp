// Shapes built from a pattern rather than one outline: spirals, clusters of towers, bridges, valleys and
// ridges, stairs, chevrons, waves, flowers, targets, checkers, chains and random symmetric islands.
#include <cmath>
#include <map>

#include "tools/levelgen/draw.h"
#include "tools/levelgen/families.h"
#include "game/rules/dealer_random.h"

namespace levelgen {

namespace {

using S = Stack;

// A shape given floor by floor; stops at the first empty floor.
Shape Layers(const std::vector<Floor>& floors) {
  Shape s;
  for (const Floor& f : floors) {
    // Whatever comes after an empty floor is dropped too, so no floor is placed above a gap. If
    // the first one is empty the shape has no tiles, and EmitShape then skips it.
    if (f.empty()) break;
    s.AddFloor(f);
  }
  return s;
}

// Columns run from x = -columns to columns - 2. Tests further down rely on this: x < -w + 2 * k
// picks the k leftmost columns and x >= w - 2 * k the k rightmost.
Floor Rect(int columns, int rows, int first_row = 0) {
  Floor floor;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) floor.insert({2 * i - columns, 2 * (first_row + j)});
  }
  return floor;
}

Floor Keep(const Floor& floor, const std::function<bool(int x, int y)>& test) {
  Floor out;
  for (const auto& [x, y] : floor) {
    if (test(x, y)) out.insert({x, y});
  }
  return out;
}

// For shapes whose floors are already built, where Emit would stack a plan on a ground. The shape
// is copied, so callers may pass a temporary or use it again.
void EmitShape(std::vector<Candidate>& out, const std::string& family, const std::string& motif,
               const std::string& style, const Shape& shape) {
  if (shape.Count() > 0) out.push_back({family, motif, style, shape});
}

// A square spiral walked inwards, one tile wide with a one-tile gap between its turns; floors rise towards
// its centre.
void AddSpirals(const Canvas& c, std::vector<Candidate>& out) {
  for (int w = 5; w <= c.columns; w += 2) {
    for (int h = 5; h <= c.rows; h += 2) {
      std::vector<Origin> path;
      std::map<Origin, bool> seen;
      // The order of path matters as much as its tiles, since the floors are cut from its tail. A
      // 5 x 5 spiral has 17 steps: 5 along the top, 4 down, 4 back, 2 up, one link inwards and the
      // centre.
      int left = 0, right = w - 1, top = 0, bottom = h - 1;
      // Walk the rectangle's border, then step in by two and repeat, leaving a gap to the next turn.
      while (left <= right && top <= bottom) {
        for (int i = left; i <= right; ++i) path.push_back({i, top});
        for (int j = top + 1; j <= bottom; ++j) path.push_back({right, j});
        if (top < bottom) {
          for (int i = right - 1; i >= left; --i) path.push_back({i, bottom});
        }
        if (left < right) {
          // Stops two rows below the top of this turn, which leaves the gap under its first row.
          // The link tile after it joins the path to the start of the next turn.
          for (int j = bottom - 1; j >= top + 2; --j) path.push_back({left, j});
        }
        if (left + 2 <= right) path.push_back({left + 1, top + 2});
        left += 2;
        right -= 2;
        top += 2;
        bottom -= 2;
      }
      Floor ground;
      for (const auto& [i, j] : path) ground.insert({2 * i - w, 2 * j});
      if (int(ground.size()) < 12) continue;
      for (int height = 1; height <= 4; ++height) {
        std::vector<Floor> floors = {ground};
        for (int f = 1; f <= height; ++f) {
          Floor floor;
          // Raises the tail of the path, so a higher floor holds a subset of the one below. With
          // 17 steps and height = 2 the tails start at 5 and 11 and hold 12 and 6 steps.
          const size_t from = path.size() * size_t(f) / size_t(height + 1);
          for (size_t k = from; k < path.size(); ++k) floor.insert({2 * path[k].first - w, 2 * path[k].second});
          floors.push_back(floor);
        }
        EmitShape(out, "spiral", "spiral", "rise" + std::to_string(height), Layers(floors));
      }
    }
  }
}

// Blocks of 2 x 2 or 3 x 3 tiles with gaps between them, each stacked into a tower; optionally standing on
// a common ground.
void AddTowerClusters(const Canvas& c, std::vector<Candidate>& out) {
  for (int block = 2; block <= 3; ++block) {
    for (int gap = 1; gap <= 2; ++gap) {
      const int step = block + gap;
      for (int nx = 2; nx * step - gap <= c.columns; ++nx) {
        for (int ny = 1; ny * step - gap <= c.rows; ++ny) {
          // The last block has no gap after it: three blocks of 2 with gap 1 span 3 * 3 - 1 = 8
          // columns. The hall floor uses the same width and height, so its tiles lie exactly under
          // the blocks.
          const int width = nx * step - gap, height = ny * step - gap;
          Floor blocks;
          for (int bx = 0; bx < nx; ++bx) {
            for (int by = 0; by < ny; ++by) {
              for (int i = 0; i < block; ++i) {
                for (int j = 0; j < block; ++j) blocks.insert({2 * (bx * step + i) - width, 2 * (by * step + j)});
              }
            }
          }
          for (int layers = 1; layers <= 3; ++layers) {
            for (bool on_ground : {false, true}) {
              std::vector<Floor> floors;
              if (on_ground) floors.push_back(Rect(width, height));
              for (int i = 0; i < layers; ++i) floors.push_back(blocks);
              Floor top = blocks;
              // A block of 2 gets one narrowing floor and a block of 3 gets two, each made from
              // the one before. "hall2" with 3 x 3 blocks thus lists 1 + 2 + 2 = 5 floors.
              for (int i = 0; i < block - 1; ++i) {
                top = NextFloor(top, S::kPyramid);
                floors.push_back(top);
              }
              EmitShape(out, "towers", "towers", (on_ground ? "hall" : "blocks") + std::to_string(layers),
                        Layers(floors));
            }
          }
        }
      }
    }
  }
}

// Two piers joined by a deck; the deck is raised on bricks and the piers carry towers.
void AddBridges(const Canvas& c, std::vector<Candidate>& out) {
  for (int pier = 2; pier <= 4; ++pier) {
    for (int span = 2; 2 * pier + span <= c.columns; ++span) {
      for (int pier_rows = 3; pier_rows <= c.rows; ++pier_rows) {
        // Staying two rows short of the piers lets them stick out past the deck on both sides.
        // With an odd difference the division puts the deck nearer the top: 6 and 3 rows give
        // deck_top = 1.
        for (int deck_rows = 1; deck_rows <= std::min(3, pier_rows - 2); ++deck_rows) {
          const int width = 2 * pier + span;
          const int deck_top = (pier_rows - deck_rows) / 2;
          Floor ground = Rect(width, deck_rows, deck_top);
          Floor piers = Keep(Rect(width, pier_rows), [&](int x, int) { return x < -width + 2 * pier || x >= width - 2 * pier; });
          ground = Union(ground, piers);
          for (int height = 1; height <= 3; ++height) {
            std::vector<Floor> floors = {ground};
            Floor deck = NextFloor(Rect(width, deck_rows, deck_top), S::kBrick);
            Floor p = piers;
            for (int f = 0; f < height; ++f) {
              p = NextFloor(p, f == height - 1 ? S::kPyramid : S::kErodeX);
              // p itself stays without the deck, so the floors above grow from the piers alone and
              // the deck is raised once. Union takes the piers first, so deck tiles that overlap
              // them are left out.
              floors.push_back(f == 0 ? Union(p, Keep(deck, [&](int x, int) {
                                          return x >= -width + 2 * pier - 1 && x < width - 2 * pier - 1;
                                        }))
                                      : p);
            }
            EmitShape(out, "bridge", "bridge", "piers" + std::to_string(height), Layers(floors));
          }
        }
      }
    }
  }
}

// A rectangle raised at both sides (a valley), in the middle (a ridge) or to one side (stairs).
void AddSlopes(const Canvas& c, std::vector<Candidate>& out) {
  for (int w = 5; w <= c.columns; ++w) {
    for (int h = 2; h <= c.rows; ++h) {
      const Floor ground = Rect(w, h);
      for (int steps = 2; steps <= 4; ++steps) {
        std::vector<Floor> valley = {ground}, ridge = {ground}, stairs = {ground};
        for (int f = 1; f <= steps; ++f) {
          const int inner = w * f / (2 * (steps + 1));  // tiles from each side rising by this floor
          valley.push_back(Keep(ground, [&](int x, int) { return x < -w + 2 * inner || x >= w - 2 * inner; }));
          // inner stays below w / 2, so the ridge keeps at least one column. For w = 12 and steps
          // = 3 it is 1, 3, 4, and the floors are 10, 6 and 4 columns wide.
          ridge.push_back(Keep(ground, [&](int x, int) { return x >= -w + 2 * inner && x < w - 2 * inner; }));
          // Drops columns from the left only: w = 12 and steps = 3 leave 9, 6 and 3 columns, flush
          // with the right edge.
          stairs.push_back(Keep(ground, [&](int x, int) { return x >= -w + 2 * (w * f / (steps + 1)); }));
        }
        EmitShape(out, "valley", "valley", "steps" + std::to_string(steps), Layers(valley));
        EmitShape(out, "ridge", "ridge", "steps" + std::to_string(steps), Layers(ridge));
        if (!c.portrait || w <= 8) EmitShape(out, "stairs", "stairs", "steps" + std::to_string(steps), Layers(stairs));
      }
    }
  }
}

// V-shaped bands (chevrons) and sine waves, two or three tiles thick.
void AddBands(const Canvas& c, std::vector<Candidate>& out) {
  const int half = c.columns / 2;
  for (int rows = 4; rows <= c.rows; ++rows) {
    for (int thick = 2; thick <= 3; ++thick) {
      for (double slope : {0.5, 1.0}) {
        const Floor chevron = Raster(rows, half, [&](double u, double v) {
          // The first term is the row number from the top, so the band peaks on the axis and falls
          // away to both sides. With slope 1 and thick = 2, the column at u = 1 fills rows 1 and
          // 2.
          const double d = (v + (rows - 1) / 2.0) - std::fabs(u) * slope;
          return d >= 0 && d < thick && std::fabs(u) <= half - 0.5;
        });
        for (const Plan& plan : std::vector<Plan>{{"flat", {}}, {"s1", {S::kSame}}, {"x1", {S::kErodeX}}, {"s1x", {S::kSame, S::kErodeX}}}) {
          Emit(out, "chevron", "chevron", chevron, plan);
        }
      }
      for (int waves = 1; waves <= 3; ++waves) {
        const Floor wave = Raster(rows, half, [&](double u, double v) {
          // Leaves room for half the band above and below: 6 rows with thick = 2 give an amplitude
          // of 2, so the band reaches v = 3 at most, the edge of the picture. The cosine is even
          // in u, which keeps the wave mirror-symmetric.
          const double amplitude = (rows - thick) / 2.0;
          const double centre = amplitude * std::cos(u * waves * 3.14159265 / half);
          return std::fabs(v - centre) < thick / 2.0 && std::fabs(u) <= half - 0.5;
        });
        for (const Plan& plan : std::vector<Plan>{{"flat", {}}, {"s1", {S::kSame}}, {"x1", {S::kErodeX}}}) {
          Emit(out, "wave", "wave", wave, plan);
        }
      }
    }
  }
}

// A flower: a round heart with petals around it; and a target of rings rising to the middle.
void AddFlowers(const Canvas& c, std::vector<Candidate>& out) {
  for (int petals : {4, 5, 6, 8}) {
    for (double size = 3.0; size <= c.columns / 2.0 + 0.6; size += 0.5) {
      // In landscape the height is limited so that size * ry_scale stays within (rows - 1) / 2 of
      // the canvas; a large flower is flattened, not cut.
      const double ry_scale = c.portrait ? kTileAspect : std::min(kTileAspect, (c.rows - 1) / 2.0 / size);
      const int rows = std::min(c.rows, 2 * int(size * ry_scale + 0.5) + 1);
      auto petal = [&](double u, double v) {
        const double x = u / size, y = v / (size * ry_scale);
        const double r = std::sqrt(x * x + y * y);
        const double a = std::atan2(y, x) + 3.14159265 / 2;
        // a is 0 straight up, where the cosine peaks, so one petal points upwards. The reach is 1
        // at a petal's tip and 0.55 between two petals; with 4 petals the tips are 90 degrees
        // apart.
        return r <= 0.4 || r <= 0.55 + 0.45 * std::fabs(std::cos(a * petals / 2.0));
      };
      const Floor flower = Raster(rows, int(size) + 1, petal);
      const Floor heart = Keep(flower, [&](int x, int y) {
        // Turns an origin back into the centre coordinates that Raster used: x = -1 is u = 0, and
        // the middle row is v = 0. The limit 0.22 is a radius of about 0.47, less than the 0.55
        // between petals.
        const double u = (x + 1) / 2.0, v = (y - (rows - 1)) / 2.0;
        return (u * u) / (size * size) + (v * v) / (size * ry_scale * size * ry_scale) <= 0.22;
      });
      Shape shape = Layers({flower, heart, NextFloor(heart, S::kErode)});
      EmitShape(out, "flower", "flower" + std::to_string(petals), "heart", shape);
      EmitShape(out, "flower", "flower" + std::to_string(petals), "flat", Layers({flower}));
      EmitShape(out, "flower", "flower" + std::to_string(petals), "s1",
                Layers({flower, flower, NextFloor(heart, S::kErode)}));
    }
  }
  for (int r = 3; r <= c.columns / 2 + 1; ++r) {
    const double ry = c.portrait ? r * kTileAspect : std::min<double>(r * kTileAspect, (c.rows - 1) / 2.0);
    const int rows = std::min(c.rows, 2 * int(ry) + 1);
    // The discs share their row count and row kind, so their tiles coincide and the erase calls
    // below match exact origins. For r = 6 the middle row reaches |u| = 6, 4 and 2.
    auto disc = [&](double k) {
      return Raster(rows, r + 1, [&, k](double u, double v) {
        return (u * u) / ((r * k + 0.3) * (r * k + 0.3)) + (v * v) / ((ry * k + 0.3) * (ry * k + 0.3)) <= 1.0;
      });
    };
    const Floor outer = disc(1.0), middle = disc(0.66), inner = disc(0.33);
    Floor ring = outer;
    for (const Origin& o : middle) ring.erase(o);
    Floor band = middle;
    for (const Origin& o : inner) band.erase(o);
    EmitShape(out, "target", "target", "rings", Layers({outer, band, inner}));
    EmitShape(out, "target", "target", "rise", Layers({outer, middle, inner}));
    EmitShape(out, "target", "target", "rim", Layers({outer, Union(ring, inner)}));
  }
}

// A rectangle with every other tile raised, chequer-wise, once or twice.
void AddCheckers(const Canvas& c, std::vector<Candidate>& out) {
  for (int w = 3; w <= c.columns; ++w) {
    for (int h = 3; h <= c.rows; ++h) {
      const Floor ground = Rect(w, h);
      // (x + w) / 2 is the column and y / 2 the row, both from 0. The raised tiles have an even
      // sum; dots then keeps those where both are even, so a 5 x 5 ground carries 13 and then 9.
      const Floor light = Keep(ground, [&](int x, int y) { return ((x + w) / 2 + y / 2) % 2 == 0; });
      const Floor dots = Keep(light, [&](int x, int y) { return ((x + w) / 2) % 2 == 0 && (y / 2) % 2 == 0; });
      EmitShape(out, "checker", "checker", "light", Layers({ground, light}));
      EmitShape(out, "checker", "checker", "dots", Layers({ground, light, dots}));
    }
  }
}

// Round beads on a line or a gentle arc: a caterpillar in landscape, a string of pearls in portrait.
void AddChains(const Canvas& c, std::vector<Candidate>& out) {
  for (int beads = 2; beads <= 6; ++beads) {
    for (int r = 1; r <= 3; ++r) {
      const int diameter = 2 * r + 1;
      // Neighbouring beads share one row or column of tiles: three beads with r = 2 have centres
      // at -4, 0 and 4 and a length of 15 - 2 = 13. The set merges the shared tiles.
      const int length = beads * diameter - (beads - 1);
      if (length > (c.portrait ? c.rows : c.columns)) continue;
      for (bool arc : {false, true}) {
        Floor ground, tops;
        for (int b = 0; b < beads; ++b) {
          const double centre = (b - (beads - 1) / 2.0) * (diameter - 1);
          // Grows with the square of the distance, so the middle stays put and the ends move most.
          // For a centre of 4 and length 13 it is 0.74, which rounds to one tile.
          const double bend = arc ? 0.6 * (centre * centre) / std::max(1.0, double(length)) : 0.0;
          for (int i = -r; i <= r; ++i) {
            for (int j = -r; j <= r; ++j) {
              // The extra r rounds the bead off without thinning it: r = 2 drops the four corners
              // of its 5 x 5 square, and r = 1 keeps its full 3 x 3.
              if (i * i + j * j > r * r + r) continue;
              int x, y;
              if (c.portrait) {
                x = 2 * (i + int(std::lround(bend))) - 1;
                y = 2 * (j + int(std::lround(centre)));
              } else {
                x = 2 * (i + int(std::lround(centre))) - 1;
                y = 2 * (j - int(std::lround(bend)));
              }
              ground.insert({x, y});
              if (i * i + j * j <= (r - 1) * (r - 1)) tops.insert({x, y});
            }
          }
        }
        Shape s;
        s.AddFloor(ground);
        // A smaller count would mean AddFloor did not take the whole ground, and such a chain is
        // skipped.
        if (s.Count() != int(ground.size())) continue;
        EmitShape(out, "chain", c.portrait ? "pearls" : "caterpillar", arc ? "arc" : "line", Layers({ground, tops}));
        EmitShape(out, "chain", c.portrait ? "pearls" : "caterpillar", arc ? "arc-flat" : "line-flat", Layers({ground}));
      }
    }
  }
}

// Random islands, mirrored: symmetric noise smoothed a few times.
void AddIslands(const Canvas& c, std::vector<Candidate>& out) {
  // The fixed seed gives the same islands in each run for the same canvas. Adding, removing or
  // reordering a draw changes those that follow.
  SeededDealerRandom random(0x151A4D5EEDull);
  const std::vector<Plan> plans = {{"e-all", std::vector<Stack>(9, S::kErode)},
                                   {"p-all", std::vector<Stack>(9, S::kPyramid)},
                                   {"s1e", {S::kSame, S::kErode, S::kErode}},
                                   {"e1", {S::kErode}}};
  for (int variant = 0; variant < 160; ++variant) {
    // The canvas needs at least 6 columns and 4 rows for these two bounds to be positive.
    const int width = 6 + random.Below(c.columns - 5);
    const int height = 4 + random.Below(c.rows - 3);
    const int fill = 45 + random.Below(20);
    std::vector<std::string> grid(size_t(height), std::string(size_t(width), '.'));
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < (width + 1) / 2; ++i) {
        const char cell = random.Below(100) < fill ? '#' : '.';
        // One draw fills a cell and its mirror image; in an odd width the middle column is its own
        // mirror, which is why the loop runs to (width + 1) / 2.
        grid[size_t(j)][size_t(i)] = grid[size_t(j)][size_t(width - 1 - i)] = cell;
      }
    }
    // Majority smoothing keeps the picture symmetric because the rule is.
    for (int round = 0; round < 3; ++round) {
      // Results go into a copy so that a round reads only the previous one; changing cells in
      // place would make the outcome depend on scan order and break the symmetry.
      auto next = grid;
      for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
          int around = 0;
          for (int dj = -1; dj <= 1; ++dj) {
            for (int di = -1; di <= 1; ++di) {
              const int jj = j + dj, ii = i + di;
              if (jj >= 0 && jj < height && ii >= 0 && ii < width && grid[size_t(jj)][size_t(ii)] == '#') ++around;
            }
          }
          // The cell itself is one of the nine counted, and places off the grid count as empty. A
          // corner has just four cells to count, so it ends up empty.
          next[size_t(j)][size_t(i)] = around >= 5 ? '#' : '.';
        }
      }
      grid.swap(next);
    }
    const Floor ground = FromPicture(grid);
    if (ground.size() < 10) continue;
    // The plan is drawn only for islands that pass the size test, so changing that limit also
    // alters later islands. The number in the motif keeps each island apart from the others when
    // repeats are limited.
    Emit(out, "islands", "islands" + std::to_string(variant), ground, plans[size_t(random.Below(int(plans.size())))]);
  }
}

}  // namespace

void AddPatternFamilies(const Canvas& canvas, std::vector<Candidate>& out) {
  AddSpirals(canvas, out);
  AddTowerClusters(canvas, out);
  AddBridges(canvas, out);
  AddSlopes(canvas, out);
  AddBands(canvas, out);
  AddFlowers(canvas, out);
  AddCheckers(canvas, out);
  AddChains(canvas, out);
  AddIslands(canvas, out);
}

}  // namespace levelgen
