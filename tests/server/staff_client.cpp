/*
 * Keeps a browser's state between requests for the console tests. Get and Post send the stored
 * cookies and hand the result to Keep, which updates the cookies and the form token before the
 * caller sees the page. A form's token therefore has to be read after the page that shows it and
 * before the next request.
 */
#include "staff_client.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/doc/url.h"
#include "server_under_test.h"

StaffClient::StaffClient(const ServerUnderTest& server, const std::string& caCert) {
  if (caCert.empty()) {
    http_ = std::make_unique<httplib::ClientImpl>("127.0.0.1", server.port());
  } else {
    auto tls = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
    tls->set_ca_cert_path(caCert.c_str());
    tls->enable_server_certificate_verification(true);
    http_ = std::move(tls);
  }
  http_->set_read_timeout(20, 0);
  // Paths go out exactly as given, so callers escape the values in a query themselves.
  http_->set_url_encode(false);
}

std::string StaffClient::Page::Header(const std::string& name) const {
  auto it = headers.find(name);
  return it == headers.end() ? std::string() : it->second;
}

std::vector<std::string> StaffClient::Page::Headers(const std::string& name) const {
  std::vector<std::string> out;
  // Set-Cookie may occur several times in one answer; Header would give just one of them.
  for (auto [a, b] = headers.equal_range(name); a != b; ++a) out.push_back(a->second);
  return out;
}

httplib::Headers StaffClient::CookieHeaders() const {
  std::string value;
  for (const auto& [name, v] : cookies_) value += (value.empty() ? "" : "; ") + name + "=" + v;
  if (value.empty()) return {};
  return {{"Cookie", value}};
}

StaffClient::Page StaffClient::Keep(const httplib::Result& r) {
  Page p;
  // A request that got no answer yields status 0 and leaves the cookies and the token as they
  // were.
  if (!r) return p;
  p.status = r->status;
  p.body = r->body;
  p.headers = r->headers;
  for (const std::string& set : p.Headers("Set-Cookie")) {
    auto eq = set.find('='), semi = set.find(';');
    // For "a=b; Path=/", eq is 1 and semi 3, so the value is the one character at 2. Without a
    // semicolon the count is huge and substr stops at the end of the text.
    std::string name = set.substr(0, eq), value = set.substr(eq + 1, semi - eq - 1);
    // Max-Age=0 is how a server deletes a cookie; a lifetime such as Max-Age=28800 does not match.
    if (set.find("Max-Age=0") != std::string::npos) cookies_.erase(name);
    else cookies_[name] = value;
  }
  static const std::regex token(R"re(name="csrf" value="([^"]*)")re");
  std::smatch m;
  // A page without a token clears the old one, so a post that follows a redirect needs a fresh
  // page first.
  csrf_ = std::regex_search(p.body, m, token) ? m[1].str() : std::string();
  return p;
}

StaffClient::Page StaffClient::Get(const std::string& path) { return Keep(http_->Get(path.c_str(), CookieHeaders())); }

StaffClient::Page StaffClient::Post(const std::string& path, const Form& form, const std::string& contentType) {
  std::string body;
  for (const auto& [k, v] : form) {
    if (!body.empty()) body += '&';
    body += doc::UrlEscape(k);
    body += '=';
    body += doc::UrlEscape(v);
  }
  return Keep(http_->Post(path.c_str(), CookieHeaders(), body, contentType.c_str()));
}

StaffClient::Page StaffClient::SignIn(const std::string& name, const std::string& password) {
  // This request must come first: it brings both the cookie and the token that the post sends.
  Get("/staff/sign-in");
  return Post("/staff/sign-in", {{"csrf", csrf_}, {"name", name}, {"password", password}});
}

std::string StaffClient::Cookie(const std::string& name) const {
  auto it = cookies_.find(name);
  return it == cookies_.end() ? std::string() : it->second;
}

int AddStaff(const ServerUnderTest& server, const std::string& name, const std::string& password,
             const std::vector<std::string>& extra) {
  std::vector<std::string> args = {"add-staff", name, "--data-dir", server.dataDir()};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunServerCommandWithInput(args, password + "\n");
}
