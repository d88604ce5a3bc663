#pragma once
// The console's cookies: read from a request's Cookie header, written as Set-Cookie values that scripts cannot
// read (HttpOnly), that no other site's page can make the browser send (SameSite=Strict), scoped to the
// console's paths, and sent back only over HTTPS when the console is reached over HTTPS (Secure).
#include <optional>
#include <string>
#include <string_view>

#include <httplib.h>

namespace server {

// The value of the cookie `name` in the request's Cookie headers, or nullopt.
std::optional<std::string> RequestCookie(const httplib::Request& req, std::string_view name);

// A Set-Cookie value; maxAgeSeconds 0 deletes the cookie.
std::string CookieHeader(std::string_view name, std::string_view value, long maxAgeSeconds, bool secure);

}  // namespace server
