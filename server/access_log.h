#pragma once
// One line per request: time (UTC), method, path, status, answer bytes and the time the service took. The query
// string is never written (it carries message texts and boards), nor the client's address. Lines are gathered
// and written in batches (at least twice a second, and when the object goes), not one write per request.
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include <httplib.h>

#include "server/periodic_task.h"

namespace server {

class AccessLog {
 public:
  // "-" writes to standard error, "off" (or empty) writes nothing, anything else is a file appended to.
  // Throws std::runtime_error when the file cannot be opened.
  explicit AccessLog(const std::string& target);
  ~AccessLog();
  AccessLog(const AccessLog&) = delete;
  AccessLog& operator=(const AccessLog&) = delete;

  void Write(const httplib::Request& req, const httplib::Response& res);
  // Writes out the lines gathered so far.
  void Flush();
  // The line Write would write, without its time stamp (for tests).
  static std::string Line(const httplib::Request& req, const httplib::Response& res);

 private:
  void FlushLocked();

  std::FILE* out_ = nullptr;
  bool owned_ = false;
  std::mutex mutex_;
  std::string pending_;
  std::unique_ptr<PeriodicTask> flusher_;  // last: it uses the members above
};

}  // namespace server
