#pragma once
// Where sound files are found: absolute paths as given, relative ones under the asset folder.
#include <string>

namespace eng {

// TESSELANE_ASSETS from the environment when set, else the data folder the build was configured with.
std::string AudioAssetDir();
// An absolute path unchanged; a relative one joined to AudioAssetDir(). Empty stays empty.
std::string AudioAssetPath(const std::string& path);

}  // namespace eng
