#pragma once
// The shared backend: PostgreSQL through libpqxx, for several server processes behind a load balancer. Every
// statement is prepared once per connection and run with its values as parameters.
#include <string>

#include "server/storage.h"

namespace server {

// Connects to `url` ("postgresql://user@host:port/db"); throws StorageError when it cannot.
std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, size_t connections = 16);

}  // namespace server
