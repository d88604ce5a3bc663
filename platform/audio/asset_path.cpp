#include "platform/audio/asset_path.h"

#include <cstdlib>

namespace eng {

std::string AudioAssetDir() {
  const char* env = std::getenv("TESSELANE_ASSETS");
  std::string dir = env && *env ? std::string(env) : std::string(TESSELANE_ASSET_DIR);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string AudioAssetPath(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  return AudioAssetDir() + "/" + path;
}

}  // namespace eng
