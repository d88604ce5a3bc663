/*
 * Renames a file out of the way under a time-stamped name, then flushes its folder so that the
 * rename survives a power cut. MoveFileAside takes the stamp from CorruptSuffix and tries numbered
 * variants until one is free. A failed flush does not change its result, as the file has already
 * moved.
 */
#include "platform/store/move_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace store {

std::string CorruptSuffix(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&t, &utc);
  // A four-digit year gives 24 characters and the terminator, which fits.
  char text[32];
  std::strftime(text, sizeof text, ".corrupt-%Y%m%dT%H%M%S", &utc);
  return text;
}

bool SyncFolder(const std::filesystem::path& folder) {
  // O_DIRECTORY makes the open fail on anything but a folder.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file,
                                                   std::chrono::system_clock::time_point when,
                                                   std::string* error) {
  const std::string base = file.string() + CorruptSuffix(when);
  // Two damaged copies within one second must not overwrite each other.
  constexpr int kMaxAttempts = 100;
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    // The first try carries no number, so the next are "-2" up to "-100".
    std::filesystem::path target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    std::error_code ec;
    // Looks at a link itself, so even a dangling one counts as taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
    if (::rename(file.c_str(), target.c_str()) != 0) {
      if (error) *error = "could not move " + file.filename().string() + " aside: " + std::strerror(errno);
      return std::nullopt;
    }
    // A bare file name has an empty parent path, which open would reject.
    SyncFolder(file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path());
    return target;
  }
  if (error) *error = "could not move " + file.filename().string() + " aside: too many earlier copies";
  return std::nullopt;
}

}  // namespace store
