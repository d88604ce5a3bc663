#include "platform/store/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<std::string> DataFolder::ReadAll(std::string_view name) const {
  const auto path = PathOf(name);
  if (!path) return std::nullopt;
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadBytes) return std::nullopt;

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    // The file may grow while it is read; the limit holds all the same.
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadBytes) return std::nullopt;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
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

  if (!WriteFully(temporary.fd(), bytes)) return fail(ErrnoText());
  if (::fchmod(temporary.fd(), 0644) != 0) return fail(ErrnoText());
  if (::fsync(temporary.fd()) != 0) return fail(ErrnoText());
  if (!temporary.Close()) return fail(ErrnoText());
  if (::rename(temporary.path().c_str(), path->c_str()) != 0) return fail(ErrnoText());
  temporary.Keep();
  // Without this the rename itself may be lost in a power cut, bringing back the old file.
  if (!SyncFolder(root_)) return fail("the folder could not be flushed to disk: " + ErrnoText());
  return true;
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
