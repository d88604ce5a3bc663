/*
 * Requests under /staff are answered here: Handle sets the common headers and turns exceptions
 * into error pages, and Route picks a handler by path and method. A Visit carries the request, the
 * response and, once SignedIn has found it, the session. Handlers for signed-in staff call
 * SignedIn before they touch the session, and those that change something then call FormIsOurs;
 * when either returns false the response is already written and the handler just returns.
 * Sessions, sign-in attempts and threads live in Storage, so requests share little here beyond the
 * configuration and the hashing places.
 */
#include "server/staff_console.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <iostream>

#include "server/client_address.h"
#include "server/html_text.h"
#include "server/http_cookies.h"
#include "server/query_string.h"
#include "server/staff_commands.h"
#include "server/staff_pages.h"
#include "server/staff_secrets.h"
#include "server/support_rules.h"

namespace server {

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";
// No script may run, from anywhere; styles only from the console's own sheet; forms only post back here; no
// other site may frame the console.
constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; frame-ancestors 'none'; "
    "base-uri 'none'";
// The sign-in cookie gets this lifetime when its token is made; showing the form again with the
// same token does not extend it.
constexpr long kSignInFormSeconds = 3600;

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Sign-in pauses are reckoned in fractions of a second, so they use this clock and not the whole
// seconds of Now.
double NowPrecise() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// A token as RandomToken makes them; anything else in a cookie is not looked up.
bool LooksLikeToken(const std::string& t) {
  // Testing the length first turns down an oversized cookie without walking through it.
  if (t.size() != 43) return false;
  for (char c : t)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
      return false;
  return true;
}

// A count typed into the answer form: "" is 0; otherwise up to nine decimal digits.
std::optional<int> ParseCount(std::string_view text) {
  if (text.empty()) return 0;
  // Nine digits reach 999999999 at most, below the 2147483647 of a 32-bit int, so the cast cannot
  // overflow.
  auto v = DecimalNumber(text, 9);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

// A list's page or a form's message mark; anything else is 0 (from the start).
std::int64_t ParseMark(const std::optional<std::string>& text) { return DecimalNumber(text.value_or("")).value_or(0); }

// Browsers send a text area's line breaks as CR LF; the game's bubbles want LF alone.
std::string WithPlainLineBreaks(std::string text) {
  std::string out;
  out.reserve(text.size());
  // A CR is dropped when an LF follows, so "a\r\nb" becomes "a\nb", while a lone CR stays. The
  // bound on i + 1 keeps a CR at the very end from being compared with a character past the text.
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

// Holds one of the hashing places for as long as it lives.
class HashingPlace {
 public:
  // Waits up to ten seconds; after that the object exists without a place, so the caller must ask
  // held() before hashing.
  explicit HashingPlace(std::counting_semaphore<8>& s) : s_(s), held_(s.try_acquire_for(std::chrono::seconds(10))) {}
  ~HashingPlace() {
    // Releasing a place that was not obtained would raise the count and let more hashes run at
    // once than hashing_ allows.
    if (held_) s_.release();
  }
  // A copy would release the same place a second time.
  HashingPlace(const HashingPlace&) = delete;
  HashingPlace& operator=(const HashingPlace&) = delete;
  bool held() const { return held_; }

 private:
  std::counting_semaphore<8>& s_;
  bool held_;
};

}  // namespace

// The working state of one request. It lives on the stack of Handle and refers to the request and
// response there, so it must not be kept after Handle returns.
struct StaffConsole::Visit {
  const httplib::Request& req;
  httplib::Response& res;
  // Empty until SignedIn fills it; FormIsOurs dereferences it without asking again.
  std::optional<StaffSession> session;

  // A value of the posted form; forms come only as application/x-www-form-urlencoded.
  std::optional<std::string> Form(std::string_view key) const {
    // A prefix test, so that a trailing "; charset=UTF-8" is accepted. With another content type
    // each field reads as missing, the token included, and the form is refused.
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0) return std::nullopt;
    return FormValue(req.body, key);
  }
  // Makes a missing field and an empty one look alike; where the difference counts, as with the
  // check boxes, Form is asked directly.
  std::string FormText(std::string_view key) const { return Form(key).value_or(std::string()); }
  std::optional<std::string> Query(std::string_view key) const { return QueryValue(req.target, key); }

  void Page(int status, const std::string& html) {
    res.status = status;
    res.set_content(html, kHtml);
  }
  void Redirect(const std::string& location) {
    // 303 has the browser fetch the location with GET, so reloading the page after a post does not
    // send the form again.
    res.status = 303;
    res.set_header("Location", location);
    res.set_content("", kHtml);
  }
};

// The storage is kept by reference and has to outlive the console.
StaffConsole::StaffConsole(Storage& storage, StaffConsoleConfig config)
    : storage_(storage), config_(std::move(config)) {}

// The handlers capture this object, so it has to live as long as the server may call them. Methods
// that no route accepts are registered too, so that Route can answer them with 405.
void StaffConsole::Register(httplib::Server& http) {
  // Matches /staff, /staff/ and /staff/thread, but not /staffing.
  const char* pattern = R"(/staff(/.*)?)";
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
  http.Get(pattern, handler);
  http.Post(pattern, handler);
  http.Put(pattern, handler);
  http.Patch(pattern, handler);
  http.Delete(pattern, handler);
  http.Options(pattern, handler);
}

bool StaffConsole::Secure(const httplib::Request& req) const {
  return config_.tls || ForwardedOverHttps(req, config_.trustedProxies);
}

void StaffConsole::Handle(const httplib::Request& req, httplib::Response& res) {
  res.set_header("Content-Security-Policy", kContentSecurityPolicy);
  res.set_header("X-Frame-Options", "DENY");
  res.set_header("Referrer-Policy", "no-referrer");
  res.set_header("Cache-Control", "no-store");
  Visit v{req, res, std::nullopt};
  try {
    Route(v);
  } catch (const StorageError& e) {
    std::cerr << "tesselane-server: storage: " << e.what() << std::endl;
    // The empty frame leaves out the navigation and its count of waiting threads, so drawing this
    // page does not need the storage that just failed.
    v.Page(503, NoticePage({}, "The console cannot reach its storage",
                           "Nothing was changed. Please try again in a moment.", "/staff", "Back to the console"));
  } catch (const std::exception& e) {
    // The path is cut to 200 bytes to keep a long request from filling the log.
    std::cerr << "tesselane-server: " << req.path.substr(0, 200) << ": " << e.what() << std::endl;
    v.Page(500, NoticePage({}, "The console failed on this request", "Please try again.", "/staff",
                           "Back to the console"));
  }
}

void StaffConsole::Route(Visit& v) {
  struct Entry {
    const char* path;
    const char* method;
    // Null for the thread lists: ThreadList takes a filter as well and does not fit this pointer
    // type, so Route calls it itself.
    void (StaffConsole::*run)(Visit&);
  };
  static const Entry routes[] = {
      {"/staff/console.css", "GET", &StaffConsole::StyleSheet},
      {"/staff/sign-in", "GET", &StaffConsole::ShowSignIn},
      {"/staff/sign-in", "POST", &StaffConsole::SignIn},
      {"/staff/sign-out", "POST", &StaffConsole::SignOut},
      {"/staff", "GET", nullptr},
      {"/staff/", "GET", nullptr},
      {"/staff/all", "GET", nullptr},
      {"/staff/thread", "GET", &StaffConsole::Thread},
      {"/staff/answer", "POST", &StaffConsole::Answer},
      {"/staff/grants", "GET", &StaffConsole::GrantLog},
  };
  const std::string method = v.req.method == "HEAD" ? "GET" : v.req.method;
  std::string allowed;
  for (const Entry& e : routes) {
    if (v.req.path != e.path) continue;
    if (method == e.method) {
      if (e.run) return (this->*e.run)(v);
      return ThreadList(v, v.req.path == "/staff/all" ? ThreadFilter::All : ThreadFilter::Waiting);
    }
    // The path matches but the method does not, so the search goes on and gathers the methods the
    // path has: DELETE /staff/sign-in ends with "GET, POST" and gets 405. If nothing was gathered,
    // the path is unknown and gets 404.
    allowed += allowed.empty() ? e.method : std::string(", ") + e.method;
  }
  if (!allowed.empty()) {
    v.res.set_header("Allow", allowed == "GET" ? "GET, HEAD" : allowed);
    return v.Page(405, NoticePage({}, "Not answered this way", "This page does not take " + method + " requests.",
                                  "/staff", "Back to the console"));
  }
  v.Page(404, NoticePage({}, "No such page", "There is nothing at this address.", "/staff", "Back to the console"));
}

void StaffConsole::StyleSheet(Visit& v) {
  v.res.set_header("Cache-Control", "public, max-age=3600");
  v.res.status = 200;
  v.res.set_content(ConsoleStyleSheet(), "text/css; charset=utf-8");
}

// The cookie holds the token itself and the storage its digest, so the digest is what gets looked
// up.
bool StaffConsole::SignedIn(Visit& v) {
  if (auto token = RequestCookie(v.req, kSessionCookie); token && LooksLikeToken(*token))
    v.session = storage_.FindSession(TokenDigest(*token), Now());
  if (v.session) return true;
  if (v.req.method == "GET" || v.req.method == "HEAD") {
    v.Redirect("/staff/sign-in");
  } else {
    // A redirect here would drop the posted form without a word, as if it had been taken.
    v.Page(403, NoticePage({}, "Signed out", "Your session has ended, so nothing was changed. Please sign in again.",
                           "/staff/sign-in", "Sign in"));
  }
  return false;
}

bool StaffConsole::FormIsOurs(Visit& v) {
  auto token = v.Form("csrf");
  if (token && SameSecret(*token, v.session->csrfToken)) return true;
  ConsoleFrame frame{v.session->staffName, v.session->csrfToken, "", storage_.CountWaitingThreads()};
  v.Page(403, NoticePage(frame, "Form refused",
                         "The form did not carry this session's security token, so nothing was changed. Open the "
                         "page again from the console and send it from there.",
                         "/staff", "Back to the console"));
  return false;
}

void StaffConsole::ShowSignIn(Visit& v) {
  if (auto token = RequestCookie(v.req, kSessionCookie); token && LooksLikeToken(*token) &&
                                                          storage_.FindSession(TokenDigest(*token), Now()))
    return v.Redirect("/staff");
  SignInRefused(v, 200, "", "");
}

// The sign-in form again, with a token of its own kept in a cookie: the posted form must carry the same one.
void StaffConsole::SignInRefused(Visit& v, int status, const std::string& name, const std::string& problem) {
  // A token already in the cookie is used again, so a sign-in form open in another tab stays
  // valid.
  auto token = RequestCookie(v.req, kSignInCookie);
  if (!token || !LooksLikeToken(*token)) {
    token = RandomToken();
    v.res.set_header("Set-Cookie", CookieHeader(kSignInCookie, *token, kSignInFormSeconds, Secure(v.req)));
  }
  v.Page(status, SignInPage(*token, name, problem));
}

void StaffConsole::SignIn(Visit& v) {
  auto cookie = RequestCookie(v.req, kSignInCookie);
  auto token = v.Form("csrf");
  const std::string name = ShortText(v.FormText("name"), 64);
  const std::string password = v.FormText("password");
  // There is no session yet to hold a token, so the cookie and the form have to agree with each
  // other. This comes before the counting below, so an expired form does not use up an attempt.
  if (!cookie || !token || !LooksLikeToken(*cookie) || !SameSecret(*cookie, *token))
    return SignInRefused(v, 403, name,
                         "The sign-in form had expired or did not come from this console. Please sign in again.");

  // Each attempt counts against the address it comes from and against the account, before the password is
  // looked at; a success clears both. The address first: while it is paused, names made up by the thousand
  // leave nothing behind.
  const std::string subjects[] = {"address:" + ClientAddress(v.req, config_.trustedProxies), "account:" + name};
  // The prefixes keep an account whose name reads like an address from sharing a count with that
  // address.
  for (const std::string& subject : subjects) {
    if (auto wait = storage_.TakeSignInAttempt(subject, config_.signIn, NowPrecise())) {
      // Rounded up, so that nobody is told to come back too early: a wait of 2.3 seconds is
      // announced as 3.
      long seconds = static_cast<long>(std::ceil(*wait));
      v.res.set_header("Retry-After", std::to_string(seconds));
      return SignInRefused(v, 429, name,
                           "Too many wrong passwords: sign-in is paused. Please try again in " +
                               std::to_string(seconds) + (seconds == 1 ? " second." : " seconds."));
    }
  }

  std::optional<StaffAccount> account;
  bool right = false;
  {
    HashingPlace place(hashing_);
    if (!place.held())
      return SignInRefused(v, 503, name, "The console is busy. Please try again in a moment.");
    if (CheckStaffName(name).empty()) account = storage_.FindStaff(name);
    // An unknown name goes through a verification too instead of being refused at once, and both
    // cases end in the same message, which does not tell whether the account exists.
    if (account) right = VerifyPassword(account->passwordHash, password);
    else VerifyAgainstNothing(password);
  }
  // Past this line the account is set, as right can become true only when one was found.
  if (!right) return SignInRefused(v, 403, name, "The name or the password is wrong.");

  for (const std::string& subject : subjects) storage_.ClearSignInFailures(subject);
  // A hash cannot be turned back into its password, so it is renewed here, while the password just
  // verified is at hand.
  if (HashNeedsRenewal(account->passwordHash)) storage_.SetStaffPassword(name, HashPassword(password));
  StaffSession session;
  // The browser gets this token and the storage its digest. The form token is a separate random
  // value kept in the session, where FormIsOurs compares it.
  const std::string cookieToken = RandomToken();
  session.tokenDigest = TokenDigest(cookieToken);
  session.staffId = account->id;
  session.csrfToken = RandomToken();
  session.createdAt = Now();
  session.expiresAt = session.createdAt + config_.sessionSeconds;
  storage_.CreateSession(session);
  v.res.set_header("Set-Cookie", CookieHeader(kSessionCookie, cookieToken, config_.sessionSeconds, Secure(v.req)));
  v.res.set_header("Set-Cookie", CookieHeader(kSignInCookie, "", 0, Secure(v.req)));
  v.Redirect("/staff");
}

void StaffConsole::SignOut(Visit& v) {
  if (!SignedIn(v) || !FormIsOurs(v)) return;
  storage_.EndSession(v.session->tokenDigest);
  v.res.set_header("Set-Cookie", CookieHeader(kSessionCookie, "", 0, Secure(v.req)));
  v.Redirect("/staff/sign-in");
}

void StaffConsole::ThreadList(Visit& v, ThreadFilter filter) {
  if (!SignedIn(v)) return;
  std::int64_t before = ParseMark(v.Query("before"));
  // Asks for one more than a page holds. A 51st thread shows that older ones exist; it is dropped,
  // and the last message of the 50th becomes the mark for the next page. With 50 or fewer there is
  // no mark and so no link.
  auto threads = storage_.Threads(filter, before, kListLength + 1);
  std::optional<std::int64_t> older;
  if (threads.size() > static_cast<size_t>(kListLength)) {
    threads.pop_back();
    older = threads.back().lastMessageId;
  }
  ConsoleFrame frame{v.session->staffName, v.session->csrfToken, filter == ThreadFilter::Waiting ? "waiting" : "all",
                     storage_.CountWaitingThreads()};
  v.Page(200, ThreadListPage(frame, filter, threads, older));
}

void StaffConsole::Thread(Visit& v) {
  if (!SignedIn(v)) return;
  ConsoleFrame frame{v.session->staffName, v.session->csrfToken, "", storage_.CountWaitingThreads()};
  auto device = v.Query("device");
  if (!device || !IsDeviceId(*device))
    return v.Page(400, NoticePage(frame, "No such device", "That is not a device identifier the game makes.",
                                  "/staff", "Back to the threads"));
  ThreadView view;
  view.deviceId = *device;
  auto messages = storage_.Messages(*device);
  // The form carries the last message on this page, so the answer covers what the staff member
  // could see and not a message that arrives while it is being written. Read this before the list
  // is moved from on the next line.
  view.form.through = messages.empty() ? 0 : messages.back().id;
  view.entries = MergeThread(std::move(messages), storage_.Answers(*device));
  if (v.Query("queued")) view.notice = "The answer is queued; the game fetches it at its next start.";
  v.Page(200, ThreadPage(frame, view));
}

void StaffConsole::Answer(Visit& v) {
  if (!SignedIn(v) || !FormIsOurs(v)) return;
  // The waiting count stays 0 until a page has to be drawn; the redirect after a queued answer
  // does not need it.
  ConsoleFrame frame{v.session->staffName, v.session->csrfToken, "", 0};
  const std::string device = v.FormText("device");
  if (!IsDeviceId(device)) {
    frame.waiting = storage_.CountWaitingThreads();
    return v.Page(400, NoticePage(frame, "No such device", "That is not a device identifier the game makes.",
                                  "/staff", "Back to the threads"));
  }
  ThreadView view;
  view.deviceId = device;
  // The counts are kept as typed, so that a refused form can be shown again with them. The values
  // follow the order of the fields in AnswerForm. Browsers leave an unticked box out of the form,
  // so its presence alone means ticked.
  view.form = {WithPlainLineBreaks(v.FormText("msg")), v.FormText("coins"), v.FormText("level"),
               v.Form("no_ads").has_value(), v.Form("rate").has_value(),
               ParseMark(v.Form("through"))};

  SupportAnswer answer;
  answer.deviceId = device;
  answer.sender = "staff";
  // The name comes from the session and not from the form, so the grant log shows who was signed
  // in.
  answer.staffAccount = v.session->staffName;
  answer.text = view.form.text;
  answer.noAds = view.form.noAds;
  answer.rate = view.form.rate;
  answer.answersThrough = view.form.through;
  answer.createdAt = Now();
  auto coins = ParseCount(view.form.coins), level = ParseCount(view.form.level);
  if (!coins) view.problem = "Coins are a whole number from 0 to " + std::to_string(kMaxAnswerCoins) + ".";
  else if (!level) view.problem = "The level is a whole number from 0 to " + std::to_string(kMaxAnswerLevel) + ".";
  else {
    answer.coins = *coins;
    answer.level = *level;
    view.problem = CheckAnswer(answer);
  }
  if (view.problem.empty()) {
    storage_.QueueAnswer(answer);
    // ThreadPath already contains a "?", so the mark that makes Thread show its notice is joined
    // with "&".
    return v.Redirect(ThreadPath(device) + "&queued=1");
  }
  frame.waiting = storage_.CountWaitingThreads();
  view.entries = MergeThread(storage_.Messages(device), storage_.Answers(device));
  v.Page(400, ThreadPage(frame, view));
}

void StaffConsole::GrantLog(Visit& v) {
  if (!SignedIn(v)) return;
  std::int64_t before = ParseMark(v.Query("before"));
  // Pages as ThreadList does, with the id of the 50th grant as the mark.
  auto grants = storage_.Grants(before, kListLength + 1);
  std::optional<std::int64_t> older;
  if (grants.size() > static_cast<size_t>(kListLength)) {
    grants.pop_back();
    older = grants.back().id;
  }
  ConsoleFrame frame{v.session->staffName, v.session->csrfToken, "grants", storage_.CountWaitingThreads()};
  v.Page(200, GrantLogPage(frame, grants, older));
}

}  // namespace server
