#include <filesystem>

#include "server/postgres_storage.h"
#include "server/sqlite_storage.h"
#include "server/storage.h"

namespace server {

namespace {

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

std::unique_ptr<Storage> OpenStorage(const std::string& url, const std::string& dataDir, size_t connections) {
  const size_t sqlite = connections ? connections : 32, postgres = connections ? connections : 16;
  if (url.empty())
    return OpenSqliteStorage((std::filesystem::path(dataDir) / "tesselane-server.sqlite").string(), sqlite);
  if (StartsWith(url, "sqlite:")) {
    std::string path = url.substr(7);
    if (path.empty()) throw StorageError("--db sqlite: needs a file path, as in sqlite:/var/lib/tesselane/boards.sqlite");
    return OpenSqliteStorage(path, sqlite);
  }
  if (StartsWith(url, "postgresql://") || StartsWith(url, "postgres://")) return OpenPostgresStorage(url, postgres);
  throw StorageError("--db takes sqlite:PATH or postgresql://..., not " + RedactedDatabaseUrl(url));
}

std::string RedactedDatabaseUrl(const std::string& url) {
  std::string out = url;
  // scheme://user:password@host... : the password sits between the first ':' after "//" and the last '@'.
  auto scheme = out.find("://");
  auto at = out.rfind('@');
  if (scheme != std::string::npos && at != std::string::npos && at > scheme) {
    auto colon = out.find(':', scheme + 3);
    if (colon != std::string::npos && colon < at) out = out.substr(0, colon + 1) + "***" + out.substr(at);
  }
  // ...?password=secret&...
  for (size_t p = out.find("password="); p != std::string::npos; p = out.find("password=", p + 1)) {
    size_t from = p + 9, to = out.find('&', from);
    out.replace(from, (to == std::string::npos ? out.size() : to) - from, "***");
  }
  return out;
}

}  // namespace server
