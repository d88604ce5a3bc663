/*
 * Holds the result of one GET and gathers its body as curl delivers it. client_ is set only while
 * a handle is attached, so it tells Cancel and the destructor whether there is something to
 * release.
 */
#include "platform/net/web_request.h"

#include <utility>

#include "platform/net/web_client.h"

namespace net {

WebRequest::WebRequest(std::string url, std::size_t maxBodyBytes)
    : url_(std::move(url)), maxBodyBytes_(maxBodyBytes) {}

WebRequest::~WebRequest() {
  if (client_) client_->Release(this);
}

void WebRequest::Cancel() {
  if (done_) return;
  if (client_) client_->Release(this);
  Finish(0, "cancelled", false);
}

void WebRequest::Finish(int status, std::string error, bool keepBody) {
  status_ = status;
  error_ = std::move(error);
  if (!keepBody) {
    body_.clear();
    body_.shrink_to_fit();
  }
  done_ = true;
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const std::size_t n = size * count;
  // body_ never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8 held,
  // 2 more bytes pass and 3 stop.
  if (n > request->maxBodyBytes_ - request->body_.size()) {
    request->overCap_ = true;
    return 0;  // any count other than n stops the transfer with an error
  }
  request->body_.append(data, n);
  return n;
}

}  // namespace net
