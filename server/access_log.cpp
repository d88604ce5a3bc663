/*
 * Turns each answered request into one line of text, gathers the lines in memory and hands them to
 * a stdio stream in batches. Write appends under the mutex; the text goes out when enough has
 * gathered, when the periodic task calls Flush, or at destruction. A null stream means logging is
 * off, and then nothing is gathered.
 */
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
    // A space is escaped too, so that it only separates fields, and so is '%', so that an escape
    // cannot be mistaken for literal text: "a b%" becomes "a%20b%25".
    if (c > 32 && c < 127 && c != '%') out += static_cast<char>(c);
    else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

constexpr size_t kBatchBytes = 32 * 1024;

}  // namespace

AccessLog::AccessLog(const std::string& target) {
  if (target.empty() || target == "off") return;
  if (target == "-") {
    out_ = stderr;
  } else {
    out_ = std::fopen(target.c_str(), "a");
    if (!out_) throw std::runtime_error("cannot open the access log " + target);
    owned_ = true;
  }
  flusher_ = std::make_unique<PeriodicTask>(std::chrono::milliseconds(500), [this] { Flush(); });
}

AccessLog::~AccessLog() {
  // The task goes first, because its callback uses the stream that is closed below.
  flusher_.reset();
  Flush();
  if (owned_) std::fclose(out_);
}

void AccessLog::Flush() {
  std::lock_guard lock(mutex_);
  FlushLocked();
}

// The caller holds mutex_, which is not recursive; that is why Write calls this and not Flush.
void AccessLog::FlushLocked() {
  if (!out_ || pending_.empty()) return;
  std::fwrite(pending_.data(), 1, pending_.size(), out_);
  std::fflush(out_);
  pending_.clear();
}

std::string AccessLog::Line(const httplib::Request& req, const httplib::Response& res) {
  std::string line = Printable(req.method, 16);
  line += ' ';
  line += Printable(req.path, 200);
  line += ' ';
  line += std::to_string(res.status);
  line += ' ';
  line += std::to_string(res.body.size());
  // The time the handler took, when one ran (see HttpService).
  std::string timing = res.get_header_value("Server-Timing");
  // Everything after "dur=" is taken, so a header of "app;dur=1.5" adds " 1.5ms".
  if (auto p = timing.find("dur="); p != std::string::npos) {
    line += ' ';
    line += timing.substr(p + 4);
    line += "ms";
  }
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
  pending_ += stamp;
  pending_ += ' ';
  pending_ += line;
  pending_ += '\n';
  if (pending_.size() >= kBatchBytes) FlushLocked();
}

}  // namespace server
