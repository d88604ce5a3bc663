// Shapes drawn from a formula: rectangles, diamonds, discs, rings, crosses, stars, hexagons, triangles,
// hourglasses, hearts, arrows, arches and crescents, each with several ways of stacking it.
#include <cmath>
#include <numbers>

#include "tools/levelgen/draw.h"
#include "tools/levelgen/families.h"

namespace levelgen {

namespace {

using S = Stack;

std::vector<Stack> Repeat(Stack how, int times) { return std::vector<Stack>(size_t(times), how); }

// Plans for grounds laid out in straight rows.
const std::vector<Plan>& GridPlans() {
  // Built on the first call and kept for the life of the program, so the reference stays valid.
  // The names are more than labels: AddRectangles reads a leading p as "pyramid", so renaming a
  // plan can change its family.
  static const std::vector<Plan> plans = {
      {"flat", {}},
      {"e1", {S::kErode}},
      {"e2", Repeat(S::kErode, 2)},
      {"e3", Repeat(S::kErode, 3)},
      {"e-all", Repeat(S::kErode, 9)},
      {"p1", {S::kPyramid}},
      {"p2", Repeat(S::kPyramid, 2)},
      {"p-all", Repeat(S::kPyramid, 9)},
      {"pe", {S::kPyramid, S::kErode}},
      {"ep", {S::kErode, S::kPyramid}},
      {"s1", {S::kSame}},
      {"s1e", {S::kSame, S::kErode}},
      {"s1e-all", {S::kSame, S::kErode, S::kErode, S::kErode, S::kErode}},
      {"s1p", {S::kSame, S::kPyramid}},
      {"s1p-all", {S::kSame, S::kPyramid, S::kPyramid, S::kPyramid, S::kPyramid}},
      {"x1", {S::kErodeX}},
      {"x2", Repeat(S::kErodeX, 2)},
      {"b1", {S::kBrick}},
      {"b2", Repeat(S::kBrick, 2)},
  };
  return plans;
}

// Plans for grounds whose rows alternate, like bricks.
const std::vector<Plan>& BrickPlans() {
  static const std::vector<Plan> plans = {
      {"flat", {}},
      {"h1", {S::kHex}},
      {"h2", Repeat(S::kHex, 2)},
      {"h-all", Repeat(S::kHex, 9)},
      {"s1", {S::kSame}},
      {"s1h", {S::kSame, S::kHex}},
      {"s1h-all", {S::kSame, S::kHex, S::kHex, S::kHex, S::kHex}},
      {"x1", {S::kErodeX}},
      {"b1", {S::kBrick}},
  };
  return plans;
}

void EmitAll(std::vector<Candidate>& out, const std::string& family, const std::string& motif, const Floor& ground,
             bool brick) {
  // Both branches are references to static lists, so nothing is copied. One ground becomes 19
  // candidates on the grid plans or 9 on the brick plans, and none when it is empty, because Emit
  // drops it.
  for (const Plan& plan : brick ? BrickPlans() : GridPlans()) Emit(out, family, motif, ground, plan);
}

Floor Rect(int columns, int rows) {
  // The limit is the centre of the outermost tile. With 4 columns the rows are even and centres
  // 0.5 and 1.5 pass on both sides; with 5 they are odd and -2 to 2 pass. A row kind that ignored
  // the parity of columns would give the wrong count.
  return Raster(rows, columns / 2, [&](double u, double) { return std::fabs(u) <= (columns - 1) / 2.0 + 1e-9; },
                [&](int) { return columns % 2 == 1; });
}

// Parity of a row decided by how many tiles it should hold, for shapes given by a width per row.
Floor ByRowWidths(const std::vector<int>& widths) {
  Floor floor;
  for (size_t j = 0; j < widths.size(); ++j) {
    // A row of w tiles runs from x = -w to w - 2: 3 tiles sit at -3, -1, 1 and 2 tiles at -2, 0.
    // Rows whose widths differ in parity are therefore half a tile out of step.
    const int w = widths[j];
    for (int i = 0; i < w; ++i) floor.insert({2 * i - w, 2 * int(j)});
  }
  return floor;
}

// Even-odd rule: a ray towards larger x flips the answer at each edge it crosses. Starting j at
// the last corner brings in the closing edge, and an empty polygon gives false.
bool InPolygon(double x, double y, const std::vector<std::pair<double, double>>& poly) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const auto [xi, yi] = poly[i];
    const auto [xj, yj] = poly[j];
    // The first test passes only if the ends lie on different sides of y, which also keeps yj - yi
    // from being zero in the division.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

void AddRectangles(const Canvas& c, std::vector<Candidate>& out) {
  for (int w = 2; w <= c.columns; ++w) {
    for (int h = 2; h <= c.rows; ++h) {
      const Floor ground = Rect(w, h);
      for (const Plan& plan : GridPlans()) {
        const bool pyramid = plan.name[0] == 'p';
        Emit(out, pyramid ? "pyramid" : "ziggurat", pyramid ? "pyramid" : "ziggurat", ground, plan);
      }
      // Tall stacks of whole layers, topped by a pyramid.
      if (w >= 3 && h >= 3 && w <= 6 && h <= 6) {
        for (int layers = 2; layers <= 6; ++layers) {
          // The ground counts as a layer, so 3 layers need two kSame floors and are named "s2",
          // then "s2p2" with the pyramid floors. The first Emit has to come before the push_backs,
          // since both use this list.
          std::vector<Stack> floors = Repeat(S::kSame, layers - 1);
          const std::string same = std::string("s").append(std::to_string(layers - 1));
          Emit(out, "tower", "tower", ground, {same, floors});
          floors.push_back(S::kPyramid);
          floors.push_back(S::kPyramid);
          Emit(out, "tower", "tower", ground, {same + "p2", floors});
        }
      }
    }
  }
}

void AddDiamonds(const Canvas& c, std::vector<Candidate>& out) {
  for (int a = 2; a <= c.columns / 2 + 1; ++a) {
    for (int rows = 3; rows <= c.rows; rows += 2) {
      // Half a row beyond the last row's centre, so that row keeps its middle tile. With a = 4 and
      // rows = 5, b is 2.5: odd rows reach |u| = 4.5 in the middle, nine tiles, and 0.9 at the
      // ends, one tile.
      const double b = (rows - 1) / 2.0 + 0.5;
      for (bool brick : {false, true}) {
        const Floor ground = Raster(
            rows, a, [&](double u, double v) { return std::fabs(u) / (a + 0.5) + std::fabs(v) / b <= 1.0 + 1e-9; },
            brick ? Alternate : AllOdd);
        EmitAll(out, "diamond", "diamond", ground, brick);
      }
    }
  }
  // Several small diamonds: side by side in landscape, one above the other in portrait.
  for (int a = 2; a <= 4; ++a) {
    const int rows = 2 * a - 1;
    const Floor one =
        Raster(rows, a, [&](double u, double v) { return std::fabs(u) / (a + 0.5) + std::fabs(v) / (a - 0.5) <= 1.0 + 1e-9; });
    for (int count = 2; count <= 3; ++count) {
      Floor ground;
      for (int i = 0; i < count; ++i) {
        // Offsets are in half tiles. Two diamonds with a = 2 move by -5 and 5, which puts them 5
        // tiles apart, one diamond's width, so their points touch. In portrait the same step
        // leaves two empty rows between them.
        const int offset = (2 * i - (count - 1)) * (2 * a + 1);
        ground = Union(ground, c.portrait ? Shifted(one, 0, offset) : Shifted(one, offset, 0));
      }
      EmitAll(out, "diamonds", "diamonds", ground, false);
    }
  }
}

void AddDiscs(const Canvas& c, std::vector<Candidate>& out) {
  for (int rx = 2; rx <= c.columns / 2 + 1; ++rx) {
    for (double squash : {kTileAspect, 0.85, 1.0}) {
      // v counts tile lengths, so the factor kTileAspect looks round on screen and the larger ones
      // look taller. Where the canvas has too few rows, the cap below cuts off the top and bottom.
      const double ry = rx * squash;
      const int rows = std::min(c.rows, 2 * int(std::floor(ry)) + 1);
      if (rows < 3) continue;
      for (bool brick : {false, true}) {
        // The extra 0.3 keeps the end rows from shrinking to a point: with rx = ry = 4, an odd row
        // at v = 4 reaches |u| = 1.57, three tiles, where exact radii would leave one.
        auto inside = [&](double u, double v) { return (u * u) / ((rx + 0.3) * (rx + 0.3)) + (v * v) / ((ry + 0.3) * (ry + 0.3)) <= 1.0; };
        const Floor disc = Raster(rows, rx + 1, inside, brick ? Alternate : AllOdd);
        EmitAll(out, "disc", "disc", disc, brick);
        // A ring one or two tiles wide, with its inside left open.
        for (int width = 2; width <= 3; ++width) {
          // Keeps the hole's radii at 1.3 or more; the squares in hole would hide a negative
          // radius. For rx = ry = 4 and width = 2 the radius is 2.3, which leaves two tiles each
          // side in the middle row.
          if (rx - width < 1 || ry - width < 1) continue;
          auto hole = [&](double u, double v) {
            const double hx = rx - width + 0.3, hy = ry - width + 0.3;
            return (u * u) / (hx * hx) + (v * v) / (hy * hy) < 1.0;
          };
          const Floor ring = Raster(rows, rx + 1, [&](double u, double v) { return inside(u, v) && !hole(u, v); },
                                    brick ? Alternate : AllOdd);
          EmitAll(out, "ring", "round ring", ring, brick);
        }
        // An arch: the upper half of a ring, or a crescent moon.
        const Floor arch = Raster(rows, rx + 1, [&](double u, double v) {
          // A small disc can make hy negative (rx = 2, ry = 1.41), and squaring would turn that
          // into a real hole, so the sign test below leaves such an arch solid.
          const double hx = rx - 1.5, hy = ry - 1.5;
          return v <= 0.5 && inside(u, v) && !(hx > 0 && hy > 0 && (u * u) / (hx * hx) + (v * v) / (hy * hy) < 1.0);
        });
        EmitAll(out, "arch", "arch", arch, false);
        const Floor moon = Raster(rows, rx + 1, [&](double u, double v) {
          // The cut is an ellipse moved right by 0.45 rx, which leaves a sickle on the left. In
          // the middle row of rx = 4 it removes u from -1.17 to 4.77, so -4, -3 and -2 stay.
          const double du = u - rx * 0.45;
          return inside(u, v) && (du * du) / (rx * rx * 0.55) + (v * v) / (ry * ry * 0.7) > 1.0;
        });
        EmitAll(out, "crescent", "crescent", moon, false);
      }
    }
  }
}

void AddFrames(const Canvas& c, std::vector<Candidate>& out) {
  for (int w = 4; w <= c.columns; ++w) {
    for (int h = 4; h <= c.rows; ++h) {
      for (int t = 1; t <= 2; ++t) {
        if (w <= 2 * t + 1 || h <= 2 * t + 1) continue;
        const Floor full = Rect(w, h);
        const Floor hole = Rect(w - 2 * t, h - 2 * t);
        Floor frame;
        for (const Origin& o : full) {
          // The hole starts at row 0 like the full rectangle, so the lookup goes t rows up to
          // centre it. Both are centred in x with the same parity and need no shift there. A 6 x 5
          // frame with t = 1 keeps 30 - 12 = 18 tiles.
          if (!hole.count({o.first, o.second - 2 * t})) frame.insert(o);
        }
        EmitAll(out, "ring", "frame", frame, false);
        // Towers on the four corners, and in bigger frames a keep in the middle.
        if (t == 2) {
          Floor corners;
          for (const auto& [x, y] : frame) {
            const bool left = x <= -w + 2, right = x >= w - 4, top = y <= 2, bottom = y >= 2 * h - 4;
            if ((left || right) && (top || bottom)) corners.insert({x, y});
          }
          // The shift by 6 skips two frame rows and a one-row gap, and the width w - 6 leaves the
          // same gap at the sides.
          const Floor keep_ground = w >= 8 && h >= 8 ? Shifted(Rect(w - 6, h - 6), 0, 6) : Floor{};
          for (int layers = 1; layers <= 3; ++layers) {
            for (bool keep : {false, true}) {
              if (keep && keep_ground.empty()) continue;
              std::vector<Floor> floors = {keep ? Union(frame, keep_ground) : frame};
              Floor inner = keep_ground;
              for (int i = 0; i < layers + 1; ++i) {
                // The keep narrows from the first upper floor on, while the corners repeat for
                // `layers` floors and narrow once at the top. With layers = 2 the floors are
                // frame, corners, corners, narrowed corners.
                inner = NextFloor(inner, S::kPyramid);
                const Floor towers = i < layers ? corners : NextFloor(corners, S::kPyramid);
                floors.push_back(keep ? Union(towers, inner) : towers);
              }
              Shape shape;
              for (const Floor& f : floors) shape.AddFloor(f);
              out.push_back({"fortress", "fortress", (keep ? "keep" : "corners") + std::to_string(layers), shape});
            }
          }
        }
      }
    }
  }
}

void AddCrosses(const Canvas& c, std::vector<Candidate>& out) {
  for (int arm = 1; arm <= 3; ++arm) {
    for (int half = arm + 1; half <= c.columns / 2 + 1; ++half) {
      const int rows = std::min(c.rows, 2 * half + 1 - (c.portrait ? 0 : 2));
      const double vhalf = (rows - 1) / 2.0;
      const Floor ground = Raster(rows, half, [&](double u, double v) {
        // An even arm gets half a row more: arm = 2 accepts |v| up to 1.01, which is three rows
        // when the row count is odd and two when it is even.
        const bool across = std::fabs(v) <= (arm - 1) / 2.0 + 0.01 + (arm % 2 == 0 ? 0.5 : 0);
        const bool down = std::fabs(u) <= (arm - 1) / 2.0 + 0.01;
        return (across && std::fabs(u) <= half) || (down && std::fabs(v) <= vhalf);
      }, [&](int) { return arm % 2 == 1; });
      EmitAll(out, "cross", "cross", ground, false);
      // An X: both diagonals.
      const Floor saltire = Raster(rows, half, [&](double u, double v) {
        // Scales |v| so that the diagonals end in the picture's corners: half = 4 and vhalf = 3
        // put the last row at |u| = 4. The minimum of 1.0 prevents a division by zero for a single
        // row.
        const double s = half / std::max(1.0, vhalf);
        return std::fabs(std::fabs(u) - std::fabs(v) * s) <= arm * 0.5 + 0.01;
      });
      EmitAll(out, "cross", "saltire", saltire, false);
    }
  }
}

void AddStars(const Canvas& c, std::vector<Candidate>& out) {
  for (int points : {4, 5, 6, 8}) {
    for (int r = 3; r <= c.columns / 2 + 1; ++r) {
      for (double inner : {0.38, 0.5}) {
        const double ry = c.portrait ? r * kTileAspect * 1.05 : std::min<double>(r * kTileAspect, (c.rows - 1) / 2.0);
        std::vector<std::pair<double, double>> poly;
        for (int k = 0; k < 2 * points; ++k) {
          // k = 0 points straight up because v grows downwards. Even k are tips and odd k the
          // notches between them, so four points give eight corners 45 degrees apart.
          const double angle = std::numbers::pi * k / points - std::numbers::pi / 2;
          const double radius = k % 2 == 0 ? 1.0 : inner;
          poly.push_back({std::cos(angle) * radius * (r + 0.4), std::sin(angle) * radius * (ry + 0.4)});
        }
        const int rows = std::min(c.rows, 2 * int(std::ceil(ry)) + 1);
        const Floor ground = Raster(rows, r + 1, [&](double u, double v) { return InPolygon(u, v, poly); });
        EmitAll(out, "star", "star" + std::to_string(points), ground, false);
      }
    }
  }
}

void AddHexagons(const Canvas& c, std::vector<Candidate>& out) {
  for (int w = 2; w <= c.columns / 2; ++w) {
    for (int rows = 3; rows <= c.rows; rows += 2) {
      const double half = (rows - 1) / 2.0;
      const Floor ground = Raster(rows, w + 1, [&](double u, double v) {
        // A row loses half a tile per side for each step from the middle, so the rows must
        // alternate, with the middle one odd. For w = 3 and rows = 5 the widths are 5, 6, 7, 6, 5.
        return std::fabs(u) <= w + 0.01 - std::fabs(v) * 0.5;
      }, [&](int row) { return (row - int(half)) % 2 == 0; });
      EmitAll(out, "hexagon", "hexagon", ground, true);
    }
  }
}

void AddTriangles(const Canvas& c, std::vector<Candidate>& out) {
  for (int rows = 3; rows <= c.rows; ++rows) {
    for (double slope : {0.5, 1.0, 1.5}) {
      // Twice this is the width of the base row: 4 rows at slope 1.5 have widths 1, 4, 7, 10, and
      // 2 * widest is 10.
      const double widest = (rows - 1) * slope + 0.5;
      if (2 * widest > c.columns + 0.5) continue;
      // Rows widen by `slope` tiles either side, alternating like bricks when that is half a tile.
      std::vector<int> widths;
      for (int j = 0; j < rows; ++j) widths.push_back(1 + int(std::lround(2 * j * slope)));
      const Floor tree = ByRowWidths(widths);
      const bool brick = std::fmod(slope, 1.0) != 0;
      EmitAll(out, "triangle", "triangle", tree, brick);
      std::vector<int> reversed(widths.rbegin(), widths.rend());
      EmitAll(out, "triangle", "funnel", ByRowWidths(reversed), brick);
      // An hourglass: a funnel above a triangle, in portrait where there is height for it.
      if (c.portrait && 2 * rows - 1 <= c.rows) {
        std::vector<int> glass(reversed);
        // Skips the first width so that the one-tile waist is not doubled: three rows at slope 0.5
        // give 3, 2, 1, 2, 3.
        glass.insert(glass.end(), widths.begin() + 1, widths.end());
        EmitAll(out, "hourglass", "hourglass", ByRowWidths(glass), brick);
      }
      // A fir tree: stacked triangles on a trunk.
      if (rows >= 4) {
        std::vector<int> fir;
        for (int part = 0; part < 3; ++part) {
          // The | 1 lifts even widths to odd ones, so the rows line up for the grid plans. For
          // rows = 4 and slope = 1 the parts are 1, 3, then 3, 5, 7, then 5, 7, 7, 9.
          for (int j = 0; j < rows / 2 + part; ++j) fir.push_back((1 + int(std::lround(2 * (j + part) * slope * 0.8))) | 1);
        }
        fir.push_back(1);
        if (int(fir.size()) <= c.rows) EmitAll(out, "tree", "fir", ByRowWidths(fir), false);
      }
    }
  }
}

void AddHearts(const Canvas& c, std::vector<Candidate>& out) {
  for (int r = 3; r <= c.columns / 2 + 1; ++r) {
    const double ry = std::min(r * kTileAspect * 1.1, (c.rows - 1) / 2.0 + 0.2);
    const int rows = std::min(c.rows, 2 * int(std::ceil(ry)) + 1);
    for (bool brick : {false, true}) {
      const Floor ground = Raster(rows, r + 1, [&](double u, double v) {
        // y is flipped because v grows downwards and the curve has its lobes at the top. On the
        // axis the formula reduces to |y| <= 1, so v runs from -0.68 to 0.92 of ry + 0.3, leaving
        // a notch above and a tip below.
        const double x = u / (r * 0.9 + 0.3), y = -(v / (ry + 0.3)) * 1.25 + 0.15;
        const double a = x * x + y * y - 1;
        return a * a * a - x * x * y * y * y <= 0;
      }, brick ? Alternate : AllOdd);
      EmitAll(out, "heart", "heart", ground, brick);
    }
  }
}

void AddArrows(const Canvas& c, std::vector<Candidate>& out) {
  if (c.portrait) {
    // Pointing up: a triangle head on a shaft.
    for (int head = 2; head <= 5; ++head) {
      for (int shaft = 1; shaft <= 3; shaft += 2) {
        for (int length = 2; length <= c.rows - head; ++length) {
          std::vector<int> widths;
          for (int j = 0; j < head; ++j) widths.push_back(std::min(4 * j + 1, c.columns));
          for (int j = 0; j < length; ++j) widths.push_back(shaft);
          EmitAll(out, "arrow", "arrow", ByRowWidths(widths), false);
        }
      }
    }
    return;
  }
  // Landscape: pointing right, or both ways.
  for (int rows = 5; rows <= c.rows; rows += 2) {
    for (int shaft = 1; shaft <= 3; shaft += 2) {
      for (int length = 3; length + rows <= c.columns; length += 2) {
        const int half = rows / 2;
        for (bool both : {false, true}) {
          Floor ground;
          for (int j = 0; j < rows; ++j) {
            const int dist = std::abs(j - half);
            const int head = 2 * (half - dist) + 1;  // tiles of the head in this row: two per row outwards
            // The head begins where the shaft ends, at x = 2 * length, and the second head mirrors
            // it, ending at x = -2. Five rows give head rows of 1, 3, 5, 3, 1.
            for (int i = 0; i < head; ++i) ground.insert({2 * (length + i), 2 * j});
            if (both) {
              for (int i = 0; i < head; ++i) ground.insert({-2 * (i + 1), 2 * j});
            }
            if (dist <= shaft / 2) {
              for (int i = 0; i < length; ++i) ground.insert({2 * i, 2 * j});
            }
          }
          EmitAll(out, "arrow", both ? "double arrow" : "arrow", ground, false);
        }
      }
    }
  }
}

}  // namespace

void AddGeometricFamilies(const Canvas& canvas, std::vector<Candidate>& out) {
  AddRectangles(canvas, out);
  AddDiamonds(canvas, out);
  AddDiscs(canvas, out);
  AddFrames(canvas, out);
  AddCrosses(canvas, out);
  AddStars(canvas, out);
  AddHexagons(canvas, out);
  AddTriangles(canvas, out);
  AddHearts(canvas, out);
  AddArrows(canvas, out);
}

}  // namespace levelgen
