#include "server/access_log.h"

#include <ctime>
#include <stdexcept>

namespace server {

namespace {

// Paths come from outside: anything but printable ASCII is written as %XX, and a long one is cut.
std::string Printable(const std::string& s, size_t limit) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (out.size() >= limit) {
      out += "...";
      break;
    }
    if (c > 32 && c < 127 && c != '%') out += static_cast<char>(c);
    else out += {'%', hex[c >> 4], hex[c & 15]};
  }
  return out;
}

}  // namespace

AccessLog::AccessLog(const std::string& target) {
  if (target.empty() || target == "off") return;
  if (target == "-") {
    out_ = stderr;
    return;
  }
  out_ = std::fopen(target.c_str(), "a");
  if (!out_) throw std::runtime_error("cannot open the access log " + target);
  owned_ = true;
}

AccessLog::~AccessLog() {
  if (owned_) std::fclose(out_);
}

std::string AccessLog::Line(const httplib::Request& req, const httplib::Response& res) {
  std::string line = Printable(req.method, 16) + " " + Printable(req.path, 200) + " " + std::to_string(res.status) +
                     " " + std::to_string(res.body.size());
  // The time the handler took, when one ran (see HttpService).
  std::string timing = res.get_header_value("Server-Timing");
  if (auto p = timing.find("dur="); p != std::string::npos) line += " " + timing.substr(p + 4) + "ms";
  return line;
}

void AccessLog::Write(const httplib::Request& req, const httplib::Response& res) {
  if (!out_) return;
  std::string line = Line(req, res);
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  std::lock_guard lock(mutex_);
  std::fprintf(out_, "%s %s\n", stamp, line.c_str());
  std::fflush(out_);
}

}  // namespace server
