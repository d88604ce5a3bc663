/*
 * Resolves sound paths by joining strings: only a leading slash counts as absolute, and whether
 * the file exists is not checked.
 */
#include "platform/audio/asset_path.h"

#include "platform/core/shipped_data.h"

namespace eng {

std::string AudioAssetDir() { return ShippedDataDir(); }

std::string AudioAssetPath(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  return AudioAssetDir() + "/" + path;
}

}  // namespace eng
