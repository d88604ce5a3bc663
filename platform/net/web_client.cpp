/*
 * Runs GETs on one curl multi handle. Get checks the address, configures an easy handle and adds
 * it to multi_; from then on the transfer moves only inside Poll, which also turns curl's finished
 * messages into final results. running_ holds plain pointers to the requests whose handles are
 * attached, and their owners are Get's callers. A request that was attached therefore goes through
 * Release first, which unhooks it from curl and from running_, and then through Finish, which sets
 * the result.
 */
#include "platform/net/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/net/transfer_error.h"

namespace net {
namespace {

// curl_global_init is not thread-safe; clients are made on the main thread, and the guarded static runs
// it exactly once per process.
bool CurlReady() {
  // A failed start is remembered as well: later clients get the same code and do not try again.
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  return code == CURLE_OK;
}

bool HasControlBytes(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20; the
    // cast lets UTF-8 bytes through.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
         });
}

bool IsHttpAddress(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

bool IsHttpsAddress(std::string_view url) { return StartsWithNoCase(url, "https://"); }

// Every option of a request; false when libcurl refuses one (the request is then not started).
bool Configure(CURL* easy, WebRequest* request, const std::string& url, const WebClientOptions& options,
               char* errorBuffer, std::size_t (*onBody)(char*, std::size_t, std::size_t, void*)) {
  // To curl, 0 means no total limit and its own default for connecting, so 0 must not reach it.
  const auto ms = [](std::chrono::milliseconds d) { return static_cast<long>(std::max<long long>(1, d.count())); };
  bool ok = true;
  // The option call is the argument, so it runs even after an earlier one failed; ok stays false
  // from the first refusal on.
  const auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
  set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer));
  set(curl_easy_setopt(easy, CURLOPT_URL, url.c_str()));
  set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
  set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttpsAddress(url) ? "https" : "http,https"));
  set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
  set(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, WebClient::kMaxRedirects));
  set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
  if (!options.trustedCertificates.empty()) set(curl_easy_setopt(easy, CURLOPT_CAINFO, options.trustedCertificates.c_str()));
  set(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms(options.connectTimeout)));
  set(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms(options.totalTimeout)));
  // A declared length over the limit fails before any byte arrives; the body callback catches the rest
  // (no declared length, or a compressed answer that unpacks past the limit).
  set(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes)));
  set(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
  set(curl_easy_setopt(easy, CURLOPT_USERAGENT, options.userAgent.c_str()));
  set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody));
  set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, request));
  set(curl_easy_setopt(easy, CURLOPT_PRIVATE, request));
  return ok;
}

}  // namespace

WebClient::WebClient(WebClientOptions options) : options_(std::move(options)) {
  // Failure does not throw: multi_ stays null, and Get answers with setupError_.
  if (!CurlReady()) {
    setupError_ = "the network library could not be started";
    return;
  }
  multi_ = curl_multi_init();
  if (!multi_) setupError_ = "the network library could not be started";
}

WebClient::~WebClient() {
  // Release takes the request out of running_, which is what ends this loop. It also clears
  // client_, so a request that outlives the client does not call back into it.
  while (!running_.empty()) {
    WebRequest* request = running_.back();
    Release(request);
    request->Finish(0, "cancelled", false);
  }
  // Comes last because the easy handles must be off the multi handle before it is freed.
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url) {
  // The constructor is private, which rules out make_shared. The body limit is copied here, so a
  // later setMaxBodyBytes does not touch this request.
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), options_.maxBodyBytes));
  if (!multi_) {
    request->Finish(0, setupError_, false);
    return request;
  }
  // A NUL or line break would cut or split the address on its way through curl's C strings.
  if (HasControlBytes(request->url_)) {
    request->Finish(0, "not a valid address: it contains control characters", false);
    return request;
  }
  // Without this test curl would guess a scheme for an address that has none.
  if (!IsHttpAddress(request->url_)) {
    request->Finish(0, "only http and https addresses can be requested", false);
    return request;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    request->Finish(0, "the request could not be started", false);
    return request;
  }
  // curl keeps the pointers to the error buffer and the request, not copies. Both must stay valid
  // until the easy handle is cleaned up, which is why the buffer is a member of the request.
  if (!Configure(easy, request.get(), request->url_, options_, request->curlError_, &WebRequest::OnBody)) {
    curl_easy_cleanup(easy);
    request->Finish(0, "the request could not be set up", false);
    return request;
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request->Finish(0, "the request could not be started", false);
    return request;
  }
  // Set only once the handle is attached. The failures above free the handle themselves and leave
  // client_ null, so the request's destructor has nothing to release.
  request->easy_ = easy;
  request->client_ = this;
  // A plain pointer, so the list does not keep the request alive: when the last owner drops it,
  // its destructor calls Release.
  running_.push_back(request.get());
  return request;
}

void WebClient::Poll() {
  if (!multi_ || running_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int stillRunning = 0;
  const CURLMcode performed = curl_multi_perform(multi, &stillRunning);
  // This error belongs to the multi handle and not to one transfer, so every running request ends
  // with the same text.
  if (performed != CURLM_OK) {
    const std::string error = std::string("the network library failed: ") + curl_multi_strerror(performed);
    while (!running_.empty()) {
      WebRequest* request = running_.back();
      Release(request);
      request->Finish(0, error, false);
    }
    return;
  }
  int queued = 0;
  // One perform can finish several transfers, so the queue is read until it is empty.
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message is only valid until its handle is removed: read everything first.
    CURL* easy = message->easy_handle;
    TransferOutcome outcome;
    outcome.code = message->data.result;
    char* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    // The pointer that Configure stored under CURLOPT_PRIVATE leads from curl's handle back to the
    // request.
    auto* request = reinterpret_cast<WebRequest*>(owner);
    if (!request) continue;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.status);
    outcome.detail = request->curlError_;
    // When OnBody refuses data, curl reports just a failed write; this flag carries the real
    // reason.
    outcome.overBodyLimit = request->overCap_;
    outcome.bodyLimit = request->maxBodyBytes_;
    outcome.secure = IsHttpsAddress(request->url_);
    std::string error = DescribeOutcome(outcome);
    // An answer with an error status keeps its body; a transfer that broke off keeps nothing half-received.
    const bool keepBody = outcome.code == CURLE_OK;
    Release(request);
    // The status is passed on even when the transfer broke: if a 200 arrives and the connection
    // then drops, status is 200 and the body is empty.
    request->Finish(static_cast<int>(outcome.status), std::move(error), keepBody);
  }
}

void WebClient::Release(WebRequest* request) {
  auto* easy = static_cast<CURL*>(request->easy_);
  if (easy) {
    // curl requires a handle to leave its multi handle before it is cleaned up.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
  }
  // With both pointers null, a later Cancel or the destructor does not release the request again.
  request->easy_ = nullptr;
  request->client_ = nullptr;
  running_.erase(std::remove(running_.begin(), running_.end(), request), running_.end());
}

}  // namespace net
