#pragma once
// Hand-drawn silhouettes for the picture levels of each build.
#include <string>
#include <vector>

namespace levelgen {

struct Picture {
  const char* name;
  const char* kind;  // animal, object, plant, building, symbol, figure
  std::vector<std::string> rows;
};

const std::vector<Picture>& PortraitPictures();
const std::vector<Picture>& LandscapePictures();

// Words drawn in a 5 x 7 letter font, one tile gap between letters.
std::vector<std::string> WordPicture(const std::string& word);

}  // namespace levelgen
