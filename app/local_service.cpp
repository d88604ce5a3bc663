/*
 * Starts a web service for the length of a game when the configured address is on this machine and
 * silent. StartIfNeeded first parses the address, then probes it, and only then launches the
 * program and reads its output until it reports that it is listening. The returned object owns the
 * child process, and destroying it stops the service.
 */
#include "app/local_service.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "platform/net/web_client.h"

namespace app {

std::optional<LoopbackAddress> ParseLoopbackAddress(const std::string& url) {
  const std::string scheme = "http://";
  if (url.rfind(scheme, 0) != 0) return std::nullopt;
  std::string rest = url.substr(scheme.size());
  while (!rest.empty() && rest.back() == '/') rest.pop_back();
  // Trailing slashes are already gone, so a slash still here means a path, which is refused.
  if (rest.find('/') != std::string::npos) return std::nullopt;
  LoopbackAddress a;
  std::string port;
  if (rest.rfind("[::1]", 0) == 0) {
    a.host = "::1";
    rest = rest.substr(5);
    if (!rest.empty() && rest[0] != ':') return std::nullopt;
    port = rest.empty() ? "" : rest.substr(1);
  } else {
    auto colon = rest.find(':');
    a.host = rest.substr(0, colon);
    port = colon == std::string::npos ? "" : rest.substr(colon + 1);
    if (a.host != "127.0.0.1" && a.host != "localhost") return std::nullopt;
  }
  if (!port.empty()) {
    // Five digits at most keep stoi from overflowing; 99999 passes here and fails the range check
    // below.
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    a.port = std::stoi(port);
    if (a.port < 1 || a.port > 65535) return std::nullopt;
  }
  return a;
}

bool SomethingAnswers(const std::string& url) {
  net::WebClientOptions options;
  options.connectTimeout = std::chrono::milliseconds(500);
  options.totalTimeout = std::chrono::milliseconds(1500);
  net::WebClient web(options);
  auto request = web.Get(url + "/health");
  // The request advances only through Poll. The loop has no limit of its own and relies on the
  // timeouts above to bring the request to its end.
  while (!request->done()) {
    web.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // An error status such as 404 counts as an answer too: the port is taken, so no second service
  // should be started on it.
  return request->status() > 0;
}

std::unique_ptr<LocalService> LocalService::StartIfNeeded(const std::string& program, const std::string& url,
                                                          const std::filesystem::path& dataRoot, std::ostream& log) {
  auto address = ParseLoopbackAddress(url);
  if (!address) return nullptr;  // someone else's service: the game uses it as it is
  if (SomethingAnswers(url)) return nullptr;
  const auto folder = dataRoot / "server";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Parsing took the brackets off the IPv6 host. They go back on here, so that port 9000 gives
  // "[::1]:9000" and not a run of colons.
  std::string host = address->host == "::1" ? "[::1]" : address->host;
  std::vector<std::string> argv = {program,        "--listen",     host + ":" + std::to_string(address->port),
                                   "--data-dir",   folder.string(), "--public-url",
                                   url,            "--access-log", (folder / "access.log").string(),
                                   "--stop-with-parent"};
  const std::string errors = (folder / "server.log").string();
  std::string why;
  auto child = eng::ChildProcess::Start(argv, {true, errors, {}}, &why);
  if (!child) {
    log << "could not start the local web service: " << why << "\n";
    return nullptr;
  }
  // The 20 seconds apply to each line read, not to the whole start. Lines before the awaited one
  // are dropped.
  while (auto line = child->ReadLine(std::chrono::seconds(20)))
    if (line->find("listening on") != std::string::npos) {
      log << "started the local web service at " << url << " (data in " << folder.string() << ")\n";
      return std::unique_ptr<LocalService>(new LocalService(std::move(child)));
    }
  log << "the local web service did not start; see " << errors << "\n";
  return nullptr;
}

LocalService::~LocalService() { child_->Stop(); }

}  // namespace app
