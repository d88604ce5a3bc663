#pragma once
// Whose request this is, for the per-address limits. The peer's own address, unless the peer is one of the load
// balancers the operator named: then the nearest address in X-Forwarded-For that is not one of them. The header
// is never believed from anyone else, so a client cannot pick its own bucket.
#include <string>
#include <vector>

#include <httplib.h>

namespace server {

std::string ClientAddress(const httplib::Request& req, const std::vector<std::string>& trustedProxies);

// True when one of those load balancers says (X-Forwarded-Proto) that the client spoke HTTPS to it.
bool ForwardedOverHttps(const httplib::Request& req, const std::vector<std::string>& trustedProxies);

}  // namespace server
