/*
 * Answers the game's HTTP requests and serves a few fixed pages. Handle picks a handler or page by
 * path; a handler checks its parameters, takes a rate-limit token where one is needed, calls the
 * storage and fills in the response. Refusals are JSON objects with an "error" text, and
 * exceptions from handlers become 503 or 500 answers in Handle. The handlers share the storage,
 * the painter and the configuration, plus a picture address prepared ahead for the board list.
 */
#include "server/game_api.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "server/board_check.h"
#include "server/client_address.h"
#include "server/pages.h"
#include "server/query_string.h"
#include "server/support_rules.h"

namespace server {

namespace {

using json = nlohmann::ordered_json;

constexpr const char* kJson = "application/json; charset=utf-8";
// Used both to build picture addresses and to recognise them, so the two sides stay in step.
constexpr std::string_view kPicturePrefix = "/mahjong/thumbnail/";

void Reply(httplib::Response& res, int status, const json& body) {
  res.status = status;
  // These answers depend on what is stored at the moment, so a cache must not repeat an old one.
  res.set_header("Cache-Control", "no-store");
  res.set_content(body.dump(), kJson);
}

// Returns nothing, so a handler can refuse and leave in one statement: return Refuse(...).
void Refuse(httplib::Response& res, int status, const std::string& why) { Reply(res, status, json{{"error", why}}); }

// Reads the raw request target, with its query string still attached, and not the parameters
// httplib has parsed.
std::optional<std::string> Param(const httplib::Request& req, const char* key) { return QueryValue(req.target, key); }

// A board id as the game sends it: decimal digits, no sign, within 18 digits.
std::optional<std::int64_t> ParseId(std::string_view text) {
  auto v = DecimalNumber(text);
  // Zero is refused along with text that is no number, so handlers only see ids from 1 up.
  if (!v || *v <= 0) return std::nullopt;
  return v;
}

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Seconds with their fraction, for the rate limiter; stored times use the whole seconds of Now.
double NowPrecise() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

GameApi::GameApi(Storage& storage, const ThumbnailPainter& painter, GameApiConfig config)
    : storage_(storage), painter_(painter), config_(std::move(config)) {
  routes_ = {
      {"/mahjong/save_mahjong.php", &GameApi::SaveBoard},
      {"/mahjong/getcommunityboards.php", &GameApi::ListBoards},
      {"/mahjong/downloadmahjong.php", &GameApi::DownloadBoard},
      {"/msg/sendmessage.php", &GameApi::SendMessage},
      {"/msg/getanswer.php", &GameApi::FetchAnswer},
      {"/health", &GameApi::Health},
  };
  // Only the addresses of the page texts are kept, so those strings must outlive this object.
  pages_ = {
      {"/", &FrontPage()},
      {"/privacy.php", &PrivacyPage()},
      {"/eula.php", &TermsPage()},
      {"/share_mahjong.php", &SharePage()},
  };
  // Goes through the setter even for the first value, because that trims the address and prepares
  // pictureUrlJson_.
  setPublicUrl(config_.publicUrl);
}

// Trailing slashes are dropped because the picture prefix starts with one.
void GameApi::setPublicUrl(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  config_.publicUrl = std::move(url);
  // Dumping as JSON escapes the address; cutting off the two quotes leaves text that ListBoards
  // can paste inside a string of its own.
  std::string quoted = json(config_.publicUrl + std::string(kPicturePrefix)).dump();
  pictureUrlJson_ = quoted.substr(1, quoted.size() - 2);
}

// Returns false, with the response untouched, when the path is not one of ours, so the caller can
// try something else. Exact paths are looked up first, then the picture prefix. True means the
// response is filled in, be it with a result or a refusal.
bool GameApi::Handle(const httplib::Request& req, httplib::Response& res) {
  Handler handler = nullptr;
  const std::string* page = nullptr;
  if (auto it = routes_.find(req.path); it != routes_.end()) handler = it->second;
  else if (auto p = pages_.find(req.path); p != pages_.end()) page = p->second;
  else if (req.path.rfind(kPicturePrefix, 0) == 0) handler = &GameApi::BoardPicture;
  else return false;

  // Checked after the path, so another method on an unknown path still returns false and does not
  // get a 405.
  if (req.method != "GET" && req.method != "HEAD") {
    res.set_header("Allow", "GET, HEAD");
    Refuse(res, 405, "Only GET requests are answered here.");
    return true;
  }
  if (page) {
    res.status = 200;
    res.set_content(*page, "text/html; charset=utf-8");
    return true;
  }
  // A storage failure is caught ahead of the general case so that it answers 503, which invites
  // another try, and not 500. The details go to standard error; the client gets a fixed sentence.
  try {
    (this->*handler)(req, res);
  } catch (const StorageError& e) {
    std::cerr << "tesselane-server: storage: " << e.what() << std::endl;
    Refuse(res, 503, "The service cannot reach its storage right now. Please try again later.");
  } catch (const std::exception& e) {
    std::cerr << "tesselane-server: " << req.path << ": " << e.what() << std::endl;
    Refuse(res, 500, "The service failed on this request.");
  }
  return true;
}

std::string GameApi::PictureUrl(std::int64_t id) const {
  return config_.publicUrl + std::string(kPicturePrefix) + std::to_string(id) + ".png";
}

// On false the 429 answer is already written, so the caller must return without touching the
// response. Tokens are counted per client address and action, so saving boards does not use up the
// allowance for messages.
bool GameApi::TakeToken(const httplib::Request& req, const char* action, const RateLimit& limit,
                        httplib::Response& res) {
  if (storage_.TakeToken(ClientAddress(req, config_.trustedProxies), action, limit, NowPrecise())) return true;
  // The window divided by the burst is the time per token; the fraction is cut and one second
  // added, so the wait is never rounded down. A 60-second window with a burst of 7 gives 8.57,
  // hence 9. The max keeps a burst of zero from dividing by zero.
  res.set_header("Retry-After", std::to_string(static_cast<long>(limit.windowSeconds / std::max(1, limit.burst)) + 1));
  Refuse(res, 429, "Too many requests from this address. Please try again later.");
  return false;
}

void GameApi::SaveBoard(const httplib::Request& req, httplib::Response& res) {
  auto text = Param(req, "json");
  if (!text) return Refuse(res, 400, "The board is missing: send it as the \"json\" parameter.");
  std::string why;
  auto board = CheckCommunityBoard(*text, &why);
  if (!board) return Refuse(res, 400, why);
  // Taken only after the board has passed, so a refused board costs the player no token, and
  // before the drawing and saving, which are the costly part.
  if (!TakeToken(req, "save", config_.saves, res)) return;
  NewBoard stored;
  // The document rebuilt by the check is stored, not the uploaded text, so DownloadBoard can later
  // paste it into an answer.
  stored.document = board->document;
  stored.tiles = board->layout.total;
  stored.thumbnailPng = painter_.DrawPng(board->layout);
  stored.createdAt = Now();
  std::int64_t id = storage_.SaveBoard(stored);
  Reply(res, 200, json{{"response", "ok"}, {"id", id}, {"url", PictureUrl(id)}});
}

void GameApi::ListBoards(const httplib::Request& req, httplib::Response& res) {
  auto category = Param(req, "cat");
  if (!category) return Refuse(res, 400, "The category is missing: \"cat\" is most_popular or latest.");
  BoardOrder order;
  if (*category == "most_popular") order = BoardOrder::MostPlayed;
  else if (*category == "latest") order = BoardOrder::Newest;
  else return Refuse(res, 400, "There is no such category: \"cat\" is most_popular or latest.");

  // The busiest request: written directly rather than through a document tree.
  std::string body = "{\"response\":\"ok\",\"data\":[";
  // Puts the comma before each entry but the first; with no boards the answer still holds an empty
  // "data" array.
  bool first = true;
  for (const BoardSummary& b : storage_.ListBoards(order, kListLength)) {
    const std::string id = std::to_string(b.id);
    body += first ? "{\"id\":" : ",{\"id\":";
    body += id;
    body += ",\"thumbnail\":\"";
    // Already escaped, and the digits and ".png" that follow need no escaping.
    body += pictureUrlJson_;
    body += id;
    body += ".png\",\"played\":";
    body += std::to_string(b.played);
    body += '}';
    first = false;
  }
  body += "]}";
  res.status = 200;
  res.set_header("Cache-Control", "no-store");
  res.set_content(std::move(body), kJson);
}

void GameApi::DownloadBoard(const httplib::Request& req, httplib::Response& res) {
  auto text = Param(req, "id");
  if (!text) return Refuse(res, 400, "The board id is missing.");
  auto id = ParseId(*text);
  if (!id) return Refuse(res, 400, "The board id is not a number.");
  auto document = storage_.PlayBoard(*id);
  if (!document) return Refuse(res, 404, "There is no board " + std::to_string(*id) + ".");
  // The stored document is JSON text the service wrote itself; it goes into the answer as it is.
  res.status = 200;
  res.set_header("Cache-Control", "no-store");
  res.set_content("{\"response\":\"ok\",\"id\":" + std::to_string(*id) + ",\"board\":" + *document + "}", kJson);
}

void GameApi::BoardPicture(const httplib::Request& req, httplib::Response& res) {
  // Handle sends only paths with this prefix here, so the cut stays within the string.
  std::string_view name = std::string_view(req.path).substr(kPicturePrefix.size());
  std::optional<std::int64_t> id;
  // Longer than 4 means something stands before ".png": "12.png" gives 12, while ".png" and
  // "12.jpg" end in the 404 below.
  if (name.size() > 4 && name.substr(name.size() - 4) == ".png") id = ParseId(name.substr(0, name.size() - 4));
  if (!id) return Refuse(res, 404, "There is no such picture.");
  auto png = storage_.Thumbnail(*id);
  if (!png) return Refuse(res, 404, "There is no board " + std::to_string(*id) + ".");
  res.status = 200;
  // A board never changes once saved, so neither does its picture.
  res.set_header("Cache-Control", "public, max-age=31536000, immutable");
  res.set_content(std::move(*png), "image/png");
}

void GameApi::SendMessage(const httplib::Request& req, httplib::Response& res) {
  auto device = Param(req, "device_id");
  if (!device || !IsDeviceId(*device)) return Refuse(res, 400, "The device identifier is missing or malformed.");
  auto text = Param(req, "msg");
  if (!text) return Refuse(res, 400, "The message is missing.");
  if (std::string why = CheckMessage(*text); !why.empty()) return Refuse(res, 400, why);
  // As with boards, a message that fails its checks costs no token.
  if (!TakeToken(req, "message", config_.messages, res)) return;
  storage_.AddMessage(*device, *text, Now());
  Reply(res, 200, json{{"response", "ok"}});
}

void GameApi::FetchAnswer(const httplib::Request& req, httplib::Response& res) {
  auto device = Param(req, "device_id");
  if (!device || !IsDeviceId(*device)) return Refuse(res, 400, "The device identifier is missing or malformed.");
  auto answer = storage_.DeliverNextAnswer(*device, Now());
  // Nothing waiting is still a success: the game gets "ok" without the answer's keys.
  if (!answer) return Reply(res, 200, json{{"response", "ok"}});
  Reply(res, 200,
        json{{"response", "ok"},
             {"sender", answer->sender},
             {"msg", answer->text},
             {"coins", answer->coins},
             {"level", answer->level},
             {"no_ads", answer->noAds ? 1 : 0},
             {"rate", answer->rate ? 1 : 0}});
}

void GameApi::Health(const httplib::Request&, httplib::Response& res) {
  // A StorageError thrown here reaches Handle, so the health check then answers 503.
  storage_.Ping();
  Reply(res, 200, json{{"response", "ok"}, {"storage", storage_.backend()}});
}

}  // namespace server
