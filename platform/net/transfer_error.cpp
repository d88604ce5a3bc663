/*
 * Turns the result of a libcurl transfer into one line of text for a person, empty when it
 * succeeded. DescribeOutcome settles the size limit, HTTP status and redirect cases first, and
 * leaves the rest to Summary plus a detail.
 */
#include "platform/net/transfer_error.h"

namespace net {
namespace {

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = 1u << 20;
  // Only whole multiples are shortened: 2097152 gives "2 MiB", 1500000 stays "1500000 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

const char* Summary(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "could not find the server";
    case CURLE_COULDNT_CONNECT:
      return "could not connect to the server";
    case CURLE_OPERATION_TIMEDOUT:
      return "the request timed out";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return "the server's certificate could not be verified";
    case CURLE_SSL_CONNECT_ERROR:
      return "the secure connection failed";
    case CURLE_TOO_MANY_REDIRECTS:
      return "too many redirects";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "only http and https addresses can be requested";
    case CURLE_URL_MALFORMAT:
      return "not a valid address";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
      return "the connection broke off";
    default:
      return "the request failed";
  }
}

}  // namespace

std::string DescribeOutcome(const TransferOutcome& outcome) {
  // Comes before the check for success, so overBodyLimit decides whatever the code says.
  if (outcome.overBodyLimit || outcome.code == CURLE_FILESIZE_EXCEEDED) {
    return "the answer is larger than the limit of " + SizeText(outcome.bodyLimit);
  }
  if (outcome.code == CURLE_OK) {
    // A finished transfer can still carry an error status: 404 gives "HTTP 404", 204 an empty
    // text.
    return outcome.status >= 400 ? "HTTP " + std::to_string(outcome.status) : std::string();
  }
  if (outcome.secure && outcome.code == CURLE_UNSUPPORTED_PROTOCOL) {
    // The first address was checked before the start: only a redirect can have led elsewhere.
    return "a secure address redirected to one that is not secure";
  }
  // The detail may be null or empty; libcurl's own text for the code then takes its place.
  const std::string detail =
      outcome.detail && *outcome.detail ? outcome.detail : curl_easy_strerror(outcome.code);
  return std::string(Summary(outcome.code)) + ": " + detail;
}

}  // namespace net
