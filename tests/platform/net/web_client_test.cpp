/*
 * Runs net::WebClient against a real local server and checks how requests end: with an answer, an
 * error or a cancellation. Get returns a shared request at once, and the test then calls Poll
 * until that request is done, because transfers advance through Poll. Each test has its own server
 * and client from the fixture; the server counts and holds /slow requests so that a test can act
 * while one is running.
 */
#include "platform/net/web_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/net/test_server.h"

namespace {

using namespace std::chrono_literals;
using net::WebClient;
using net::WebRequest;

// Polls the way the engine does, once per "frame", until `until` holds or the deadline passes.
bool PollUntil(WebClient& client, const std::function<bool()>& until, std::chrono::seconds deadline = 10s) {
  // The steady clock keeps the deadline right even if the system time is changed during a test.
  const auto end = std::chrono::steady_clock::now() + deadline;
  // The condition is tested before the first Poll, so one that already holds returns true without
  // polling.
  while (!until()) {
    if (std::chrono::steady_clock::now() > end) return false;
    client.Poll();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

class WebClientTest : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("no_proxy", "127.0.0.1", 1);  // a proxy set in the environment must not take loopback requests
    // A fatal failure in SetUp skips the test body, so no test runs against a server without a
    // port.
    ASSERT_TRUE(server_.ok());
  }

  std::shared_ptr<WebRequest> Fetch(const std::string& path) {
    auto request = client_.Get(server_.Url(path));
    // A request that misses the deadline fails the test but is still returned, so callers may get
    // one that is not done.
    EXPECT_TRUE(PollUntil(client_, [&] { return request->done(); })) << path;
    return request;
  }

  TestServer server_;  // declared first: outlives the client and its open connections
  WebClient client_;
};

TEST_F(WebClientTest, AnAnswerGivesItsStatusAndBody) {
  struct Case {
    const char* path;
    std::string body;
  };
  // The binary body holds every byte value, zero included, so a body treated as a C string would
  // come back cut. "/size/0" shows that an empty body is a success.
  const Case cases[] = {{"/text", "hello, world"}, {"/binary", TestServer::BinaryBody()}, {"/size/0", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = Fetch(c.path);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->status(), 200);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not a kilobyte of raw
    // bytes.
    EXPECT_TRUE(request->text() == c.body) << request->text().size() << " bytes";
    // The same address means both accessors give one stored body, not two copies.
    EXPECT_EQ(&request->bytes(), &request->text());
  }
  EXPECT_EQ(client_.inFlight(), 0u);
}

TEST_F(WebClientTest, AnErrorStatusIsAFailureThatKeepsTheBody) {
  for (int status : {400, 404, 500, 503}) {
    auto request = Fetch("/status/" + std::to_string(status));
    EXPECT_EQ(request->error(), "HTTP " + std::to_string(status));
    EXPECT_EQ(request->status(), status);
    EXPECT_EQ(request->text(), "status body");
  }
}

TEST_F(WebClientTest, ARefusedConnectionIsAFailure) {
  // A socket bound but not listening: connections to its port are refused, and no one else can take it.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The port was left at 0, so the system chose one; this reads it back, in network byte order.
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);

  auto request = client_.Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/text");
  EXPECT_TRUE(PollUntil(client_, [&] { return request->done(); }));
  ::close(fd);
  EXPECT_TRUE(StartsWith(request->error(), "could not connect to the server")) << request->error();
  // Status 0 marks a request that never got an answer, unlike the error statuses, which keep their
  // number and body.
  EXPECT_EQ(request->status(), 0);
  EXPECT_EQ(request->text(), "");
}

TEST_F(WebClientTest, ARequestOverTheTotalTimeoutFails) {
  // Far below the ten seconds for which /slow holds its answer, so the timeout comes first.
  client_.setTotalTimeout(200ms);
  auto request = Fetch("/slow");
  EXPECT_TRUE(StartsWith(request->error(), "the request timed out")) << request->error();
  EXPECT_EQ(request->text(), "");
}

