#pragma once
// The real tesselane-server, started for a test on a free loopback port with a data folder of its own, and
// stopped (SIGTERM) when the object goes.
#include <memory>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/system/child_process.h"
#include "tests/platform/store/temp_folder.h"

class ServerUnderTest {
 public:
  // Extra arguments after the test's own (--listen 127.0.0.1:0, --data-dir, --access-log); fails the test
  // (returning null) when the server does not come up.
  static std::unique_ptr<ServerUnderTest> Start(const std::vector<std::string>& args = {},
                                                const std::string& dataDir = {});
  // Start in two halves, for servers that must start side by side: the process, then its start line.
  static std::unique_ptr<ServerUnderTest> Launch(const std::vector<std::string>& args = {},
                                                 const std::string& dataDir = {});
  bool WaitReady();
  ~ServerUnderTest();

  const std::string& url() const { return url_; }
  int port() const { return port_; }
  const std::string& dataDir() const { return dataDir_; }

  // A GET on a fresh connection; the result's status is 0 when no answer came.
  struct Answer {
    int status = 0;
    std::string body;
    std::string contentType;
    nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
  };
  Answer Get(const std::string& pathAndQuery, const httplib::Headers& headers = {}) const;
  // SIGTERM and the exit status.
  int Stop();
  // What the server wrote on standard error (its access log goes there too).
  std::string ErrorOutput() const;

 private:
  std::unique_ptr<TempFolder> ownDir_;
  std::string dataDir_, url_, errorFile_;
  int port_ = 0;
  std::unique_ptr<eng::ChildProcess> child_;
};

// Runs the server program once with these arguments (a command such as "answer"); its exit status, and its
// standard output in *out.
int RunServerCommand(const std::vector<std::string>& args, std::string* out = nullptr);

// The same with `input` written to its standard input (then closed), as a person or a script would type it.
int RunServerCommandWithInput(const std::vector<std::string>& args, const std::string& input, std::string* out = nullptr);

// A self-signed certificate for 127.0.0.1 (cert.pem, key.pem) made in `dir`; false when openssl fails.
bool MakeLoopbackCertificate(const std::string& dir, std::string* cert, std::string* key);

// A loopback port nothing listens on right now.
int FreePort();

// The query value the game would send: URL-escaped as the game escapes it.
std::string Escaped(const std::string& text);
