#pragma once
// Where sound files are found: absolute paths as given, relative ones under the asset folder.
#include <string>

namespace eng {

// The shipped data folder (ShippedDataDir: TESSELANE_ASSETS, the installed data, or the source tree's).
std::string AudioAssetDir();
// An absolute path unchanged; a relative one joined to AudioAssetDir(). Empty stays empty.
std::string AudioAssetPath(const std::string& path);

}  // namespace eng
