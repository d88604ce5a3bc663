/*
 * Wraps the system's file calls so that callers get either a full result or an error message.
 * Input named "-" is standard input, which is neither opened nor closed here. Reads and writes
 * interrupted by a signal are tried again. Messages are built from `errno`, so the text, or the
 * number itself, must be saved before another system call can change it.
 */
#include "tools/doc/file_io.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace doc_tool {
namespace {

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// One write may take only part of the bytes: if 6 of 10 are taken, the next call starts at offset
// 6 with 4 left. On false, `errno` still holds the reason.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives the current folder.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string InputName(const std::string& path) { return path == "-" ? "standard input" : path; }

int OpenInput(const std::string& path) {
  return path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// Must get the same path as the matching open, because the path tells whether the descriptor is
// ours to close.
void CloseInput(const std::string& path, int fd) {
  if (path != "-") ::close(fd);
}

}  // namespace

std::string ReadStoredInput(const std::string& path, doc::DecodeResult* result) {
  const std::string name = InputName(path);
  const int fd = OpenInput(path);
  if (fd < 0) return SystemError("cannot open", name);
  // Saved apart because closing the input may overwrite `errno` before the message is built.
  int readErrno = 0;
  *result = doc::DecodeStoredRoot([fd, &readErrno](char* buffer, std::size_t count) -> std::optional<std::size_t> {
    for (;;) {
      const ssize_t got = ::read(fd, buffer, count);
      // A count of 0, the end of the input, is passed on as a success.
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) {
        readErrno = errno;
        return std::nullopt;
      }
    }
  });
  CloseInput(path, fd);
  if (result->readFailed) return "cannot read " + name + ": " + std::strerror(readErrno);
  return {};
}

ReadResult ReadInput(const std::string& path) {
  ReadResult result;
  const std::string name = InputName(path);
  const int fd = OpenInput(path);
  if (fd < 0) {
    result.error = SystemError("cannot open", name);
    return result;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = SystemError("cannot read", name);
      break;
    }
    if (got == 0) break;
    // Checked before appending, so the buffer never passes the limit; input of exactly the limit
    // is accepted. The shift by 20 turns bytes into MiB for the message.
    if (result.bytes.size() + static_cast<std::size_t>(got) > kMaxInputBytes) {
      result.error = "cannot read " + name + ": larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB";
      break;
    }
    result.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  CloseInput(path, fd);
  // A failed read gives no partial content.
  if (!result.ok()) result.bytes.clear();
  return result;
}

std::string WriteFileAtomically(const std::string& path, const std::string& bytes) {
  std::random_device entropy;
  std::string temporary;
  int fd = -1;
  // Exclusive creation refuses a name that exists, and only that failure leads to another random
  // name; any other one ends the loop at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(entropy());
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return SystemError("cannot write", path);

  std::string error;
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = SystemError("cannot write", path);
  // The file is closed even after a failed write, but the first error is the one reported.
  if (::close(fd) != 0 && error.empty()) error = SystemError("cannot write", path);
  if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) error = SystemError("cannot replace", path);
  if (!error.empty()) {
    ::unlink(temporary.c_str());
    return error;
  }
  // Make the rename itself durable; a folder that cannot be synced still holds the new file.
  if (const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

}  // namespace doc_tool
