// The staff console as a browser meets it: the real server on a loopback port, its accounts made by the
// add-staff command, its pages and forms spoken to over HTTP.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>

#include "server_boards.h"
#include "server_under_test.h"
#include "staff_client.h"

namespace {

using nlohmann::json;

const std::string kPassword = "correct horse battery";

// Sends a player's message the way the game does, as a GET with the text escaped into the query.
// It hands the text back to the caller.
std::string Send(const ServerUnderTest& s, const std::string& device, const std::string& text) {
  auto a = s.Get("/msg/sendmessage.php?device_id=" + device + "&msg=" + Escaped(text));
  EXPECT_EQ(a.status, 200) << a.body;
  return text;
}

// Fetching uses the answer up: a second call for the same device finds no "sender" unless another
// answer was queued. Tests take the missing key as proof that nothing was waiting.
json FetchAnswer(const ServerUnderTest& s, const std::string& device) {
  return s.Get("/msg/getanswer.php?device_id=" + device).json();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// How many accounts and addresses the server's database holds wrong passwords of.
int SignInSubjects(const std::string& dataDir) {
  // The result stays -1 when the file cannot be opened or the query fails, so an error is never
  // taken for an empty table. The connection is read-only because the server is still using the
  // database.
  sqlite3* db = nullptr;
  int rows = -1;
  if (sqlite3_open_v2((dataDir + "/tesselane-server.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sign_in_failures", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      rows = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  // SQLite normally hands out a handle even when opening fails, so the close stands outside the
  // branch.
  sqlite3_close(db);
  return rows;
}

// One server serves the whole suite, so its threads, grants and accounts pile up from test to
// test. Tests stay apart by using a device of their own and by looking for that device's rows,
// never for totals. The accounts are ana and bo, and bo's password is ana's with an exclamation
// mark added.
class StaffConsoleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The pointer is static and outlives each fixture object, so ownership is released here and
    // TearDownTestSuite deletes the server.
    server_ = ServerUnderTest::Start({"--seed", "none", "--messages-per-hour", "0"}).release();
    if (server_) {
      EXPECT_EQ(AddStaff(*server_, "ana", kPassword), 0);
      EXPECT_EQ(AddStaff(*server_, "bo", kPassword + "!"), 0);
    }
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // A fatal failure in SetUp keeps the test body from running, so s() is not reached with a null
  // server.
  void SetUp() override { ASSERT_TRUE(server_); }
  const ServerUnderTest& s() { return *server_; }
  // A device of this test's own, so that the tests sharing the server do not see each other's threads.
  std::string Device() {
    static int n = 0;
    std::string digits = std::to_string(++n);
    // Pads the part before the underscore to ten characters: 1 gives qqqqqqqqq1, 12 gives
    // qqqqqqqq12. The counter is static, so the names differ across all tests of the suite.
    return std::string(10 - digits.size(), 'q') + digits + "_1712345678.25";
  }
  // Any name but "ana" gets bo's password, so another account needs its own sign-in. Each call
  // makes a separate client with its own session and token.
  StaffClient SignedIn(const std::string& name = "ana") {
    StaffClient c(s());
    auto p = c.SignIn(name, name == "ana" ? kPassword : kPassword + "!");
    EXPECT_EQ(p.status, 303) << p.body;
    EXPECT_FALSE(c.Cookie("tesselane_staff").empty());
    c.Get("/staff");  // for the token
    return c;
  }
  static ServerUnderTest* server_;
};
ServerUnderTest* StaffConsoleTest::server_ = nullptr;

TEST_F(StaffConsoleTest, AnAnswerWrittenInTheConsoleReachesTheGameOnceAndIsLogged) {
  const std::string device = Device();
  Send(s(), device, "Hello, I lost my coins");
  Send(s(), device, "Can you help? 中文 العربية");
  StaffClient ana = SignedIn();

  auto list = ana.Get("/staff");
  EXPECT_EQ(list.status, 200);
  // The expected text ties the count to this device's own cell; a bare 2 could come from another
  // test's row. Both messages are still unanswered at this point.
  const std::string row = "<code>" + device + "</code></a></td><td class=\"num\">2</td>";
  EXPECT_TRUE(Contains(list.body, row)) << list.body;

  auto thread = ana.Get("/staff/thread?device=" + Escaped(device));
  ASSERT_EQ(thread.status, 200);
  auto first = thread.body.find("Hello, I lost my coins"), second = thread.body.find("Can you help? 中文 العربية");
  EXPECT_TRUE(first != std::string::npos && second != std::string::npos && first < second) << thread.body;

  // The line break is sent as CR LF, as browsers post a text area, and reaches the game as a
  // single LF. The empty level arrives as 0, and no_ads is left out, as a browser leaves out an
  // unticked box, and arrives as 0 too.
  auto sent = ana.Post("/staff/answer", {{"csrf", ana.csrf()},
                                         {"device", device},
                                         {"msg", "Here you are!\r\nEnjoy."},
                                         {"coins", "500"},
                                         {"level", ""},
                                         {"rate", "1"},
                                         {"through", "0"}});
  ASSERT_EQ(sent.status, 303) << sent.body;
  EXPECT_EQ(sent.Header("Location"), "/staff/thread?device=" + Escaped(device) + "&queued=1");

  auto answer = FetchAnswer(s(), device);
  EXPECT_EQ(answer.value("sender", ""), "staff");  // the game never learns a staff member's account
  EXPECT_EQ(answer["msg"], "Here you are!\nEnjoy.");
  EXPECT_EQ(answer["coins"], 500);
  EXPECT_EQ(answer["level"], 0);
  EXPECT_EQ(answer["no_ads"], 0);
  EXPECT_EQ(answer["rate"], 1);
  // The first fetch took the answer, so the game cannot be given the coins twice.
  EXPECT_FALSE(FetchAnswer(s(), device).contains("sender"));

  // Once answered, the thread leaves the waiting list but stays on the full one with a count of 0.
  EXPECT_FALSE(Contains(ana.Get("/staff").body, "<code>" + device + "</code>"));
  auto all = ana.Get("/staff/all").body;
  EXPECT_TRUE(Contains(all, "<code>" + device + "</code></a></td><td class=\"num\">0</td>")) << all;
  auto log = ana.Get("/staff/grants");
  EXPECT_EQ(log.status, 200);
  auto entry = log.body.find("<code>" + device + "</code>");
  ASSERT_NE(entry, std::string::npos) << log.body;
  // Cuts out the single table row around the device, searching back for its start and forward for
  // its end. The log also holds grants of other tests, and their coins or names must not satisfy
  // the checks below.
  auto rowStart = log.body.rfind("<tr>", entry), rowEnd = log.body.find("</tr>", entry);
  const std::string logRow = log.body.substr(rowStart, rowEnd - rowStart);
  EXPECT_TRUE(Contains(logRow, "<strong>ana</strong>")) << logRow;
  EXPECT_TRUE(Contains(logRow, "+500 coins")) << logRow;
  EXPECT_TRUE(Contains(logRow, "rate button")) << logRow;
  EXPECT_FALSE(Contains(logRow, "not yet")) << logRow;  // fetched

  // An answer queued by the command is logged as the command's.
  ASSERT_EQ(RunServerCommand({"answer", "--data-dir", s().dataDir(), "--device", device, "--no-ads"}), 0);
  EXPECT_TRUE(Contains(ana.Get("/staff/grants").body, "command line")) << "the command's grant is not logged";
}

TEST_F(StaffConsoleTest, EveryPageAsksForASignInAndSendsTheSecurityHeaders) {
  StaffClient nobody(s());
  for (const std::string& path : std::vector<std::string>{"/staff", "/staff/", "/staff/all", "/staff/grants",
                                                          "/staff/thread?device=" + Device()}) {
    auto p = nobody.Get(path);
    EXPECT_EQ(p.status, 303) << path;
    EXPECT_EQ(p.Header("Location"), "/staff/sign-in") << path;
  }
  auto signIn = nobody.Get("/staff/sign-in");
  ASSERT_EQ(signIn.status, 200);
  // Scripts fall back to default-src when a policy has no script-src, so 'none' there blocks them
  // all. That is why the absence of script-src is wanted below.
  const std::string csp = signIn.Header("Content-Security-Policy");
  EXPECT_TRUE(Contains(csp, "default-src 'none'")) << csp;
  EXPECT_TRUE(Contains(csp, "frame-ancestors 'none'")) << csp;
  EXPECT_FALSE(Contains(csp, "unsafe-inline")) << csp;
  EXPECT_FALSE(Contains(csp, "script-src")) << csp;  // no script source at all
  EXPECT_EQ(signIn.Header("X-Frame-Options"), "DENY");
  EXPECT_EQ(signIn.Header("Cache-Control"), "no-store");
  EXPECT_EQ(signIn.Header("Referrer-Policy"), "no-referrer");
  EXPECT_FALSE(Contains(signIn.body, "<script"));
  auto css = nobody.Get("/staff/console.css");
  EXPECT_EQ(css.status, 200);
  EXPECT_EQ(css.Header("Content-Type"), "text/css; charset=utf-8");

  // A post without a session is refused with 403, where a page would redirect to the sign-in. An
  // unknown path gives 404, and a known path with the wrong method 405, even to a visitor who is
  // not signed in.
  auto posted = nobody.Post("/staff/answer", {{"device", Device()}, {"msg", "free coins"}, {"coins", "100"}});
  EXPECT_EQ(posted.status, 403);
  EXPECT_EQ(nobody.Get("/staff/no-such-page").status, 404);
  EXPECT_EQ(nobody.Post("/staff/grants", {}).status, 405);
  EXPECT_EQ(nobody.Get("/staff/sign-out").status, 405);
  // The game's own paths are untouched by the console.
  EXPECT_EQ(s().Get("/health").status, 200);
}

TEST_F(StaffConsoleTest, CookiesAreHttpOnlyAndStrictAndSignOutEndsTheSession) {
  StaffClient ana(s());
  auto form = ana.Get("/staff/sign-in");
  auto signInCookie = form.Header("Set-Cookie");
  EXPECT_TRUE(Contains(signInCookie, "HttpOnly") && Contains(signInCookie, "SameSite=Strict")) << signInCookie;
  auto signedIn = ana.Post("/staff/sign-in", {{"csrf", ana.csrf()}, {"name", "ana"}, {"password", kPassword}});
  ASSERT_EQ(signedIn.status, 303);
  std::string session;
  // The answer may set several cookies, so the session's is picked by its name. rfind with
  // position 0 matches only at the very start of the text.
  for (const std::string& c : signedIn.Headers("Set-Cookie"))
    if (c.rfind("tesselane_staff=", 0) == 0) session = c;
  // 28800 seconds are eight hours.
  for (const char* flag : {"HttpOnly", "SameSite=Strict", "Path=/staff", "Max-Age=28800"})
    EXPECT_TRUE(Contains(session, flag)) << flag << " missing: " << session;
  EXPECT_FALSE(Contains(session, "Secure")) << "plain HTTP cannot send a Secure cookie back: " << session;
  // This page also supplies the token that the sign-out form below has to send.
  EXPECT_EQ(ana.Get("/staff").status, 200);

  // The value is copied first because the answer to the sign-out removes it from this client.
  // Sending it again from a new client shows that the server itself ended the session, not merely
  // that the browser forgot the cookie.
  const std::string cookie = ana.Cookie("tesselane_staff");
  ASSERT_EQ(ana.Post("/staff/sign-out", {{"csrf", ana.csrf()}}).status, 303);
  EXPECT_EQ(ana.Cookie("tesselane_staff"), "");
  StaffClient replay(s());
  replay.SetCookie("tesselane_staff", cookie);
  EXPECT_EQ(replay.Get("/staff").status, 303) << "a signed-out session still opens the console";
}

TEST_F(StaffConsoleTest, FormsWithoutTheSessionsTokenChangeNothing) {
  const std::string device = Device();
  Send(s(), device, "hello");
  StaffClient ana = SignedIn(), bo = SignedIn("bo");
  // A copy is needed: every refused post below replaces csrf() with whatever its page holds. The
  // check that bo's token differs gives the case with another session's token its meaning.
  const std::string token = ana.csrf();
  ASSERT_FALSE(token.empty());
  ASSERT_NE(token, bo.csrf());
  const StaffClient::Form answer = {{"device", device}, {"msg", "coins for you"}, {"coins", "1000"}};
  // Builds each form from a fresh copy of the answer, so fields added for one case do not leak
  // into the next.
  auto with = [&](std::vector<std::pair<std::string, std::string>> extra) {
    StaffClient::Form f = answer;
    f.insert(f.end(), extra.begin(), extra.end());
    return f;
  };
  struct Case {
    const char* what;
    std::string path;
    StaffClient::Form form;
    std::string contentType = "application/x-www-form-urlencoded";
  };
  // Each case has a valid session and a complete answer, so only the token or its carrier can
  // cause the refusal. The changed token keeps its length and fails on its content. The last case
  // sends the right token under text/plain, a type that forms on other sites can also send, and it
  // must still be refused.
  for (const Case& c : std::vector<Case>{
           {"no token", "/staff/answer", answer},
           {"an empty token", "/staff/answer", with({{"csrf", ""}})},
           {"a changed token", "/staff/answer", with({{"csrf", token.substr(1) + "x"}})},
           {"another session's token", "/staff/answer", with({{"csrf", bo.csrf()}})},
           {"the token in the address only", "/staff/answer?csrf=" + token, answer},
           {"a body that is not a form", "/staff/answer", with({{"csrf", token}}), "text/plain"},
       }) {
    auto p = ana.Post(c.path, c.form, c.contentType);
    EXPECT_EQ(p.status, 403) << c.what;
    EXPECT_TRUE(Contains(p.body, "Form refused")) << c.what;
  }
  // One fetch after the loop covers all six cases, since any answer that got through would still
  // be queued.
  EXPECT_FALSE(FetchAnswer(s(), device).contains("sender")) << "a refused form queued an answer";
  EXPECT_EQ(ana.Post("/staff/sign-out", {}).status, 403);
  EXPECT_EQ(ana.Get("/staff").status, 200) << "a sign-out without the token ended the session";

  // The sign-in form has a token of its own, tied to the browser that opened it.
  StaffClient stranger(s());
  // The password is right and the token belongs to a live session, but this client never opened
  // the sign-in page. The refusal must also leave it without a session cookie.
  auto p = stranger.Post("/staff/sign-in", {{"csrf", token}, {"name", "ana"}, {"password", kPassword}});
  EXPECT_EQ(p.status, 403);
  EXPECT_EQ(stranger.Cookie("tesselane_staff"), "");
}

TEST_F(StaffConsoleTest, PlayerTextsAreShownAsText) {
  const std::string device = Device();
  // The first text tries to open an element of its own; the second first closes a quoted attribute
  // and a tag, so it would also break out of an attribute value.
  const std::string script = "<script>document.title='owned'</script>",
                    attribute = "\"><img src=x onerror=alert(1)>";
  Send(s(), device, script);
  Send(s(), device, attribute);
  StaffClient ana = SignedIn();
  const std::string thread = ana.Get("/staff/thread?device=" + Escaped(device)).body,
                    list = ana.Get("/staff").body;  // it shows the last message
  for (const std::string* page : {&thread, &list}) {
    EXPECT_FALSE(Contains(*page, "<script")) << *page;
    EXPECT_FALSE(Contains(*page, "<img")) << *page;
    // The unsafe forms would be missing from an empty page too, so the escaped text must be found
    // as well. The attribute text was sent last and shows on both pages; the script text is looked
    // for in the thread alone.
    EXPECT_TRUE(Contains(*page, "&quot;&gt;&lt;img src=x onerror=alert(1)&gt;")) << *page;
  }
  EXPECT_TRUE(Contains(thread, "&lt;script&gt;document.title=&#39;owned&#39;&lt;/script&gt;"));
}

TEST_F(StaffConsoleTest, AnswersBeyondWhatTheGameAcceptsAreRefusedWithTheFormKept) {
  const std::string device = Device();
  Send(s(), device, "hello");
  StaffClient ana = SignedIn();
  struct Case {
    std::string coins, level, msg, problem;
  };
  // Each row spoils one field. 100001 and 10001 lie one above their limits. 99999999999 does not
  // fit in 32 bits and is reported as no whole number rather than as out of range. The byte 0xFF
  // cannot occur in UTF-8, and the space after it ends the hex escape.
  for (const Case& c : std::vector<Case>{
           {"100001", "", "hi", "0 to 100000 coins"},
           {"-5", "", "hi", "Coins are a whole number"},
           {"12abc", "", "hi", "Coins are a whole number"},
           {"99999999999", "", "hi", "Coins are a whole number"},
           {"", "10001", "hi", "level from 0 (none) to 10000"},
           {"", "", "", "The answer says nothing."},
           {"", "", std::string(2001, 'x'), "too long"},
           {"", "", "bad \xff text", "not valid UTF-8"},
       }) {
    // The token is read anew in each round from the page of the last refusal. That works because
    // the refusal shows the form again; a page without it would turn the next round's 400 into a
    // 403.
    auto p = ana.Post("/staff/answer",
                      {{"csrf", ana.csrf()}, {"device", device}, {"msg", c.msg}, {"coins", c.coins}, {"level", c.level}});
    EXPECT_EQ(p.status, 400) << c.coins << c.level;
    EXPECT_TRUE(Contains(p.body, c.problem)) << c.problem << "\n" << p.body;
    // With no coins typed, an empty value attribute would prove nothing.
    if (!c.coins.empty()) {
      EXPECT_TRUE(Contains(p.body, "value=\"" + c.coins + "\"")) << "the typed coins were lost";
    }
  }
  EXPECT_EQ(ana.Post("/staff/answer", {{"csrf", ana.csrf()}, {"device", "not-a-device"}, {"msg", "x"}}).status, 400);
  EXPECT_FALSE(FetchAnswer(s(), device).contains("sender"));
  // The largest grants still go.
  auto p = ana.Post("/staff/answer", {{"csrf", ana.csrf()}, {"device", device}, {"coins", "100000"}, {"level", "10000"},
                                      {"no_ads", "1"}});
  // These are the highest values accepted, one below the refused 100001 and 10001. The form has no
  // message at all: a grant is enough to make an answer, and the game gets an empty text with it.
  EXPECT_EQ(p.status, 303) << p.body;
  auto a = FetchAnswer(s(), device);
  EXPECT_EQ(a["coins"], 100000);
  EXPECT_EQ(a["level"], 10000);
  EXPECT_EQ(a["no_ads"], 1);
  EXPECT_EQ(a["msg"], "");
}

TEST_F(StaffConsoleTest, TheAccountsCommandsTakeNoPasswordFromTheCommandLine) {
  std::string out;
  EXPECT_EQ(RunServerCommandWithInput({"add-staff", "ana", "--data-dir", s().dataDir()}, "another password\n", &out), 2)
      << "an account was made twice";
  // These try a capital letter, a leading hyphen, a space, a semicolon, 33 characters and an empty
  // name. Any status but 0 counts as a refusal.
  for (const std::string& name : std::vector<std::string>{"Ana", "-ana", "a b", "ana;drop", std::string(33, 'a'), ""})
    EXPECT_NE(RunServerCommandWithInput({"add-staff", name, "--data-dir", s().dataDir()}, kPassword + "\n"), 0) << name;
  // A password that is too short, no input at all, and a password given as an argument must each
  // leave no account behind. The listing below confirms it by the absence of cy.
  EXPECT_EQ(RunServerCommandWithInput({"add-staff", "cy", "--data-dir", s().dataDir()}, "short\n"), 2);
  EXPECT_EQ(RunServerCommandWithInput({"add-staff", "cy", "--data-dir", s().dataDir()}, ""), 2);
  EXPECT_NE(RunServerCommand({"add-staff", "cy", "--password", kPassword, "--data-dir", s().dataDir()}), 0);
  ASSERT_EQ(RunServerCommand({"list-staff", "--data-dir", s().dataDir()}, &out), 0);
  // The tab ends the name, so a longer name that begins with ana does not match.
  EXPECT_TRUE(Contains(out, "ana\t") && Contains(out, "bo\t") && !Contains(out, "cy")) << out;

  // Neither the database nor its journal holds a password as it was typed.
  for (const char* file : {"tesselane-server.sqlite", "tesselane-server.sqlite-wal"}) {
    // Recent writes may still sit in the -wal file alone while the server runs, so the main file
    // by itself would prove little. bo's password begins with kPassword, so one search covers both
    // accounts.
    std::ifstream in(s().dataDir() + "/" + file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(Contains(bytes, kPassword)) << file;
  }

  // A new password ends the account's sessions; removing the account ends them too.
  ASSERT_EQ(AddStaff(s(), "dee", kPassword), 0);
  // The commands change the accounts while the server runs, and this client's session must end
  // without a restart. Its two wrong passwords below count against the loopback address the suite
  // shares, so adding many more could pause sign-in for other tests.
  StaffClient dee(s());
  ASSERT_EQ(dee.SignIn("dee", kPassword).status, 303);
  ASSERT_EQ(AddStaff(s(), "dee", kPassword + "2", {"--reset"}), 0);
  EXPECT_EQ(dee.Get("/staff").status, 303);
  EXPECT_EQ(dee.SignIn("dee", kPassword).status, 403);
  ASSERT_EQ(dee.SignIn("dee", kPassword + "2").status, 303);
  ASSERT_EQ(RunServerCommand({"remove-staff", "dee", "--data-dir", s().dataDir()}), 0);
  EXPECT_EQ(dee.Get("/staff").status, 303);
  EXPECT_EQ(dee.SignIn("dee", kPassword + "2").status, 403);
  EXPECT_EQ(RunServerCommand({"remove-staff", "dee", "--data-dir", s().dataDir()}), 2);
}

// Its own server: the pause it causes holds for every sign-in from this address. The pause is long enough that a
// slow machine cannot outlast it; that it ends is the storage's test.
TEST(StaffSignInTest, FiveWrongPasswordsPauseSignInEvenForTheRightOne) {
  auto s = ServerUnderTest::Start({"--seed", "none", "--sign-in-delay", "60"});
  ASSERT_TRUE(s);
  ASSERT_EQ(AddStaff(*s, "ana", kPassword), 0);
  // Each guess comes from a new client without cookies, so the count cannot depend on the browser.
  // It is kept for the account and for the address.
  auto guess = [&](int i) {
    auto p = StaffClient(*s).SignIn("ana", "guess number " + std::to_string(i));
    EXPECT_EQ(p.status, 403) << i;
    EXPECT_TRUE(Contains(p.body, "The name or the password is wrong.")) << i;
  };
  // Four mistakes cost nothing, and a success forgets them: five more are free again.
  for (int i = 0; i < 4; ++i) guess(i);
  ASSERT_EQ(StaffClient(*s).SignIn("ana", kPassword).status, 303);
  // Had the success not cleared the count, the first guess here would be the fifth and the second
  // would already meet the pause. The fifth wrong password itself still gets 403; the pause shows
  // from the next attempt on.
  for (int i = 0; i < 5; ++i) guess(i);

  auto paused = StaffClient(*s).SignIn("ana", kPassword);
  EXPECT_EQ(paused.status, 429);
  // atoi gives 0 for a missing header, which the range refuses. The upper bound is the delay set
  // above, and the lower one leaves a slow machine almost 30 seconds.
  const int retry = std::atoi(paused.Header("Retry-After").c_str());
  EXPECT_TRUE(retry > 30 && retry <= 60) << paused.Header("Retry-After");
  EXPECT_TRUE(Contains(paused.body, "Too many wrong passwords")) << paused.body;
  // The right password must not bring a session while the pause lasts.
  for (const std::string& c : paused.Headers("Set-Cookie")) EXPECT_NE(c.rfind("tesselane_staff=", 0), 0u) << c;
  // An account that does not exist answers as a wrong password does, and the address is paused for it too.
  StaffClient other(*s);
  // This name has no failures of its own, so the 429 can come only from the address.
  EXPECT_EQ(other.SignIn("nobody", kPassword).status, 429) << "the address is not paused";
  // Names made up while the address is paused leave nothing in the database: only the address and ana count.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(other.SignIn("made.up." + std::to_string(i), "x").status, 429);
  // If every refused name were stored, "nobody" and the ten made-up ones would bring the count to
  // 13.
  EXPECT_EQ(SignInSubjects(s->dataDir()), 2);
  EXPECT_FALSE(Contains(s->ErrorOutput(), kPassword)) << "a password reached the log";
  EXPECT_FALSE(Contains(s->ErrorOutput(), "guess number")) << "a password reached the log";
}

TEST(StaffSignInTest, OverHttpsTheSessionCookieIsSecure) {
  // Declared before the server and the client, the folder is destroyed after them, so the
  // certificate files last as long as they are in use.
  TempFolder dir;
  std::string cert, key;
  ASSERT_TRUE(MakeLoopbackCertificate(dir.path().string(), &cert, &key));
  auto s = ServerUnderTest::Start({"--seed", "none", "--cert", cert, "--key", key});
  ASSERT_TRUE(s);
  ASSERT_EQ(AddStaff(*s, "ana", kPassword), 0);
  // The server's own certificate serves as the client's root, so the connection is verified
  // without the system's store.
  StaffClient ana(*s, cert);
  auto p = ana.SignIn("ana", kPassword);
  ASSERT_EQ(p.status, 303) << p.body;
  int secure = 0;
  // Each match adds 1. The leading "; " makes it count as an attribute and not as part of a
  // cookie's name.
  for (const std::string& c : p.Headers("Set-Cookie")) secure += Contains(c, "; Secure");
  EXPECT_EQ(secure, 2) << "both the session and the sign-in form's cookies";
  EXPECT_EQ(ana.Get("/staff").status, 200);
}

}  // namespace
