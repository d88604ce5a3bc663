// Silhouettes and words, each stacked a few ways.
#include "tools/levelgen/draw.h"
#include "tools/levelgen/families.h"
#include "tools/levelgen/pictures.h"

namespace levelgen {

namespace {

using S = Stack;

// Each plan pairs a style name with the steps to lay on a ground floor, and AddPictureFamilies
// hands all thirteen to Emit for each silhouette. Two plans may end in the same board; BuildPool
// in level_plan.cpp drops a layout whose key it has already seen.
const std::vector<Plan>& PicturePlans() {
  static const std::vector<Plan> plans = {
      {"flat", {}},
      {"e1", {S::kErode}},
      {"e2", {S::kErode, S::kErode}},
      {"e-all", std::vector<Stack>(9, S::kErode)},
      {"p1", {S::kPyramid}},
      {"p-all", std::vector<Stack>(9, S::kPyramid)},
      {"pe", {S::kPyramid, S::kErode}},
      {"s1", {S::kSame}},
      {"s1e", {S::kSame, S::kErode}},
      {"s1e-all", {S::kSame, S::kErode, S::kErode, S::kErode, S::kErode}},
      {"s1p", {S::kSame, S::kPyramid}},
      {"s2e", {S::kSame, S::kSame, S::kErode}},
      {"x1", {S::kErodeX}},
  };
  return plans;
}

// Letters are strokes one tile thick: they can only be doubled up, or raised along their bars.
const std::vector<Plan>& StrokePlans() {
  static const std::vector<Plan> plans = {
      {"flat", {}},
      {"s1", {S::kSame}},
      {"x1", {S::kErodeX}},
      {"s1x", {S::kSame, S::kErodeX}},
      {"s2", {S::kSame, S::kSame}},
  };
  return plans;
}

// By the 5 x 7 font with a one-tile gap, two letters span up to 5 + 1 + 5 = 11 tiles, three 17 and
// four 23, hence the short list for portrait.
const std::vector<std::string>& Words(bool portrait) {
  static const std::vector<std::string> narrow = {"HI", "OK", "GO", "UP", "OH", "YO", "ZA", "MU", "OX", "WU",
                                                  "88", "42", "21", "10", "77", "99"};
  static const std::vector<std::string> wide = {"ZEN",  "JOY",  "TEA",  "SUN",  "FUN",  "WOW",  "YES",  "KOI",
                                                "TAO",  "WIN",  "TOP",  "ACE",  "HOP",  "SKY",  "ART",  "OWL",
                                                "LOVE", "LUCK", "MOON", "STAR", "FISH", "JADE", "KITE", "HERO",
                                                "COOL", "WAVE", "GOLD", "LEAF", "2048"};
  return portrait ? narrow : wide;
}

}  // namespace

// The family strings passed here must match FamilyWeight in level_plan.cpp, which tests for
// "picture animal", the prefix "picture" and "word".
void AddPictureFamilies(const Canvas& canvas, std::vector<Candidate>& out) {
  for (const Picture& picture : canvas.portrait ? PortraitPictures() : LandscapePictures()) {
    const Floor ground = FromPicture(picture.rows);
    for (const Plan& plan : PicturePlans()) Emit(out, std::string("picture ") + picture.kind, picture.name, ground, plan);
  }
  for (const std::string& word : Words(canvas.portrait)) {
    const auto rows = WordPicture(word);
    // The first row stands for the width of the whole word. A word wider than the canvas is
    // skipped, so a list may hold words that suit only some canvases.
    if (int(rows[0].size()) > canvas.columns) continue;
    const Floor ground = FromPicture(rows);
    for (const Plan& plan : StrokePlans()) Emit(out, "word", "word " + word, ground, plan);
  }
}

}  // namespace levelgen
