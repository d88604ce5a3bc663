#pragma once
// A browser's part for the tests of the staff console: cookies kept from answer to request, forms posted as a
// browser posts them, and the form token read from the last page.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <httplib.h>

class ServerUnderTest;

class StaffClient {
 public:
  explicit StaffClient(const ServerUnderTest& server, const std::string& caCert = {});

  struct Page {
    int status = 0;
    std::string body;
    httplib::Headers headers;
    std::string Header(const std::string& name) const;
    std::vector<std::string> Headers(const std::string& name) const;
  };
  using Form = std::vector<std::pair<std::string, std::string>>;

  Page Get(const std::string& path);
  Page Post(const std::string& path, const Form& form,
            const std::string& contentType = "application/x-www-form-urlencoded");
  // Opens the sign-in page and signs in with it.
  Page SignIn(const std::string& name, const std::string& password);

  // The token of the forms on the last page shown (empty when it had none).
  const std::string& csrf() const { return csrf_; }
  std::string Cookie(const std::string& name) const;
  void SetCookie(const std::string& name, const std::string& value) { cookies_[name] = value; }

 private:
  Page Keep(const httplib::Result& r);
  httplib::Headers CookieHeaders() const;

  std::unique_ptr<httplib::ClientImpl> http_;
  std::map<std::string, std::string> cookies_;
  std::string csrf_;
};

// Makes a staff account on the server's database, the password typed on standard input; the exit status.
int AddStaff(const ServerUnderTest& server, const std::string& name, const std::string& password,
             const std::vector<std::string>& extra = {});
