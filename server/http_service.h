#pragma once
// The HTTP(S) side of the service on cpp-httplib: listening, the thread pool, time limits on every connection,
// size limits on every request, JSON answers for every error, the access log, and a clean stop.
#include <memory>
#include <string>

#include <httplib.h>

#include "server/access_log.h"
#include "server/game_api.h"

namespace server {

struct HttpOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port (Bind tells which)
  std::string certFile, keyFile;  // both set: HTTPS
  int threads = 64;
  int timeoutSeconds = 10;      // to read a request, and to write an answer
  int keepAliveSeconds = 5;     // an idle connection is closed after this
};

class HttpService {
 public:
  // Throws std::runtime_error when the certificate or key cannot be used.
  HttpService(const HttpOptions& options, GameApi& api, AccessLog& log);

  // Binds the listening socket and returns its port; throws std::runtime_error when it cannot.
  int Bind();
  // "http://host:port" or "https://...", for the port bound.
  std::string BoundUrl() const;
  bool tls() const { return tls_; }
  // Serves until Stop is called (from any thread); requests under way are finished first.
  bool Run();
  void Stop();

  // For further pages added on top of the game's requests.
  httplib::Server& http() { return *server_; }

 private:
  HttpOptions options_;
  GameApi& api_;
  AccessLog& log_;
  std::unique_ptr<httplib::Server> server_;
  bool tls_ = false;
  int port_ = 0;
};

}  // namespace server
