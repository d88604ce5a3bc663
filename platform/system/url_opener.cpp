/*
 * Checks an address against a short list of schemes, then hands it to an opener program as a
 * single argument. OpenAddress runs the check itself before it spawns anything, so callers need
 * not do so first. It returns as soon as the program has started, and a detached thread collects
 * the exit status.
 */
#include "platform/system/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace eng {

namespace {

constexpr size_t kMaxAddressLength = 8192;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsOpenableAddress(std::string_view url) {
  if (url.size() > kMaxAddressLength) return false;
  for (char c : url) {
    // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed, and
    // would be refused as control characters.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  for (std::string_view scheme : {"http://", "https://", "whatsapp://", "market://"})
    if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
  return false;
}

bool OpenAddress(const std::string& url, const std::string& opener) {
  if (!IsOpenableAddress(url) || opener.empty()) return false;
  std::vector<char*> argv = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener has nothing to read from the game.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, opener.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  // xdg-open may wait for the browser; a detached waiter keeps it from lingering as a zombie.
  std::thread([pid] {
    // The pid is captured by value because this thread outlives the call that started it.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace eng
