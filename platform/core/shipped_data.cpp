/*
 * Tries the possible data folders in order and takes the first that gives a path; only the
 * installed one is checked on disk.
 */
#include "platform/core/shipped_data.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef TESSELANE_ASSET_DIR
#define TESSELANE_ASSET_DIR "data"
#endif
#ifndef TESSELANE_INSTALLED_DATA
#define TESSELANE_INSTALLED_DATA "../share/tesselane"
#endif

namespace eng {

namespace fs = std::filesystem;

std::string InstalledDataBeside(const std::string& programPath) {
  if (programPath.empty()) return {};
  std::error_code ec;
  fs::path dir = fs::path(programPath).parent_path() / TESSELANE_INSTALLED_DATA;
  // A Levels subfolder marks a real installation. The error_code overload makes a failed lookup
  // count as absent instead of throwing.
  if (!fs::is_directory(dir / "Levels", ec)) return {};
  fs::path clean = fs::weakly_canonical(dir, ec);
  return (ec ? dir : clean).string();
}

std::string ShippedDataDir() {
  std::string dir;
  if (const char* env = std::getenv("TESSELANE_ASSETS"); env && *env) {
    dir = env;
  } else {
    std::error_code ec;
    // Linux's link to the running executable; if it can't be read, the configured folder is used.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    dir = ec ? std::string() : InstalledDataBeside(self.string());
    if (dir.empty()) dir = TESSELANE_ASSET_DIR;
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace eng
