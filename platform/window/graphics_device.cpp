/*
 * Looks for device nodes by name alone, without opening them.
 */
#include "platform/window/graphics_device.h"

#include <filesystem>
#include <system_error>

namespace eng {

bool HasGraphicsDevice(const std::string& devRoot) {
  std::error_code ec;
  if (std::filesystem::exists(devRoot + "/nvidia0", ec)) return true;
  // With ec passed, a missing directory gives an empty range instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(devRoot + "/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace eng
