#pragma once
// A small HTTP server on a free loopback port, running in its own thread for the length of a test.
//   /text, /binary            fixed bodies
//   /status/N                 answers status N with a short body
//   /size/N, /chunked/N       N bytes, with a declared length / sent in chunks without one
//   /redirect/N               N redirects, then "arrived"
//   /redirect-to?to=URL       one redirect to URL
//   /echo?v=TEXT              answers TEXT
//   /slow                     holds the answer until Release() (or ten seconds)
// With a certificate and key it speaks https instead.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class TestServer {
 public:
  struct Tls {
    std::string certificateFile, keyFile;
  };

  TestServer() : TestServer(std::make_unique<httplib::Server>(), "http") {}
  explicit TestServer(const Tls& tls)
      : TestServer(std::make_unique<httplib::SSLServer>(tls.certificateFile.c_str(), tls.keyFile.c_str()), "https") {}

 private:
  TestServer(std::unique_ptr<httplib::Server> server, std::string scheme)
      : serverPtr_(std::move(server)), server_(*serverPtr_), scheme_(std::move(scheme)) {
    server_.set_keep_alive_timeout(1);
    server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello, world", "text/plain");
    });
    server_.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(BinaryBody(), "application/octet-stream");
    });
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("status body", "text/plain");
    });
    server_.Get(R"(/size/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
    });
    server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const std::size_t total = std::stoul(req.matches[1]);
      res.set_chunked_content_provider("application/octet-stream",
                                       [total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                                         if (sent == total) {
                                           sink.done();
                                           return true;
                                         }
                                         const std::string chunk(std::min<std::size_t>(1024, total - sent), 'c');
                                         sent += chunk.size();
                                         return sink.write(chunk.data(), chunk.size());
                                       });
    });
    server_.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const int left = std::stoi(req.matches[1]);
      if (left == 0) {
        res.set_content("arrived", "text/plain");
      } else {
        res.set_redirect("/redirect/" + std::to_string(left - 1));
      }
    });
    server_.Get("/redirect-to", [](const httplib::Request& req, httplib::Response& res) {
      res.set_redirect(req.get_param_value("to"));
    });
    server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("v"), "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      ++slowStarted_;
      changed_.notify_all();
      changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
      res.set_content("late", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");  // listening from here on; the thread only accepts
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the thread runs its loop would be lost, and the join would wait for ever.
    while (port_ > 0 && !server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 public:
  ~TestServer() {
    Release();
    server_.stop();
    thread_.join();
  }

  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  bool ok() const { return server_.is_valid() && port_ > 0; }
  std::string Url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
  }

  // How many /slow requests have reached the handler.
  int slowStarted() {
    std::lock_guard lock(mutex_);
    return slowStarted_;
  }
  // Lets every held /slow request answer.
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

  static std::string BinaryBody() {
    std::string bytes;
    for (int i = 0; i < 4 * 256; ++i) bytes.push_back(static_cast<char>(i % 256));
    return bytes;
  }

 private:
  std::unique_ptr<httplib::Server> serverPtr_;
  httplib::Server& server_;
  std::string scheme_;
  int port_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int slowStarted_ = 0;
  bool released_ = false;
};
