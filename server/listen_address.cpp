/*
 * Splits the text at its last colon, checks both halves and writes to out only when everything
 * passed, so a failed call leaves it untouched.
 */
#include "server/listen_address.h"

namespace server {

bool ParseListenAddress(const std::string& text, ListenAddress* out, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = "--listen " + text + ": " + reason;
    return false;
  };
  // The last colon is the port's: "[::1]:8780" splits into "[::1]" and "8780".
  auto colon = text.rfind(':');
  if (colon == std::string::npos) return fail("give it as HOST:PORT, for instance 127.0.0.1:8780");
  std::string host = text.substr(0, colon), port = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  else if (host.find(':') != std::string::npos) return fail("write an IPv6 address in brackets, as in [::1]:8780");
  if (host.empty()) return fail("the host is missing");
  // At most five digits reach stoi, so it cannot overflow; 99999 still passes here and is refused
  // below.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
    return fail("the port is not a number");
  int p = std::stoi(port);
  if (p > 65535) return fail("the port is above 65535");
  out->host = host;
  out->port = p;
  return true;
}

}  // namespace server
