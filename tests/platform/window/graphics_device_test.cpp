/*
 * Fills a temporary directory with empty files and folders for each case and checks that the probe
 * decides by the names it finds there.
 */
#include "platform/window/graphics_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(GraphicsDevice, ADrmCardRenderNodeOrNvidiaDeviceCounts) {
  struct Case {
    std::vector<std::string> files;
    bool expected;
  };
  // A trailing slash makes a folder, anything else an empty file. A dri folder without a card or
  // render node does not count.
  const Case cases[] = {
      {{}, false},
      {{"dri/"}, false},
      {{"dri/by-path/"}, false},
      {{"dri/card0"}, true},
      {{"dri/renderD128"}, true},
      {{"nvidia0"}, true},
      {{"nvidiactl", "fb0"}, false},
  };
  const auto root = std::filesystem::temp_directory_path() / ("tesselane-dev-" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    // Clears the previous case's entries, which could otherwise satisfy this one.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    for (const std::string& f : c.files) {
      if (f.back() == '/') {
        std::filesystem::create_directories(root / f);
      } else {
        std::filesystem::create_directories((root / f).parent_path());
        std::ofstream(root / f).close();
      }
    }
    EXPECT_EQ(eng::HasGraphicsDevice(root.string()), c.expected) << (c.files.empty() ? "(none)" : c.files[0]);
  }
  std::filesystem::remove_all(root);
  EXPECT_FALSE(eng::HasGraphicsDevice("/nonexistent-dev"));
}

}  // namespace
