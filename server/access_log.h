#pragma once
// One line per request: time (UTC), method, path, status, answer bytes and the time the service took. The query
// string is never written (it carries message texts and boards), nor the client's address.
#include <cstdio>
#include <mutex>
#include <string>

#include <httplib.h>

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
  // The line Write would write, without its time stamp (for tests).
  static std::string Line(const httplib::Request& req, const httplib::Response& res);

 private:
  std::FILE* out_ = nullptr;
  bool owned_ = false;
  std::mutex mutex_;
};

}  // namespace server
