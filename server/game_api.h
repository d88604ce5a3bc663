#pragma once
// The requests the game sends: board save, list and download, board pictures, message send and answer fetch,
// the privacy and terms pages, and the health check. Every one is a GET with its values in the query string and
// every answer the game reads is JSON. A refused request gets {"error": "..."} with a 4xx status and changes
// nothing; a storage failure gets 503. server/README.md documents each path.
#include <string>
#include <unordered_map>
#include <vector>

#include <httplib.h>

#include "server/storage.h"
#include "server/thumbnail.h"

namespace server {

struct GameApiConfig {
  std::string publicUrl;  // written into picture addresses; no trailing slash
  RateLimit saves{30, 3600};
  RateLimit messages{30, 3600};
  std::vector<std::string> trustedProxies;
};

class GameApi {
 public:
  static constexpr int kListLength = 50;

  GameApi(Storage& storage, const ThumbnailPainter& painter, GameApiConfig config);

  // Answers the request when its path is one of the service's own and returns true; false for any other path.
  bool Handle(const httplib::Request& req, httplib::Response& res);

  const GameApiConfig& config() const { return config_; }
  void setPublicUrl(std::string url);

 private:
  using Handler = void (GameApi::*)(const httplib::Request&, httplib::Response&);

  void SaveBoard(const httplib::Request& req, httplib::Response& res);
  void ListBoards(const httplib::Request& req, httplib::Response& res);
  void DownloadBoard(const httplib::Request& req, httplib::Response& res);
  void BoardPicture(const httplib::Request& req, httplib::Response& res);
  void SendMessage(const httplib::Request& req, httplib::Response& res);
  void FetchAnswer(const httplib::Request& req, httplib::Response& res);
  void Health(const httplib::Request& req, httplib::Response& res);

  std::string PictureUrl(std::int64_t id) const;
  bool TakeToken(const httplib::Request& req, const char* action, const RateLimit& limit, httplib::Response& res);

  Storage& storage_;
  const ThumbnailPainter& painter_;
  GameApiConfig config_;
  std::string pictureUrlJson_;  // the picture addresses' common start, escaped for a JSON string
  std::unordered_map<std::string, Handler> routes_;
  std::unordered_map<std::string, const std::string*> pages_;
};

}  // namespace server