TEST_F(WebClientTest, AnAnswerOverTheBodyLimitIsAFailureNotACutBody) {
  client_.setMaxBodyBytes(4096);
  struct Case {
    const char* path;
    bool fits;
  };
  // The limit is inclusive: 4096 bytes fit and 4097 do not. Without a declared length the excess
  // shows only while reading: chunks of 1024 bytes reach 4096 after four, and the fifth goes over.
  const Case cases[] = {
      {"/size/4096", true}, {"/size/4097", false},  // declared length
      {"/chunked/4096", true}, {"/chunked/20000", false},  // no declared length
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = Fetch(c.path);
    if (c.fits) {
      EXPECT_EQ(request->error(), "");
      EXPECT_EQ(request->text().size(), 4096u);
    } else {
      EXPECT_EQ(request->error(), "the answer is larger than the limit of 4096 bytes");
      // The part already received is dropped, so a caller cannot mistake it for a whole answer.
      EXPECT_EQ(request->text(), "");
    }
  }
}

TEST_F(WebClientTest, RedirectsAreFollowedFiveTimesAndOnlyToHttp) {
  // Paths 5 down to 1 each redirect once, and "/redirect/0" answers: five redirects in all.
  // Starting from 6 needs one more than is allowed.
  auto fifth = Fetch("/redirect/5");
  EXPECT_EQ(fifth->error(), "");
  EXPECT_EQ(fifth->text(), "arrived");

  auto sixth = Fetch("/redirect/6");
  EXPECT_TRUE(StartsWith(sixth->error(), "too many redirects")) << sixth->error();

  for (const char* target : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/x"}) {
    auto request = Fetch(std::string("/redirect-to?to=") + target);
    EXPECT_NE(request->error(), "") << target;
    EXPECT_EQ(request->text(), "") << target;
  }
}

TEST_F(WebClientTest, AnAddressThatIsNotPlainHttpIsRefusedAtOnce) {
  // The cases cover an empty address, other schemes, no scheme, a line break and an embedded zero
  // byte. The length 7 in the last one is needed: without it the string would end at the zero and
  // the address would be a valid one.
  const std::string refused[] = {
      "",
      "ftp://127.0.0.1/x",
      "file:///etc/passwd",
      "127.0.0.1/text",
      server_.Url("/text\r\nX-Injected: 1"),
      server_.Url("/text") + std::string("\0/other", 7),
  };
  for (const std::string& url : refused) {
    auto request = client_.Get(url);
    // No Poll has run yet, so the refusal must come from Get itself.
    EXPECT_TRUE(request->done()) << url;
    EXPECT_NE(request->error(), "") << url;
  }
  EXPECT_EQ(client_.inFlight(), 0u);
  EXPECT_EQ(Fetch("/text")->error(), "");  // the client is not harmed
}

// A server whose certificate no authority signed: the request must fail, never fall back to trusting it.
TEST_F(WebClientTest, AnUntrustedCertificateIsRefused) {
  TestServer tls(TestServer::Tls{TESSELANE_TEST_DIR "/untrusted_test_cert.pem", TESSELANE_TEST_DIR "/untrusted_test_key.pem"});
  ASSERT_TRUE(tls.ok());
  auto request = client_.Get(tls.Url("/text"));
  ASSERT_TRUE(PollUntil(client_, [&] { return request->done(); }));
  EXPECT_TRUE(StartsWith(request->error(), "the server's certificate could not be verified")) << request->error();
  EXPECT_EQ(request->text(), "");

  auto plain = client_.Get("https" + server_.Url("/text").substr(4));  // https to a server speaking http
  ASSERT_TRUE(PollUntil(client_, [&] { return plain->done(); }));
  EXPECT_NE(plain->error(), "");
}

// Once a request is secure it stays so: an https address may redirect to https, never to plain http.
TEST_F(WebClientTest, ASecureRequestIsNeverRedirectedToPlainHttp) {
  const TestServer::Tls tls{TESSELANE_TEST_DIR "/untrusted_test_cert.pem", TESSELANE_TEST_DIR "/untrusted_test_key.pem"};
  TestServer secure(tls);
  ASSERT_TRUE(secure.ok());
  net::WebClientOptions options;
  options.trustedCertificates = tls.certificateFile;  // this test's own authority
  // A second client is needed because the fixture's client_ was built without this certificate and
  // would refuse the server.
  WebClient client(options);
  auto fetch = [&](const std::string& url) {
    auto request = client.Get(url);
    EXPECT_TRUE(PollUntil(client, [&] { return request->done(); })) << url;
    return request;
  };

  // These redirects give a path without a scheme, so they stay on https and both are followed.
  EXPECT_EQ(fetch(secure.Url("/redirect/2"))->text(), "arrived");
  auto toPlain = fetch(secure.Url("/redirect-to?to=") + server_.Url("/text"));
  EXPECT_EQ(toPlain->error(), "a secure address redirected to one that is not secure");
  EXPECT_EQ(toPlain->text(), "");
  // A plain request may still go on to a secure address.
  auto toSecure = fetch(server_.Url("/redirect-to?to=") + secure.Url("/text"));
  EXPECT_EQ(toSecure->error(), "");
  EXPECT_EQ(toSecure->text(), "hello, world");
}

