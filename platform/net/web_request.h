#pragma once
// One HTTP(S) GET, made by a WebClient and advanced by its Poll. The game's step routines await it by
// checking done() once per frame.
#include <cstddef>
#include <memory>
#include <string>

namespace net {

class WebClient;

class WebRequest {
 public:
  ~WebRequest();  // dropping the last owner of a running request cancels it
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // True once the result is final: answered, failed or cancelled. Never turns false again.
  bool done() const { return done_; }
  // Empty on success; otherwise a plain text: "HTTP 404", "could not connect to the server: ...",
  // "the request timed out: ...", "cancelled", ... An unfinished request has no error yet.
  const std::string& error() const { return error_; }
  // The HTTP status of the final answer (after redirects); 0 when no answer came.
  int status() const { return status_; }
  // The body, as text or as raw bytes (one storage). Kept for error statuses too, empty on other failures.
  const std::string& text() const { return body_; }
  const std::string& bytes() const { return body_; }
  const std::string& url() const { return url_; }

  // Stops a running request: it is done at once, with the error "cancelled". Nothing for a finished one.
  void Cancel();

 private:
  friend class WebClient;

  WebRequest(std::string url, std::size_t maxBodyBytes);
  // Makes the result final. The body is dropped unless the server's answer is the result.
  void Finish(int status, std::string error, bool keepBody);
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

  std::string url_;
  std::size_t maxBodyBytes_;
  std::string body_;
  std::string error_;
  int status_ = 0;
  bool done_ = false;
  bool overCap_ = false;
  char curlError_[256] = {};
  void* easy_ = nullptr;         // CURL*, while running
  WebClient* client_ = nullptr;  // while running; cleared when the client goes first
};

}  // namespace net
