#pragma once
// The embedded backend: one SQLite file in WAL mode. Readers run side by side; writers queue behind each other.
#include <string>

#include "server/storage.h"

namespace server {

// Opens (creating the folder and the file when missing) the database at `path`. Throws StorageError.
std::unique_ptr<Storage> OpenSqliteStorage(const std::string& path, size_t connections = 32);

}  // namespace server
