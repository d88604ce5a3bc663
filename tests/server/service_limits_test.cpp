// What keeps one client from wearing the service down: per-address limits, time limits, and HTTPS.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server_boards.h"
#include "server_under_test.h"

namespace {

const std::string kDevice = "k3v9x0q2mz_1712345678.123456";

TEST(ServiceLimitsTest, SavesAndMessagesAreLimitedPerAddressAndARefusalChangesNothing) {
  auto s = ServerUnderTest::Start({"--seed", "none", "--saves-per-hour", "2", "--messages-per-hour", "2"});
  ASSERT_TRUE(s);
  // Refused boards use nothing up.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s->Get(SavePath(GameText(RowBoard(3)))).status, 400);
  EXPECT_EQ(s->Get(SavePath(GameText(RowBoard(2)))).status, 200);
  EXPECT_EQ(s->Get(SavePath(GameText(RowBoard(4)))).status, 200);
  auto over = s->Get(SavePath(GameText(RowBoard(6))));
  EXPECT_EQ(over.status, 429);
  EXPECT_FALSE(over.json().contains("id"));
  EXPECT_TRUE(over.json().contains("error"));
  EXPECT_EQ(ListedIds(*s, "latest").size(), 2u);

  const std::string send = "/msg/sendmessage.php?device_id=" + kDevice + "&msg=";
  EXPECT_EQ(s->Get(send + "one").status, 200);
  EXPECT_EQ(s->Get(send + "two").status, 200);
  EXPECT_EQ(s->Get(send + "three").status, 429);
  std::string out;
  ASSERT_EQ(RunServerCommand({"thread", "--data-dir", s->dataDir(), "--device", kDevice}, &out), 0);
  EXPECT_EQ(SplitLines(out).size(), 2u);
  // Reading is never limited.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(s->Get("/mahjong/getcommunityboards.php?cat=latest").status, 200);
}

TEST(ServiceLimitsTest, BehindANamedProxyEachClientHasItsOwnBucket) {
  auto s = ServerUnderTest::Start({"--seed", "none", "--saves-per-hour", "1", "--trusted-proxy", "127.0.0.1"});
  ASSERT_TRUE(s);
  const std::string save = SavePath(GameText(RowBoard(2)));
  EXPECT_EQ(s->Get(save, {{"X-Forwarded-For", "198.51.100.1"}}).status, 200);
  EXPECT_EQ(s->Get(save, {{"X-Forwarded-For", "198.51.100.1"}}).status, 429);
  EXPECT_EQ(s->Get(save, {{"X-Forwarded-For", "198.51.100.2"}}).status, 200);

  // Without that option the header is the client's own word and is ignored.
  auto direct = ServerUnderTest::Start({"--seed", "none", "--saves-per-hour", "1"});
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->Get(save, {{"X-Forwarded-For", "198.51.100.1"}}).status, 200);
  EXPECT_EQ(direct->Get(save, {{"X-Forwarded-For", "198.51.100.2"}}).status, 429);
}

// A client that starts a request and never finishes it is let go after the time limit.
TEST(ServiceLimitsTest, AnUnfinishedRequestIsDroppedAfterTheTimeout) {
  auto s = ServerUnderTest::Start({"--seed", "none", "--timeout", "1"});
  ASSERT_TRUE(s);
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(s->port()));
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  const char partial[] = "GET /health HTTP/1.1\r\nHost: x\r\n";
  ASSERT_GT(send(fd, partial, sizeof partial - 1, 0), 0);
  pollfd p{fd, POLLIN, 0};
  ASSERT_EQ(poll(&p, 1, 15000), 1) << "the connection was kept open";
  char buf[512];
  ssize_t n = recv(fd, buf, sizeof buf, 0);
  EXPECT_GE(n, 0);  // closed, or an error answer and then closed
  close(fd);
  EXPECT_EQ(s->Get("/health").status, 200);
}

TEST(ServiceLimitsTest, SpeaksHttpsWithACertificateAndWritesHttpsAddresses) {
  TempFolder dir;
  std::string cert, key;
  ASSERT_TRUE(MakeLoopbackCertificate(dir.path().string(), &cert, &key));
  auto s = ServerUnderTest::Start({"--seed", "none", "--cert", cert, "--key", key});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->url().rfind("https://", 0), 0u) << s->url();
  httplib::SSLClient client("127.0.0.1", s->port());
  client.set_ca_cert_path(cert.c_str());
  client.enable_server_certificate_verification(true);
  client.set_url_encode(false);
  auto saved = client.Get(SavePath(GameText(RowBoard(2))).c_str());
  ASSERT_TRUE(saved) << httplib::to_string(saved.error());
  ASSERT_EQ(saved->status, 200);
  EXPECT_EQ(nlohmann::json::parse(saved->body)["url"].get<std::string>().rfind(s->url() + "/", 0), 0u);
  // Plain HTTP on the same port gets no answer.
  EXPECT_EQ(s->Get("/health").status, 0);
}

}  // namespace
