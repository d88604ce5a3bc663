#pragma once
// The staff console at /staff: staff members sign in, read the threads waiting for an answer and answer them,
// granting coins, a level, no ads or the rate button, and read the log of every grant.
//
// Its guards: accounts only from `tesselane-server add-staff` (Argon2id hashes); a session cookie that scripts
// cannot read and other sites cannot make the browser send; a token in every form, checked before anything
// changes; wrong passwords slow sign-in down per account and per address; every player text escaped; a
// Content-Security-Policy that allows no script at all; no password, token or message text ever logged.
#include <cstdint>
#include <optional>
#include <semaphore>
#include <string>
#include <vector>

#include <httplib.h>

#include "server/storage.h"

namespace server {

struct StaffConsoleConfig {
  SignInPolicy signIn;
  std::int64_t sessionSeconds = 8 * 3600;
  std::vector<std::string> trustedProxies;
  bool tls = false;  // the service itself speaks HTTPS
};

class StaffConsole {
 public:
  static constexpr int kListLength = 50;

  StaffConsole(Storage& storage, StaffConsoleConfig config);

  // Answers /staff and every path under it.
  void Register(httplib::Server& http);

  static constexpr const char* kSessionCookie = "tesselane_staff";
  static constexpr const char* kSignInCookie = "tesselane_staff_sign_in";

 private:
  struct Visit;

  void Handle(const httplib::Request& req, httplib::Response& res);
  void Route(Visit& v);

  void StyleSheet(Visit& v);
  void ShowSignIn(Visit& v);
  void SignIn(Visit& v);
  void SignOut(Visit& v);
  void ThreadList(Visit& v, ThreadFilter filter);
  void Thread(Visit& v);
  void Answer(Visit& v);
  void GrantLog(Visit& v);

  // The visitor's session, or nullopt (a GET is sent to the sign-in page, a POST refused).
  bool SignedIn(Visit& v);
  // The form's token is the session's: false (and the refusal written) when not.
  bool FormIsOurs(Visit& v);
  bool Secure(const httplib::Request& req) const;
  void SignInRefused(Visit& v, int status, const std::string& name, const std::string& problem);

  Storage& storage_;
  StaffConsoleConfig config_;
  // Argon2id takes tens of megabytes for a moment; a few at once keep a flood of sign-ins from taking the
  // machine's memory.
  std::counting_semaphore<8> hashing_{2};
};

}  // namespace server
