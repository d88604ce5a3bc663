#pragma once
// Where the shipped data (levels, pictures, sounds, texts) is found, the same for every program.
#include <string>

namespace eng {

// TESSELANE_ASSETS from the environment when set; else the data installed beside the running
// program (<prefix>/share/tesselane for <prefix>/bin/<program>) when it runs from an installation;
// else the source tree's data folder the build was configured with.
std::string ShippedDataDir();

// The installed data folder for a program at `programPath`, when there is one (it holds the level
// folder); empty otherwise.
std::string InstalledDataBeside(const std::string& programPath);

}  // namespace eng
