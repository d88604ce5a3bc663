#include "server_under_test.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

int RunServerCommandWithInput(const std::vector<std::string>& args, const std::string& input, std::string* out) {
  std::vector<std::string> argv = {TESSELANE_SERVER};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  int in[2], outPipe[2];
  if (pipe(in) != 0 || pipe(outPipe) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  for (int fd : {in[0], in[1], outPipe[0], outPipe[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(outPipe[1]);
  if (rc != 0) {
    close(in[1]);
    close(outPipe[0]);
    ADD_FAILURE() << "cannot start " << cargv[0];
    return -1;
  }
  // A command that ends before reading its input must not end the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  // The inputs here are a line or two: far below a pipe's buffer, so writing all before reading cannot stall.
  if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) ADD_FAILURE() << "short write";
  close(in[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(outPipe[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(outPipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (out) *out = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool MakeLoopbackCertificate(const std::string& dir, std::string* cert, std::string* key) {
  *cert = dir + "/cert.pem";
  *key = dir + "/key.pem";
  std::string error;
  auto openssl = eng::ChildProcess::Start({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                           "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                           "-keyout", *key, "-out", *cert},
                                          {false, dir + "/openssl.log", {}}, &error);
  if (!openssl) ADD_FAILURE() << error;
  return openssl && openssl->WaitFor(std::chrono::seconds(30)) == 0;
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
