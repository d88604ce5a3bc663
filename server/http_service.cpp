/*
 * Wraps a cpp-httplib server, plain or TLS, around the game's requests. The constructor picks the
 * kind of server and installs the handlers; Bind must follow before BoundUrl or Run, since they
 * rely on the bound port and socket, and Run then blocks until Stop. A request goes first to
 * GameApi::Handle, and paths it declines go on to the routes added through http(). Error answers
 * left without a body get a JSON one here, and exceptions become a 500.
 */
#include "server/http_service.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace server {

namespace {

// Requests here are GETs; a body is never needed and a large one is refused unread.
constexpr size_t kMaxBodyBytes = 64 * 1024;

std::string JsonError(const std::string& why) { return nlohmann::json{{"error", why}}.dump(); }

std::string StatusText(int status) {
  switch (status) {
    case 400: return "The request is malformed.";
    case 404: return "There is nothing at this address.";
    case 405: return "This method is not answered here.";
    case 413: return "The request is too large.";
    case 414: return "The address is too long.";
    case 431: return "The request's headers are too large.";
    default: return status >= 500 ? "The service failed on this request." : "The request was refused.";
  }
}

}  // namespace

HttpService::HttpService(const HttpOptions& options, GameApi& api, AccessLog& log)
    : options_(options), api_(api), log_(log) {
  // One file alone still enters this branch, so a forgotten --key stops the start instead of
  // quietly serving plain HTTP.
  if (!options_.certFile.empty() || !options_.keyFile.empty()) {
    if (options_.certFile.empty() || options_.keyFile.empty())
      throw std::runtime_error("HTTPS needs both --cert and --key");
    auto tls = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
    // The SSLServer constructor does not throw on an unusable file; is_valid is where the failure
    // shows.
    if (!tls->is_valid())
      throw std::runtime_error("cannot use the certificate " + options_.certFile + " with the key " + options_.keyFile);
    server_ = std::move(tls);
    tls_ = true;
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  httplib::Server& s = *server_;
  const size_t threads = options_.threads < 1 ? 1 : static_cast<size_t>(options_.threads);
  // The count is captured by value because the server calls this factory later, when it starts
  // listening; it also takes ownership of the pool.
  s.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  s.set_read_timeout(options_.timeoutSeconds, 0);
  s.set_write_timeout(options_.timeoutSeconds, 0);
  s.set_keep_alive_timeout(options_.keepAliveSeconds);
  s.set_keep_alive_max_count(10000);
  s.set_payload_max_length(kMaxBodyBytes);
  s.set_tcp_nodelay(true);
  s.set_default_headers({{"X-Content-Type-Options", "nosniff"}});

  // The game's paths are looked up directly, before cpp-httplib's pattern routes (kept for pages added later).
  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    auto start = std::chrono::steady_clock::now();
    // Unhandled lets cpp-httplib go on to its own routes; such requests get no Server-Timing
    // header.
    if (!api_.Handle(req, res)) return httplib::Server::HandlerResponse::Unhandled;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    char timing[48];
    std::snprintf(timing, sizeof timing, "app;dur=%.3f", ms);
    res.set_header("Server-Timing", timing);
    return httplib::Server::HandlerResponse::Handled;
  });
  // Errors cpp-httplib finds itself (no such path, a request too long) get a JSON body too.
  s.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    // A body already there, such as an error text from GameApi, is left as it was written.
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    res.set_content(JsonError(StatusText(res.status)), "application/json; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
  }));
  s.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
    try {
      if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      // The path is cut to 200 bytes to keep the line short; anything not derived from
      // std::exception goes unlogged but still gets the 500.
      std::fprintf(stderr, "tesselane-server: %s: %s\n", req.path.substr(0, 200).c_str(), e.what());
    } catch (...) {
    }
    res.status = 500;
    res.set_content(JsonError(StatusText(500)), "application/json; charset=utf-8");
  });
  s.set_logger([this](const httplib::Request& req, const httplib::Response& res) { log_.Write(req, res); });
}

int HttpService::Bind() {
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(options_.host);
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + options_.host);
  } else {
    if (!server_->bind_to_port(options_.host, options_.port))
      throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port) +
                               " (in use, or not an address of this machine)");
    port_ = options_.port;
  }
  return port_;
}

std::string HttpService::BoundUrl() const {
  std::string host = options_.host.find(':') != std::string::npos ? "[" + options_.host + "]" : options_.host;
  if (host == "0.0.0.0" || host == "[::]") host = "127.0.0.1";
  return std::string(tls_ ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

bool HttpService::Run() { return server_->listen_after_bind(); }

void HttpService::Stop() { server_->stop(); }

}  // namespace server
