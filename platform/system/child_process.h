#pragma once
// Starting a helper program and ending it again: a local web service for the game on the desktop, or the
// programs a test drives. The program is started directly, never through a shell, with its arguments as given.
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct ChildOptions {
  bool captureOutput = false;  // the child's standard output is read with ReadLine (else it is the parent's)
  std::string errorFile;       // the child's standard error is appended to this file (else it is the parent's)
  std::string workingDir;      // the folder the child starts in (else the parent's)
};

class ChildProcess {
 public:
  // argv[0] is the program: a path, or a name looked up on PATH. Nullptr (and why) when it cannot start.
  static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& argv, const ChildOptions& options,
                                             std::string* error);
  // Stops a child still running (as Stop does).
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // True until the child has ended (it is reaped then).
  bool Running();
  // The next line of the child's output (without its line break), waiting at most `timeout`; nullopt when no
  // whole line came in that time or the output ended.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Sends SIGTERM, waits up to `grace` for the child to end, then kills it. Returns its exit status, or 128 plus
  // the signal that ended it.
  int Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));
  // Waits up to `timeout` for the child to end by itself; its exit status as Stop gives it, or nullopt.
  std::optional<int> WaitFor(std::chrono::milliseconds timeout);

 private:
  ChildProcess(pid_t pid, int outFd) : pid_(pid), outFd_(outFd) {}
  bool Reap(bool block);

  pid_t pid_;
  int outFd_;
  std::string buffered_;
  std::optional<int> status_;
};

}  // namespace eng
