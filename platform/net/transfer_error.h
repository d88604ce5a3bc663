#pragma once
// Turns the outcome of a finished transfer into the request's error text: empty for success, else a plain
// sentence the game can show or test against.
#include <curl/curl.h>

#include <cstddef>
#include <string>

namespace net {

struct TransferOutcome {
  CURLcode code = CURLE_OK;
  long status = 0;               // HTTP status of the final answer, 0 when none came
  const char* detail = nullptr;  // curl's own message for this transfer, may be empty
  bool overBodyLimit = false;    // the body grew past the limit while it was received
  std::size_t bodyLimit = 0;
  bool secure = false;           // the request began on https, so it may only be redirected to https
};

std::string DescribeOutcome(const TransferOutcome& outcome);

}  // namespace net
