/*
 * Checks how a cookie is read from a request's Cookie headers and the exact text with which one is
 * set.
 */
#include <gtest/gtest.h>

#include "server/http_cookies.h"

namespace {

using namespace server;

// The whole name must match, so a longer name that contains it does not count. Spaces around name
// and value are dropped, and every Cookie header is searched.
TEST(HttpCookiesTest, ReadsTheNamedCookieOnly) {
  struct Case {
    std::vector<std::string> headers;
    std::optional<std::string> value;
  };
  for (const Case& c : std::vector<Case>{
           {{"tesselane_staff=abc"}, "abc"},
           {{"other=1; tesselane_staff=abc; more=2"}, "abc"},
           {{"  tesselane_staff = abc  "}, "abc"},
           {{"tesselane_staff_sign_in=xyz"}, std::nullopt},
           {{"xtesselane_staff=abc"}, std::nullopt},
           {{"a=1", "tesselane_staff=second"}, "second"},
           {{"tesselane_staff"}, std::nullopt},
           {{}, std::nullopt},
       }) {
    httplib::Request req;
    for (const auto& h : c.headers) req.headers.emplace("Cookie", h);
    EXPECT_EQ(RequestCookie(req, "tesselane_staff"), c.value) << (c.headers.empty() ? "" : c.headers[0]);
  }
}

TEST(HttpCookiesTest, CookiesAreHiddenFromScriptsAndOtherSites) {
  EXPECT_EQ(CookieHeader("s", "v", 60, false), "s=v; Path=/staff; Max-Age=60; HttpOnly; SameSite=Strict");
  // An empty value with Max-Age=0 makes the browser delete the cookie. The last argument adds
  // Secure.
  EXPECT_EQ(CookieHeader("s", "", 0, true), "s=; Path=/staff; Max-Age=0; HttpOnly; SameSite=Strict; Secure");
}

}  // namespace
