#pragma once
// The numbered schema steps, oldest first. A database records the steps it has in `schema_migrations`; at start
// the service applies the ones it lacks. A step is never changed once released: a new need is a new step with
// the next number, written for both dialects.
#include <vector>

namespace server {

struct Migration {
  int version;
  const char* name;
  const char* sqlite;
  const char* postgresql;
};

const std::vector<Migration>& Migrations();
int LatestSchemaVersion();

}  // namespace server