class RunningRequestTest : public WebClientTest {
 protected:
  // A request the server holds, once it has reached the server.
  std::shared_ptr<WebRequest> StartSlow() {
    auto request = client_.Get(server_.Url("/slow"));
    const int before = server_.slowStarted();
    // Waiting for the count to rise proves that the server's handler holds the request. Without
    // it, a test could cancel one that had not yet connected.
    EXPECT_TRUE(PollUntil(client_, [&] { return server_.slowStarted() > before; }));
    EXPECT_FALSE(request->done());
    EXPECT_EQ(client_.inFlight(), 1u);
    return request;
  }
};

TEST_F(RunningRequestTest, CancelFinishesTheRequestAtOnce) {
  auto request = StartSlow();
  request->Cancel();
  EXPECT_TRUE(request->done());
  EXPECT_EQ(request->error(), "cancelled");
  EXPECT_EQ(client_.inFlight(), 0u);

  server_.Release();
  // Gives the released answer a chance to come in through the client, where it must find no
  // request to change.
  for (int i = 0; i < 20; ++i) client_.Poll();
  EXPECT_EQ(request->error(), "cancelled");  // final: the late answer does not change it
  EXPECT_EQ(request->text(), "");
  request->Cancel();
  EXPECT_EQ(request->error(), "cancelled");
}

TEST_F(RunningRequestTest, DroppingTheLastOwnerCancelsTheRequest) {
  std::shared_ptr<WebRequest> request = StartSlow();
  // The test held the last reference, so the client itself must not keep the request alive.
  request.reset();
  EXPECT_EQ(client_.inFlight(), 0u);
  server_.Release();
  for (int i = 0; i < 20; ++i) client_.Poll();
  // A later request still works, so dropping a running one leaves the client usable.
  EXPECT_EQ(Fetch("/text")->error(), "");
}

TEST_F(RunningRequestTest, ARequestOutlivingItsClientIsCancelled) {
  // A client of its own, so that it can be destroyed while the server and the request live on.
  auto client = std::make_unique<WebClient>();
  auto request = client->Get(server_.Url("/slow"));
  ASSERT_TRUE(PollUntil(*client, [&] { return server_.slowStarted() > 0; }));
  client.reset();
  EXPECT_TRUE(request->done());
  EXPECT_EQ(request->error(), "cancelled");
  // Cancelling again must do nothing, since the request can no longer refer to its client.
  request->Cancel();
  request.reset();  // nothing left to release, and no client to reach
}

TEST_F(RunningRequestTest, RequestsRunSideBySideWithoutWaitingForEachOther) {
  auto slow = StartSlow();
  std::vector<std::shared_ptr<WebRequest>> quick;
  for (int i = 0; i < 6; ++i) quick.push_back(client_.Get(server_.Url("/echo?v=" + std::to_string(i))));
  // One held request and six quick ones.
  EXPECT_EQ(client_.inFlight(), 7u);

  // The held request would block the others if Poll waited on any transfer.
  ASSERT_TRUE(PollUntil(client_, [&] {
    for (const auto& r : quick) {
      if (!r->done()) return false;
    }
    return true;
  }));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(quick[i]->error(), "");
    // Each answer carries its own number, so a body given to the wrong request would show.
    EXPECT_EQ(quick[i]->text(), std::to_string(i));
  }
  // Still held by the server, which proves that the six finished while it was running.
  EXPECT_FALSE(slow->done());

  server_.Release();
  ASSERT_TRUE(PollUntil(client_, [&] { return slow->done(); }));
  EXPECT_EQ(slow->error(), "");
  // The held request then completes normally: the traffic beside it neither cancelled nor failed
  // it.
  EXPECT_EQ(slow->text(), "late");
  EXPECT_EQ(client_.inFlight(), 0u);
}

}  // namespace
