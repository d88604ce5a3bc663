/*
 * Starts a child process with posix_spawnp, reads its output line by line through a pipe, and ends
 * it with signals. Start hands back an object holding the pid and, when output is captured, the
 * read end of the pipe. Running, WaitFor and Stop all learn of the child's end through Reap, which
 * stores the exit status in status_ so that the process is waited for once. ReadLine works
 * separately from them, on the pipe and the text left in buffered_.
 */
#include "platform/system/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

// Folds both kinds of ending into one number, as shells do: exit code 3 stays 3, while death by
// SIGTERM (15) gives 143.
int StatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return 255;
}

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv, const ChildOptions& options,
                                                  std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<ChildProcess> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (argv.empty() || argv[0].empty()) return fail("no program to start");
  int out[2] = {-1, -1};
  // O_CLOEXEC closes both pipe ends in the started program; the copy that dup2 puts on descriptor
  // 1 lacks the flag and survives.
  if (options.captureOutput && pipe2(out, O_CLOEXEC) != 0) return fail(std::string("pipe: ") + std::strerror(errno));

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (options.captureOutput) posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  if (!options.errorFile.empty())
    posix_spawn_file_actions_addopen(&actions, 2, options.errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (!options.workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workingDir.c_str());
  // The child starts with default signal handling, whatever this process blocks (a server waits for SIGTERM).
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The parent must give up its write end, or ReadLine would never see the output end after the
  // child exits.
  if (options.captureOutput) close(out[1]);
  if (rc != 0) {
    if (options.captureOutput) close(out[0]);
    // posix_spawnp returns the error number itself, so the text comes from rc and not from errno.
    return fail("cannot start " + argv[0] + ": " + std::strerror(rc));
  }
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid, options.captureOutput ? out[0] : -1));
}

ChildProcess::~ChildProcess() {
  if (!status_) Stop();
  if (outFd_ >= 0) close(outFd_);
}

// Once status_ is set the pid is never waited for again, since the system may have given that
// number to another process.
bool ChildProcess::Reap(bool block) {
  if (status_) return true;
  int ws = 0;
  pid_t r;
  do r = waitpid(pid_, &ws, block ? 0 : WNOHANG);
  while (r < 0 && errno == EINTR);
  if (r == pid_) status_ = StatusOf(ws);
  else if (r < 0) status_ = 255;  // not ours to wait for any more
  return status_.has_value();
}

bool ChildProcess::Running() { return !Reap(false); }

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  if (outFd_ < 0) return std::nullopt;
  auto deadline = Clock::now() + timeout;
  for (;;) {
    if (auto nl = buffered_.find('\n'); nl != std::string::npos) {
      std::string line = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      return line;
    }
    // The time left is worked out anew on each round, so partial lines and interrupted calls do
    // not stretch the wait: with 100 ms allowed, a chunk at 30 ms leaves 70. An unfinished line
    // stays in buffered_ for the next call.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd p{outFd_, POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char chunk[4096];
    ssize_t n = read(outFd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;  // the output ended
    buffered_.append(chunk, static_cast<size_t>(n));
  }
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  while (!Reap(false)) {
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status_;
}

int ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (Reap(false)) return *status_;
  // Reap has just found the child unreaped, so the pid still belongs to it, even if it exits
  // before the signal arrives.
  kill(pid_, SIGTERM);
  if (auto s = WaitFor(grace)) return *s;
  kill(pid_, SIGKILL);
  Reap(true);
  return *status_;
}

}  // namespace eng
