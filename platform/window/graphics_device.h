#pragma once
// Whether the machine has a graphics device to draw with. Without one (a virtual display, a server, a
// container), an "accelerated" renderer is a software rasteriser behind OpenGL that takes a tenth of a second
// to start; SDL's own software renderer starts at once and draws the game as fast.
#include <string>

namespace eng {

// True when a GPU device node is present: a DRM card or render node (/dev/dri/card*, /dev/dri/renderD*) or
// NVIDIA's own (/dev/nvidia0). `devRoot` is for tests.
bool HasGraphicsDevice(const std::string& devRoot = "/dev");

}  // namespace eng
