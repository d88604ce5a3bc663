#pragma once
// A stand-in for the game's web service on a free loopback port, for the length of a test: it
// answers the board save request with what the test sets, serves one thumbnail picture, and
// records the boards it was sent.
//   /mahjong/save_mahjong.php?json=...   answers what SetSaveAnswer gave
//   /thumb.png                           answers what SetThumbnail gave (PNG bytes), once released
//                                        when HoldThumbnail asked to hold it
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class AnsweringServer {
 public:
  AnsweringServer() {
    server_.set_keep_alive_max_count(1);  // one request a connection: stopping never waits for an idle one
    server_.Get("/mahjong/save_mahjong.php", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      saved_.push_back(req.get_param_value("json"));
      res.status = saveStatus_;
      res.set_content(saveAnswer_, "application/json");
    });
    server_.Get("/thumb.png", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      ++thumbRequests_;
      // Held back while the test looks at the game between the two answers (never for ever).
      released_.wait_for(lock, std::chrono::seconds(5), [this] { return !holdThumbnail_; });
      res.status = thumbStatus_;
      res.set_content(thumbnail_, "image/png");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the thread runs its loop would be lost, and the join would wait for ever.
    while (port_ > 0 && !server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~AnsweringServer() {
    ReleaseThumbnail();
    server_.stop();
    thread_.join();
  }
  AnsweringServer(const AnsweringServer&) = delete;
  AnsweringServer& operator=(const AnsweringServer&) = delete;

  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<std::string> saved() {
    std::lock_guard lock(mutex_);
    return saved_;
  }
  int thumbRequests() {
    std::lock_guard lock(mutex_);
    return thumbRequests_;
  }

  void SetSaveAnswer(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    saveAnswer_ = std::move(body);
    saveStatus_ = status;
  }
  // The thumbnail is answered only once released.
  void HoldThumbnail() {
    std::lock_guard lock(mutex_);
    holdThumbnail_ = true;
  }
  void ReleaseThumbnail() {
    {
      std::lock_guard lock(mutex_);
      holdThumbnail_ = false;
    }
    released_.notify_all();
  }
  void SetThumbnail(std::string png, int status = 200) {
    std::lock_guard lock(mutex_);
    thumbnail_ = std::move(png);
    thumbStatus_ = status;
  }

 private:
  int saveStatus_ = 200, thumbStatus_ = 200;
  std::string saveAnswer_, thumbnail_;
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool holdThumbnail_ = false;
  std::vector<std::string> saved_;
  int thumbRequests_ = 0;
};
