#include "server_under_test.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "platform/doc/url.h"

using namespace std::chrono_literals;

std::unique_ptr<ServerUnderTest> ServerUnderTest::Start(const std::vector<std::string>& args,
                                                        const std::string& dataDir) {
  auto s = Launch(args, dataDir);
  return s && s->WaitReady() ? std::move(s) : nullptr;
}

std::unique_ptr<ServerUnderTest> ServerUnderTest::Launch(const std::vector<std::string>& args,
                                                         const std::string& dataDir) {
  auto s = std::unique_ptr<ServerUnderTest>(new ServerUnderTest);
  if (dataDir.empty()) {
    s->ownDir_ = std::make_unique<TempFolder>();
    s->dataDir_ = s->ownDir_->path().string();
  } else {
    s->dataDir_ = dataDir;
  }
  static int n = 0;
  s->errorFile_ = s->dataDir_ + "/server-" + std::to_string(++n) + ".err";
  // A test that dies leaves no server behind.
  std::vector<std::string> argv = {TESSELANE_SERVER, "--listen", "127.0.0.1:0", "--data-dir", s->dataDir_,
                                   "--stop-with-parent"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::string error;
  s->child_ = eng::ChildProcess::Start(argv, {true, s->errorFile_, {}}, &error);
  if (!s->child_) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  return s;
}

bool ServerUnderTest::WaitReady() {
  // "tesselane-server: listening on http://127.0.0.1:PORT (...)"
  static const std::regex listening(R"(listening on (https?://127\.0\.0\.1:(\d+)))");
  while (auto line = child_->ReadLine(30s)) {
    std::smatch m;
    if (std::regex_search(*line, m, listening)) {
      url_ = m[1];
      port_ = std::stoi(m[2]);
      return true;
    }
  }
  ADD_FAILURE() << "the server did not start: " << ErrorOutput();
  return false;
}

ServerUnderTest::~ServerUnderTest() {
  if (child_) child_->Stop();
}

ServerUnderTest::Answer ServerUnderTest::Get(const std::string& pathAndQuery, const httplib::Headers& headers) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(20, 0);
  client.set_url_encode(false);  // the path is sent exactly as the game would send it
  Answer a;
  if (auto r = client.Get(pathAndQuery.c_str(), headers)) {
    a.status = r->status;
    a.body = r->body;
    a.contentType = r->get_header_value("Content-Type");
  }
  return a;
}

int ServerUnderTest::Stop() { return child_ ? child_->Stop(10s) : -1; }

std::string ServerUnderTest::ErrorOutput() const {
  std::ifstream in(errorFile_);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int RunServerCommand(const std::vector<std::string>& args, std::string* out) {
  std::vector<std::string> argv = {TESSELANE_SERVER};
  argv.insert(argv.end(), args.begin(), args.end());
  std::string error;
  auto child = eng::ChildProcess::Start(argv, {true, {}, {}}, &error);
  if (!child) {
    ADD_FAILURE() << error;
    return -1;
  }
  std::string text;
  while (auto line = child->ReadLine(20s)) text += *line + "\n";
  if (out) *out = text;
  return child->WaitFor(20s).value_or(-1);
}

std::string Escaped(const std::string& text) { return doc::UrlEscape(text); }

int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  close(fd);
  return port;
}
