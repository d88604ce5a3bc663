#pragma once
// A real PostgreSQL for the tests: initdb in a temporary folder, postgres on a free loopback port, stopped and
// removed when the object goes. PostgreSQL refuses to run as root, so under root (as in CI) both programs run
// as the unprivileged account "nobody" on a folder it owns.
#include <memory>
#include <string>

#include "platform/system/child_process.h"
#include "tests/platform/store/temp_folder.h"

class PostgresInstance {
 public:
  // Null and *why when it cannot start; *absent is set when the PostgreSQL programs are not installed at all.
  static std::unique_ptr<PostgresInstance> Start(std::string* why, bool* absent);
  ~PostgresInstance();

  // The address of a new, empty database on this server.
  std::string CreateDatabase();
  int port() const { return port_; }

 private:
  std::string Url(const std::string& db) const;
  TempFolder dir_;
  int port_ = 0;
  int created_ = 0;
  std::unique_ptr<eng::ChildProcess> postgres_;
};
