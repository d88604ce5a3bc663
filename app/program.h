#pragma once
// The command line of the game's programs: a window by default, the scenario runner with --headless.
namespace app {
int RunProgram(int argc, char** argv, bool landscapeBuild);
}
