/*
 * Reads and replaces whole files with plain POSIX calls. Interrupted reads and writes are retried,
 * and other failures close the descriptor before returning.
 */
#include "platform/res/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

// Uses errno, so it must run straight after the failed call, before any clean-up can change it.
void SetError(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than offered: if 4 of 10 go out, the loop goes on with the other
    // 6.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // The size is tested before the reserve below, so an oversized file costs no memory.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (out.size() + static_cast<size_t>(n) > maxBytes) {  // grew while we read it
      ::close(fd);
      return std::nullopt;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  if (path.empty()) {
    if (error) *error = "empty file name";
    return false;
  }
  // In the target's own folder, because rename replaces a file atomically only within one file
  // system.
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    SetError(error, "cannot create " + temp);
    return false;
  }
  // Flushed before the rename, so the final name does not come to stand for data that is not yet
  // on disk.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) SetError(error, "cannot write " + temp);
  // mkstemp makes the file private; a picture or document is an ordinary file of the user's.
  ::fchmod(fd, 0644);
  // Closes in every case, but reports a close error only if nothing failed earlier, which keeps
  // the first reason.
  if (::close(fd) != 0 && ok) {
    SetError(error, "cannot close " + temp);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    SetError(error, "cannot rename to " + path);
    ok = false;
  }
  // Only the rename touches path, so after a failure the old file is still there.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace eng
