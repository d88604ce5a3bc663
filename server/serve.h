#pragma once
// Running the service: open and migrate the storage, seed a new database, listen, answer until SIGTERM.
#include <string>
#include <vector>

#include "game/ServiceAddress.h"
#include "server/http_service.h"
#include "server/storage.h"

namespace server {

struct ServeOptions {
  std::string dataDir;  // the SQLite file and anything else kept on this machine
  std::string db;       // --db; empty: the SQLite file in dataDir
  int dbConnections = 0;  // 0: the backend's default
  std::string listen = std::string(kDefaultServiceHost) + ":" + std::to_string(kDefaultServicePort);
  std::string publicUrl;  // empty: the address listened on
  std::string certFile, keyFile;
  int threads = 64;
  int timeoutSeconds = 10;
  int keepAliveSeconds = 5;
  std::string assetDir;  // tile pictures and the seed file
  std::string seedFile;  // empty: community_seed.json in assetDir; "none": no seeding
  int savesPerHour = 30;
  int messagesPerHour = 30;
  std::vector<std::string> trustedProxies;
  std::string accessLog = "-";
  bool stopWithParent = false;  // stop when the program that started this one ends, however it ends
  double signInDelay = 15;      // seconds of the first pause after five wrong passwords in a row
  int sessionHours = 8;         // how long a staff sign-in lasts
};

// Returns the exit status: 0 after a clean stop, 1 when the service cannot start (the reason on standard error).
// Prints "tesselane-server: listening on URL" on standard output once requests are taken.
int Serve(const ServeOptions& options);

}  // namespace server
