#pragma once
// HTTP(S) GET requests on libcurl's multi interface, advanced by Poll once per frame on the main thread.
// Nothing here starts a thread or waits: Poll does what the sockets allow right now and returns.
//
// Requests verify certificates (always), speak only http and https, follow at most kMaxRedirects redirects
// (from http to http or https, from https to https only: a secure request never goes on in the clear) and
// refuse answers larger than the body limit. The client owns the curl side of
// every running request; a request whose last owner drops it, and every request still running when the
// client goes, is cancelled and its handle released.
//
// libcurl's process-wide set-up (curl_global_init, not thread-safe) runs once, the first time a client is
// made, which happens on the main thread; it is never undone, the library stays ready until the process ends.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/web_request.h"

namespace net {

// Timeouts below 1 ms count as 1 ms: there is no way to ask for a request without a time limit.
struct WebClientOptions {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};  // the whole request, redirects included
  std::size_t maxBodyBytes = 32u << 20;            // a larger answer is an error, never cut short
  std::string userAgent = "Tesselane";
  // A PEM file of the certificate authorities to trust instead of the system's (a service with an authority
  // of its own); empty: the system's.
  std::string trustedCertificates;
};

class WebClient {
 public:
  static constexpr long kMaxRedirects = 5;

  WebClient() : WebClient(WebClientOptions{}) {}
  explicit WebClient(WebClientOptions options);
  ~WebClient();  // cancels every running request
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Starts a GET. The request runs as Poll is called; one that cannot start (a bad address, say) comes
  // back already done with its error.
  std::shared_ptr<WebRequest> Get(std::string url);
  // Moves every running request on as far as it can without waiting, and finishes those that are over.
  void Poll();

  // Requests started and not yet finished, cancelled or dropped.
  std::size_t inFlight() const { return running_.size(); }

  // Settings for requests started from now on.
  const WebClientOptions& options() const { return options_; }
  void setConnectTimeout(std::chrono::milliseconds timeout) { options_.connectTimeout = timeout; }
  void setTotalTimeout(std::chrono::milliseconds timeout) { options_.totalTimeout = timeout; }
  void setMaxBodyBytes(std::size_t bytes) { options_.maxBodyBytes = bytes; }

 private:
  friend class WebRequest;
  // Takes a running request off the multi handle and frees its easy handle.
  void Release(WebRequest* request);

  WebClientOptions options_;
  void* multi_ = nullptr;  // CURLM*
  std::string setupError_;
  std::vector<WebRequest*> running_;
};

}  // namespace net
