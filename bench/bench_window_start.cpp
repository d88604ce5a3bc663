// The game's cold start, as a player meets it: from starting the program to its first frame in a real window
// (under a virtual X display this program starts itself), and the parts of it: the program's libraries
// alone (--help), and the same start without a window (the headless runner: settings, fonts, the menu and
// its first frame drawn into memory). Each run is a new process with a new data folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a program to its end with the environment given added; its exit status, or -1.
int Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  std::vector<std::string> vars = env;
  for (char** e = environ; *e; ++e) vars.push_back(*e);
  std::vector<char*> argv, envp;
  for (auto& a : const_cast<std::vector<std::string>&>(args)) argv.push_back(a.data());
  for (auto& v : vars) envp.push_back(v.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (rc != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string SocketOf(int n) { return std::string("/tmp/.X11-unix/X").append(std::to_string(n)); }

// A virtual X display on a free number, for the length of the program.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int n = 140; n < 200 && name_.empty(); ++n) {
      if (fs::exists(SocketOf(n)) || fs::exists(std::string("/tmp/.X").append(std::to_string(n)).append("-lock")))
        continue;
      const std::string display = std::string(":").append(std::to_string(n));
      std::vector<std::string> args = {"/usr/bin/Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      posix_spawn_file_actions_t quiet;
      posix_spawn_file_actions_init(&quiet);
      posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
      const int rc = posix_spawn(&pid_, argv[0], &quiet, nullptr, argv.data(), environ);
      posix_spawn_file_actions_destroy(&quiet);
      if (rc != 0) break;
      for (int i = 0; i < 100 && !fs::exists(SocketOf(n)); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (fs::exists(SocketOf(n))) name_ = display;
    }
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

VirtualDisplay* display = nullptr;  // made by main, for the window benchmarks

const std::string kProgram = TESSELANE_BIN;

std::string Script(const char* text, const char* name = "first_frame.txt") {
  static const fs::path dir = fs::temp_directory_path() / ("bench-start-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / name;
  std::ofstream(file) << text;
  return file.string();
}

// Each run on a fresh data folder: a player's very first start.
void Start(benchmark::State& state, const std::vector<std::string>& options, const std::vector<std::string>& env) {
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path data = fs::temp_directory_path() / ("bench-start-data-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::vector<std::string> args = {kProgram, "--data-dir", data.string()};
    args.insert(args.end(), options.begin(), options.end());
    state.ResumeTiming();
    if (Run(args, env) != 0) state.SkipWithError("the program failed");
    state.PauseTiming();
    fs::remove_all(data);
    state.ResumeTiming();
  }
}

void BM_LibrariesOnly(benchmark::State& state) {
  for (auto _ : state)
    if (Run({kProgram, "--help"}) != 0) state.SkipWithError("the program failed");
}
BENCHMARK(BM_LibrariesOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_HeadlessToFirstMenuFrame(benchmark::State& state) {
  Start(state, {"--headless", "--script", Script("load main_menu\nframes 1\n")}, {});
}
BENCHMARK(BM_HeadlessToFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// 0: the renderer the program picks itself; 1: the accelerated one asked for; 2: the renderer it picks, with
// the sound switched off (no music track is opened: the cost of starting the music is 0 less 2).
void BM_WindowToFirstMenuFrame(benchmark::State& state) {
  if (!display || display->name().empty()) {
    state.SkipWithError("no virtual display (Xvfb)");
    return;
  }
  const bool silent = state.range(0) == 2;
  std::vector<std::string> options = {
      "--script", silent ? Script("pref set sound text no\nload main_menu\nframes 1\n", "silent.txt")
                         : Script("load main_menu\nframes 1\n")};
  if (state.range(0) == 1) options.insert(options.begin(), {"--renderer", "accelerated"});
  Start(state, options, {std::string("DISPLAY=").append(display->name()), "SDL_AUDIODRIVER=dummy"});
  state.SetLabel(state.range(0) == 1 ? "accelerated" : silent ? "chosen, sound off" : "chosen");
}
BENCHMARK(BM_WindowToFirstMenuFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  VirtualDisplay virtualDisplay;  // stopped when the benchmarks are over
  display = &virtualDisplay;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
