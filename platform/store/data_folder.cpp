#include "platform/store/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/store/move_aside.h"

namespace store {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
 public:
  TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  bool Close() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }
  void Keep() { kept_ = true; }

 private:
  int fd_;
  std::string path_;
  bool kept_ = false;
};

bool WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

bool DataFolder::IsValidName(std::string_view name) {
  if (name.size() < 2 || name.front() != '/') return false;
  const std::string_view file = name.substr(1);
  if (file == "." || file == "..") return false;
  return file.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) const {
  if (!IsValidName(name)) return std::nullopt;
  return root_ / std::string(name.substr(1));
}

bool DataFolder::Exists(std::string_view name) const {
  const auto path = PathOf(name);
  struct stat info {};
  return path && ::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A regular file opened for reading, closed when it goes; fd() < 0 when the name is refused, the file is
// missing or unreadable, or it is not a regular file.
class DataFolder::OpenedFile {
 public:
  explicit OpenedFile(const std::optional<std::filesystem::path>& path) {
    if (!path) return;
    fd_ = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ >= 0 && (::fstat(fd_, &info_) != 0 || !S_ISREG(info_.st_mode))) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~OpenedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  int fd() const { return fd_; }
  std::uintmax_t size() const { return static_cast<std::uintmax_t>(info_.st_size); }
  // Up to `count` bytes: how many were read (0 at the end), or nullopt on a read error.
  std::optional<std::size_t> Read(char* buffer, std::size_t count) const {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, count);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) return std::nullopt;
    }
  }

 private:
  int fd_ = -1;
  struct stat info_ {};
};

std::optional<std::string> DataFolder::ReadAll(std::string_view name) const {
  const OpenedFile file(PathOf(name));
  if (file.fd() < 0 || file.size() > kMaxReadBytes) return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(file.size()));
  char chunk[64 * 1024];
  for (;;) {
    const auto n = file.Read(chunk, sizeof chunk);
    if (!n) return std::nullopt;
    if (*n == 0) break;
    // The file may grow while it is read; the limit holds all the same.
    if (bytes.size() + *n > kMaxReadBytes) return std::nullopt;
    bytes.append(chunk, *n);
  }
  return bytes;
}

std::optional<doc::DecodeResult> DataFolder::ReadStored(std::string_view name) const {
  const OpenedFile file(PathOf(name));
  if (file.fd() < 0) return std::nullopt;
  doc::DecodeResult result = doc::DecodeStoredRoot([&file](char* buffer, std::size_t count) { return file.Read(buffer, count); });
  if (result.readFailed) return std::nullopt;
  return result;
}

bool DataFolder::WriteAll(std::string_view name, std::string_view bytes, std::string* error) const {
  auto fail = [&](const std::string& why) {
    if (error) *error = "could not write " + std::string(name) + ": " + why;
    return false;
  };
  const auto path = PathOf(name);
  if (!path) return fail("not a valid file name");
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  if (ec) return fail("could not create the folder " + root_.string() + ": " + ec.message());

  // Hidden, and in the same folder so that the rename cannot cross file systems.
  // (Built by appending: GCC 12 warns falsely about "literal" + std::string.)
  std::string hidden = ".";
  hidden += path->filename().string();
  hidden += ".tmp-XXXXXX";
  std::string pattern = (root_ / hidden).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0) return fail(ErrnoText());
  TemporaryFile temporary(fd, buffer.data());
  // Held until the file has its final name, so that RemoveStaleTemporaries in another process can tell this
  // write from one that was cut off (the lock goes when the process does).
  if (::flock(temporary.fd(), LOCK_EX) != 0) return fail(ErrnoText());

  if (!WriteFully(temporary.fd(), bytes)) return fail(ErrnoText());
  if (::fchmod(temporary.fd(), 0644) != 0) return fail(ErrnoText());
  if (::fsync(temporary.fd()) != 0) return fail(ErrnoText());
  if (::rename(temporary.path().c_str(), path->c_str()) != 0) return fail(ErrnoText());
  temporary.Keep();
  if (!temporary.Close()) return fail(ErrnoText());
  // Without this the rename itself may be lost in a power cut, bringing back the old file.
  if (!SyncFolder(root_)) return fail("the folder could not be flushed to disk: " + ErrnoText());
  return true;
}

bool DataFolder::IsTemporaryName(std::string_view file) {
  constexpr std::string_view kMark = ".tmp-";
  constexpr std::size_t kRandom = 6;  // mkostemp's XXXXXX
  if (file.size() < 1 + 1 + kMark.size() + kRandom || file.front() != '.') return false;
  const std::string_view tail = file.substr(file.size() - kRandom);
  const auto isLetterOrDigit = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  return file.substr(file.size() - kRandom - kMark.size(), kMark.size()) == kMark &&
         std::all_of(tail.begin(), tail.end(), isLetterOrDigit);
}

int DataFolder::RemoveStaleTemporaries() const {
  std::error_code ec;
  std::filesystem::directory_iterator entries(root_, ec);
  if (ec) return 0;
  int removed = 0;
  for (const auto& entry : entries) {
    const std::string file = entry.path().filename().string();
    if (!IsTemporaryName(file)) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // A writer that still holds its file is working on it; only an unheld one is left over.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlink(entry.path().c_str()) == 0) {
      ++removed;
    }
    ::close(fd);
  }
  if (removed > 0) SyncFolder(root_);
  return removed;
}

std::optional<std::string> DataFolder::MoveAside(std::string_view name, std::string* error,
                                                 std::chrono::system_clock::time_point when) const {
  const auto path = PathOf(name);
  if (!path) {
    if (error) *error = "could not move " + std::string(name) + " aside: not a valid file name";
    return std::nullopt;
  }
  if (!Exists(name)) {
    if (error) *error = "could not move " + std::string(name) + " aside: no such file";
    return std::nullopt;
  }
  const auto moved = MoveFileAside(*path, when, error);
  if (!moved) return std::nullopt;
  std::string movedName = "/";
  movedName += moved->filename().string();
  return movedName;
}

std::optional<std::filesystem::path> DefaultDataRoot(std::string_view product) {
  const std::string folder(product);
  if (!DataFolder::IsValidName(std::string("/").append(folder))) return std::nullopt;

  // Relative values are to be ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / folder;
  }
  std::filesystem::path home;
  if (const char* env = std::getenv("HOME"); env && *env == '/') {
    home = env;
  } else {
    std::vector<char> scratch(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, scratch.data(), scratch.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/') {
      home = found->pw_dir;
    }
  }
  if (home.empty()) return std::nullopt;
  return home / ".local" / "share" / folder;
}

}  // namespace store
