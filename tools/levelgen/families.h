#pragma once
// The layout families: every shape the generator can offer for a build, before any check.
#include <string>
#include <vector>

#include "tools/levelgen/screen.h"
#include "tools/levelgen/shape.h"
#include "tools/levelgen/stacking.h"

namespace levelgen {

struct Candidate {
  std::string family;  // the kind of layout, for reports and variety: "pyramid", "picture", ...
  std::string motif;   // the silhouette it shows: "pyramid", "cat", "word ZEN"; repeats are limited by it
  std::string style;   // how its floors are stacked
  Shape shape;
};

// How the floors above a ground are built, by name.
struct Plan {
  std::string name;
  std::vector<Stack> floors;
};

// The largest ground a family may draw on this screen, in tiles.
struct Canvas {
  int columns;
  int rows;
  bool portrait;
};
Canvas CanvasOf(const Screen& screen);

// Adds ground + plan as one candidate (nothing when the ground is empty).
void Emit(std::vector<Candidate>& out, const std::string& family, const std::string& motif, const Floor& ground,
          const Plan& plan);

void AddGeometricFamilies(const Canvas& canvas, std::vector<Candidate>& out);
void AddPictureFamilies(const Canvas& canvas, std::vector<Candidate>& out);
void AddClassicFamilies(const Canvas& canvas, std::vector<Candidate>& out);
void AddPatternFamilies(const Canvas& canvas, std::vector<Candidate>& out);

// Everything above, for one screen.
std::vector<Candidate> AllCandidates(const Screen& screen);

}  // namespace levelgen
