/*
 * Turns a screen into a tile canvas and runs the four groups of families over it, which append
 * their candidates to one list in a fixed order.
 */
#include "tools/levelgen/families.h"

namespace levelgen {

Canvas CanvasOf(const Screen& screen) {
  // Neighbouring origins are 2 apart, so a span of 10 gives 10 / 2 + 1 = 6 tiles.
  return {screen.max_span_x / 2 + 1, screen.max_span_y / 2 + 1, screen.height_px > screen.width_px};
}

void Emit(std::vector<Candidate>& out, const std::string& family, const std::string& motif, const Floor& ground,
          const Plan& plan) {
  if (ground.empty()) return;
  Shape shape;
  shape.AddFloor(ground);
  StackUp(shape, plan.floors);
  out.push_back({family, motif, plan.name, std::move(shape)});
}

std::vector<Candidate> AllCandidates(const Screen& screen) {
  const Canvas canvas = CanvasOf(screen);
  std::vector<Candidate> out;
  AddClassicFamilies(canvas, out);
  AddGeometricFamilies(canvas, out);
  AddPictureFamilies(canvas, out);
  AddPatternFamilies(canvas, out);
  return out;
}

}  // namespace levelgen
