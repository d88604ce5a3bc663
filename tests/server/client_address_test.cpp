/*
 * Checks three small readers of request and start-up text: which address a request is counted
 * under, how a listen address splits into host and port, and how a value is taken from a query
 * string. They share no state; each case is a plain input with its expected result.
 */
#include "server/client_address.h"

#include <gtest/gtest.h>

#include "server/listen_address.h"
#include "server/query_string.h"

namespace {

// Each entry becomes a header line of its own, because emplace adds to the headers and does not
// replace one of the same name.
httplib::Request From(const std::string& peer, std::vector<std::string> forwarded) {
  httplib::Request req;
  req.remote_addr = peer;
  for (auto& f : forwarded) req.headers.emplace("X-Forwarded-For", f);
  return req;
}

TEST(ClientAddressTest, ForwardedForIsBelievedOnlyFromTheNamedProxies) {
  const std::vector<std::string> proxies = {"10.0.0.2", "10.0.0.3"};
  struct Case {
    std::string peer;
    std::vector<std::string> forwarded;
    std::string client;
  };
  const std::vector<Case> cases = {
      {"203.0.113.7", {}, "203.0.113.7"},
      {"203.0.113.7", {"198.51.100.1"}, "203.0.113.7"},               // a client naming itself is not believed
      {"10.0.0.2", {"198.51.100.1"}, "198.51.100.1"},
      {"10.0.0.2", {"6.6.6.6, 198.51.100.1"}, "198.51.100.1"},        // what the client wrote comes first
      {"10.0.0.2", {"198.51.100.1, 10.0.0.3"}, "198.51.100.1"},       // past our own second proxy
      {"10.0.0.2", {"6.6.6.6", "198.51.100.1"}, "198.51.100.1"},      // several headers read as one list
      {"10.0.0.2", {}, "10.0.0.2"},
      {"10.0.0.2", {"198.51.100.1, "}, "10.0.0.2"},                   // damaged: the proxy's own bucket
  };
  for (const Case& c : cases) EXPECT_EQ(server::ClientAddress(From(c.peer, c.forwarded), proxies), c.client) << c.peer;
}

TEST(ListenAddressTest, HostAndPort) {
  server::ListenAddress a;
  std::string why;
  ASSERT_TRUE(server::ParseListenAddress("127.0.0.1:8780", &a, &why));
  EXPECT_EQ(a.host, "127.0.0.1");
  EXPECT_EQ(a.port, 8780);
  // An IPv6 host needs brackets, which are stripped from the result; without them "::1:80" is
  // refused below. Port 0 is accepted, and 65536 is one past the highest port.
  ASSERT_TRUE(server::ParseListenAddress("[::1]:0", &a, &why));
  EXPECT_EQ(a.host, "::1");
  EXPECT_EQ(a.port, 0);
  for (const char* bad : {"127.0.0.1", ":8780", "host:", "host:65536", "host:80x", "::1:80"})
    EXPECT_FALSE(server::ParseListenAddress(bad, &a, &why)) << bad;
}

}  // namespace

namespace {

TEST(QueryStringTest, ValuesAreReadWholeAndDecoded) {
  using server::QueryValue;
  // Only the first "=" parts the name from the value.
  EXPECT_EQ(QueryValue("/p?id=1=1&x=2", "id"), "1=1");
  // The first of two equal names wins. A plus sign means a space, so a real plus has to arrive as
  // %2B.
  EXPECT_EQ(QueryValue("/p?msg=a+b%20c%2Bd&msg=second", "msg"), "a b c+d");
  // An escape without two hex digits stays as written.
  EXPECT_EQ(QueryValue("/p?msg=100%+%zz%4", "msg"), "100% %zz%4");
  EXPECT_EQ(QueryValue("/p?a%5Fb=1", "a_b"), "1");
  EXPECT_EQ(QueryValue("/p?json=&x=1", "json"), "");
  // A name without a value gives an empty text, while a name that is not there gives nullopt;
  // callers can tell the two apart.
  EXPECT_EQ(QueryValue("/p?json", "json"), "");
  EXPECT_EQ(QueryValue("/p?x=1", "json"), std::nullopt);
  EXPECT_EQ(QueryValue("/p", "json"), std::nullopt);
  // Built by length, since a text literal would end at its zero byte.
  EXPECT_EQ(QueryValue("/p?z=%00", "z"), std::string(1, '\0'));
}

}  // namespace
