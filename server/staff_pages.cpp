/*
 * The console's pages are put together here as strings of HTML from data the handlers have already
 * fetched; nothing reads the request or the storage. Each page function builds its own content and
 * hands it to Page, which adds the head, the bar and the link to the style sheet. Text from
 * outside is escaped at the point where it enters the markup, while finished markup, such as the
 * content given to Page, is inserted as it is. A frame without a staff name stands for a
 * signed-out visitor and gets no navigation.
 */
#include "server/staff_pages.h"

#include "platform/doc/url.h"
#include "server/html_text.h"
#include "server/support_rules.h"
#include "server/time_text.h"

namespace server {

namespace {

// Used for element text and for attribute values alike; the attribute values on these pages are
// written in double quotes, and new ones should be too.
std::string Esc(std::string_view text) { return EscapeHtml(text); }

// The field name has to stay "csrf", which SignIn and FormIsOurs read. On the sign-in page the
// token is the one in the sign-in cookie, elsewhere the session's.
std::string CsrfField(const std::string& token) {
  return "<input type=\"hidden\" name=\"csrf\" value=\"" + Esc(token) + "\">";
}

// The label is inserted as markup, since the waiting link puts its count in a span, so a caller
// must escape any outside text in it. A frame whose section is empty, as on a single thread, marks
// no link as current. The style sheet highlights the link by the same aria-current attribute.
std::string NavLink(const ConsoleFrame& frame, const char* section, const char* path, const std::string& label) {
  std::string current = frame.section == section ? " aria-current=\"page\"" : "";
  return "<a href=\"" + std::string(path) + "\"" + current + ">" + label + "</a>";
}

// The title is plain text and is escaped here; the content must already be HTML with its outside
// text escaped.
std::string Page(const ConsoleFrame& frame, const std::string& title, const std::string& content) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"referrer\" content=\"no-referrer\">\n<title>" +
      Esc(title) +
      " - Tesselane staff</title>\n<link rel=\"stylesheet\" href=\"/staff/console.css\">\n</head>\n<body>\n"
      "<header class=\"bar\">\n<span class=\"brand\">Tesselane staff</span>\n";
  if (!frame.staffName.empty()) {
    // Signing out is a posted form with the session's token and not a link, because SignOut is
    // routed for POST alone and checks the token.
    page += "<nav>" + NavLink(frame, "waiting", "/staff", "Waiting <span class=\"count\">" +
                                                            std::to_string(frame.waiting) + "</span>") +
            NavLink(frame, "all", "/staff/all", "All threads") + NavLink(frame, "grants", "/staff/grants", "Grant log") +
            "</nav>\n<form class=\"who\" method=\"post\" action=\"/staff/sign-out\">" + CsrfField(frame.csrfToken) +
            "<span>Signed in as <strong>" + Esc(frame.staffName) +
            "</strong></span> <button type=\"submit\" class=\"quiet\">Sign out</button></form>\n";
  }
  page += "</header>\n<main>\n" + content + "</main>\n</body>\n</html>\n";
  return page;
}

// A message's text, keeping its line breaks (the style sheet shows them) and its own direction.
std::string TextBlock(const std::string& text) {
  // An entry without text still says so, instead of showing as a blank bubble.
  if (text.empty()) return "<p class=\"text empty\">(no text)</p>";
  return "<p class=\"text\" dir=\"auto\">" + Esc(text) + "</p>";
}

// Zero counts as not granted: coins 50, level 0 and no ads give the two chips "+50 coins" and "no
// ads". The result is empty when nothing was granted, which Entry uses to leave out the
// surrounding block.
std::string GrantChips(const SupportAnswer& a) {
  std::string chips;
  if (a.coins > 0) chips += "<span class=\"chip\">+" + std::to_string(a.coins) + " coins</span>";
  if (a.level > 0) chips += "<span class=\"chip\">level " + std::to_string(a.level) + "</span>";
  if (a.noAds) chips += "<span class=\"chip\">no ads</span>";
  if (a.rate) chips += "<span class=\"chip\">rate button</span>";
  return chips;
}

// Answers sent from the console carry the account that was signed in. One without an account is
// shown as coming from the command line, with its sender name beside it.
std::string GrantedBy(const SupportAnswer& a) {
  if (!a.staffAccount.empty()) return "<strong>" + Esc(a.staffAccount) + "</strong>";
  return "command line <span class=\"muted\">(as " + Esc(a.sender) + ")</span>";
}

// The time is absent until the game has fetched the answer.
std::string Delivery(const SupportAnswer& a) {
  return a.deliveredAt ? "fetched " + UtcTimeText(*a.deliveredAt) : std::string("not fetched yet");
}

// An entry is either a player's message or an answer; std::get would throw if another kind were
// added to the variant without a branch here. The prefixes "m" and "a" keep message 7 and answer 7
// from having the same id on one page, and the grant log links to the "a" ids.
std::string Entry(const ThreadEntry& entry) {
  if (const auto* m = std::get_if<SupportMessage>(&entry))
    return "<li class=\"msg player\" id=\"m" + std::to_string(m->id) + "\"><div class=\"meta\">Player &middot; " +
           UtcTimeText(m->createdAt) + "</div>" + TextBlock(m->text) + "</li>\n";
  const auto& a = std::get<SupportAnswer>(entry);
  std::string chips = GrantChips(a);
  return "<li class=\"msg staff\" id=\"a" + std::to_string(a.id) + "\"><div class=\"meta\">" + GrantedBy(a) +
         " &middot; " + UtcTimeText(a.createdAt) + " &middot; " + Delivery(a) + "</div>" + TextBlock(a.text) +
         (chips.empty() ? "" : "<div class=\"chips\">" + chips + "</div>") + "</li>\n";
}

// The field names are the ones Answer reads, so they have to change together. The same form serves
// a fresh thread and a refused answer: in the second case it shows the problem and fills in what
// was posted. The limits given to the browser are a help in typing, as Answer parses and checks
// the values again.
std::string AnswerFormHtml(const ConsoleFrame& frame, const ThreadView& view) {
  const AnswerForm& f = view.form;
  std::string html = "<form class=\"answer\" method=\"post\" action=\"/staff/answer\">\n<h2>Answer</h2>\n";
  if (!view.problem.empty()) html += "<p class=\"problem\" role=\"alert\">" + Esc(view.problem) + "</p>\n";
  // The two hidden fields tell Answer which device is meant and up to which message the answer
  // reaches; after a refusal the second keeps its posted value.
  html += CsrfField(frame.csrfToken) + "<input type=\"hidden\" name=\"device\" value=\"" + Esc(view.deviceId) +
          "\"><input type=\"hidden\" name=\"through\" value=\"" + std::to_string(f.through) + "\">\n" +
          "<label for=\"msg\">Text</label>\n<textarea id=\"msg\" name=\"msg\" rows=\"4\" maxlength=\"" +
          std::to_string(kMaxMessageBytes) + "\" dir=\"auto\">" + Esc(f.text) + "</textarea>\n" +
          "<div class=\"grants\">\n<label>Coins <input type=\"number\" name=\"coins\" min=\"0\" max=\"" +
          std::to_string(kMaxAnswerCoins) + "\" step=\"1\" value=\"" + Esc(f.coins) + "\" placeholder=\"0\"></label>\n" +
          "<label>Level <input type=\"number\" name=\"level\" min=\"0\" max=\"" + std::to_string(kMaxAnswerLevel) +
          "\" step=\"1\" value=\"" + Esc(f.level) + "\" placeholder=\"0\"></label>\n" +
          "<label class=\"check\"><input type=\"checkbox\" name=\"no_ads\" value=\"1\"" + (f.noAds ? " checked" : "") +
          "> No ads</label>\n<label class=\"check\"><input type=\"checkbox\" name=\"rate\" value=\"1\"" +
          (f.rate ? " checked" : "") + "> Rate button</label>\n</div>\n" +
          "<p class=\"hint\">Coins 0 to " + std::to_string(kMaxAnswerCoins) +
          "; a level unlocks every level up to it (0: none). The game fetches the answer at its next start.</p>\n"
          "<button type=\"submit\">Send answer</button>\n</form>\n";
  return html;
}

// Without a mark there is no older page and the result is empty. With "/staff/all" and 812 the
// link is /staff/all?before=812, which the list handler reads back with ParseMark.
std::string OlderLink(const char* path, std::optional<std::int64_t> before) {
  if (!before) return {};
  return "<p class=\"more\"><a href=\"" + std::string(path) + "?before=" + std::to_string(*before) + "\">Older &rarr;</a></p>\n";
}

}  // namespace

// Escaped for a URL but not for HTML: a redirect can use the result directly, while a page still
// passes it through Esc. It already has a query, so further values are joined with "&".
std::string ThreadPath(const std::string& deviceId) { return "/staff/thread?device=" + doc::UrlEscape(deviceId); }

// The name is filled in again after a refused attempt; the password is not passed in, so it has to
// be typed anew. The empty frame leaves out the navigation, whose links need a session.
std::string SignInPage(const std::string& csrfToken, const std::string& name, const std::string& problem) {
  std::string content = "<form class=\"sign-in\" method=\"post\" action=\"/staff/sign-in\">\n<h1>Sign in</h1>\n";
  if (!problem.empty()) content += "<p class=\"problem\" role=\"alert\">" + Esc(problem) + "</p>\n";
  content += CsrfField(csrfToken) +
             "\n<label for=\"name\">Name</label>\n<input id=\"name\" name=\"name\" autocomplete=\"username\" "
             "autocapitalize=\"none\" spellcheck=\"false\" maxlength=\"64\" required autofocus value=\"" +
             Esc(name) +
             "\">\n<label for=\"password\">Password</label>\n<input id=\"password\" name=\"password\" "
             "type=\"password\" autocomplete=\"current-password\" maxlength=\"1024\" required>\n"
             "<button type=\"submit\">Sign in</button>\n"
             "<p class=\"hint\">Accounts are made on the server with <code>tesselane-server add-staff NAME</code>.</p>\n"
             "</form>\n";
  return Page({}, "Sign in", content);
}

std::string ThreadListPage(const ConsoleFrame& frame, ThreadFilter filter, const std::vector<ThreadSummary>& threads,
                           std::optional<std::int64_t> olderBefore) {
  const bool waiting = filter == ThreadFilter::Waiting;
  std::string content = waiting ? "<h1>Waiting for an answer</h1>\n" : "<h1>All threads</h1>\n";
  // An empty list returns early, without the table and without an older link, even when it was
  // reached through a mark.
  if (threads.empty()) {
    content += waiting ? "<p class=\"empty\">Every thread is answered.</p>\n" : "<p class=\"empty\">No messages yet.</p>\n";
    return Page(frame, waiting ? "Waiting" : "All threads", content);
  }
  content +=
      "<table class=\"threads\">\n<thead><tr><th>Device</th><th>Unanswered</th><th>Last message</th>"
      "<th>Text</th></tr></thead>\n<tbody>\n";
  for (const ThreadSummary& t : threads) {
    // Two escapes for two layers: ThreadPath makes the device identifier fit a URL, and Esc makes
    // that URL fit the attribute.
    std::string href = Esc(ThreadPath(t.deviceId));
    // The text is shortened before it is escaped; the other way round, the cut could fall inside
    // an entity such as &amp; and leave a broken piece. The row starts as a std::string because
    // two string literals cannot be joined with +.
    content += std::string("<tr") + (t.unanswered > 0 ? " class=\"unanswered\"" : "") + "><td><a href=\"" + href +
               "\"><code>" + Esc(t.deviceId) + "</code></a></td><td class=\"num\">" + std::to_string(t.unanswered) +
               "</td><td>" + UtcTimeText(t.lastMessageAt) + "</td><td dir=\"auto\">" + Esc(ShortText(t.lastText, 120)) +
               "</td></tr>\n";
  }
  // The link has to lead back to the same list, or the next page would switch from waiting threads
  // to all of them or the reverse.
  content += "</tbody>\n</table>\n" + OlderLink(waiting ? "/staff" : "/staff/all", olderBefore);
  return Page(frame, waiting ? "Waiting" : "All threads", content);
}

// The notice belongs to the page as a whole and stands at the top; a problem with the answer is
// shown inside the form, next to what has to be corrected.
std::string ThreadPage(const ConsoleFrame& frame, const ThreadView& view) {
  std::string content = "<h1>Thread of <code>" + Esc(view.deviceId) + "</code></h1>\n";
  if (!view.notice.empty()) content += "<p class=\"notice\" role=\"status\">" + Esc(view.notice) + "</p>\n";
  if (view.entries.empty()) content += "<p class=\"empty\">This device has written nothing yet.</p>\n";
  else {
    content += "<ol class=\"thread\">\n";
    for (const ThreadEntry& e : view.entries) content += Entry(e);
    content += "</ol>\n";
  }
  // Added even when there are no entries, so a device that has written nothing can still be sent
  // an answer.
  content += AnswerFormHtml(frame, view);
  return Page(frame, "Thread", content);
}

std::string GrantLogPage(const ConsoleFrame& frame, const std::vector<SupportAnswer>& grants,
                         std::optional<std::int64_t> olderBefore) {
  std::string content = "<h1>Grant log</h1>\n<p class=\"hint\">Every answer that granted something, newest first.</p>\n";
  if (grants.empty()) return Page(frame, "Grant log", content + "<p class=\"empty\">Nothing granted yet.</p>\n");
  content +=
      "<table class=\"grants-log\">\n<thead><tr><th>When</th><th>Granted by</th><th>Device</th><th>Grants</th>"
      "<th>Fetched</th></tr></thead>\n<tbody>\n";
  // The link opens the device's thread at the answer itself: grant 12 adds "#a12" after the query,
  // which is the id Entry gives that answer.
  for (const SupportAnswer& a : grants)
    content += "<tr><td>" + UtcTimeText(a.createdAt) + "</td><td>" + GrantedBy(a) + "</td><td><a href=\"" +
               Esc(ThreadPath(a.deviceId)) + "#a" + std::to_string(a.id) + "\"><code>" + Esc(a.deviceId) +
               "</code></a></td><td>" + GrantChips(a) + "</td><td>" +
               (a.deliveredAt ? UtcTimeText(*a.deliveredAt) : std::string("not yet")) + "</td></tr>\n";
  content += "</tbody>\n</table>\n" + OlderLink("/staff/grants", olderBefore);
  return Page(frame, "Grant log", content);
}

// Title, text and link are plain text and get escaped here, so markup passed in would show up as
// characters. With an empty frame the page needs no session and serves errors and signed-out
// visitors; with a session's frame it keeps the navigation.
std::string NoticePage(const ConsoleFrame& frame, const std::string& title, const std::string& text,
                       const std::string& linkPath, const std::string& linkText) {
  return Page(frame, title,
              "<h1>" + Esc(title) + "</h1>\n<p>" + Esc(text) + "</p>\n<p><a href=\"" + Esc(linkPath) + "\">" +
                  Esc(linkText) + "</a></p>\n");
}

// The text is built on the first call and lives until the program ends, so the returned reference
// stays valid; C++ makes that first call work from several server threads at once. It is served
// from its own address because the Content-Security-Policy takes styles from the console itself
// and blocks inline ones. The rules rely on the class names written by the functions above, so a
// renamed class has to change in both places.
const std::string& ConsoleStyleSheet() {
  static const std::string css = R"css(:root{--ink:#1d2430;--muted:#667085;--line:#d9dee7;--bg:#f4f6fa;--card:#fff;
--accent:#1f6f5c;--accent-ink:#fff;--staff:#e6f2ee;--player:#fff;--warn:#a32d2d;--warn-bg:#fdecec;--ok-bg:#e8f5e9}
*{box-sizing:border-box}
body{margin:0;font:15px/1.45 system-ui,-apple-system,"Segoe UI","Noto Sans",sans-serif;color:var(--ink);background:var(--bg)}
.bar{display:flex;flex-wrap:wrap;align-items:center;gap:.5em 1.5em;padding:.6em 1.2em;background:#17392f;color:#fff}
.brand{font-weight:700;letter-spacing:.02em}
.bar nav{display:flex;gap:.3em;flex:1}
.bar nav a{color:#d7eee6;text-decoration:none;padding:.3em .7em;border-radius:6px}
.bar nav a[aria-current=page],.bar nav a:hover{background:rgba(255,255,255,.14);color:#fff}
.count{display:inline-block;min-width:1.6em;padding:0 .4em;border-radius:1em;background:#f2c94c;color:#3b2f00;
font-size:.8em;font-weight:700;text-align:center}
.who{display:flex;align-items:center;gap:.6em;margin:0}
main{max-width:62em;margin:1.5em auto;padding:0 1.2em}
h1{font-size:1.4em;margin:.2em 0 .8em}
h2{font-size:1.1em;margin:0 0 .6em}
code{font:13px/1.3 ui-monospace,"DejaVu Sans Mono",monospace;word-break:break-all}
.hint code{word-break:normal;white-space:nowrap}
a{color:var(--accent)}
table{width:100%;border-collapse:collapse;background:var(--card);border:1px solid var(--line);border-radius:8px;overflow:hidden}
th,td{padding:.55em .8em;border-bottom:1px solid var(--line);text-align:start;vertical-align:top}
th{background:#eef1f6;font-size:.85em;color:var(--muted);font-weight:600}
td.num{text-align:right;font-variant-numeric:tabular-nums}
tr.unanswered td.num{font-weight:700;color:var(--warn)}
.thread{list-style:none;margin:0 0 1.5em;padding:0;display:flex;flex-direction:column;gap:.7em}
.msg{max-width:78%;padding:.6em .9em;border-radius:10px;border:1px solid var(--line)}
.msg.player{align-self:flex-start;background:var(--player)}
.msg.staff{align-self:flex-end;background:var(--staff);border-color:#b9dacd}
.meta{font-size:.8em;color:var(--muted);margin-bottom:.25em}
.text{margin:0;white-space:pre-wrap;overflow-wrap:anywhere}
.text.empty,.muted,.empty,.hint{color:var(--muted)}
.hint{font-size:.85em}
.chips{margin-top:.4em;display:flex;flex-wrap:wrap;gap:.3em}
.chip{font-size:.8em;padding:.1em .6em;border-radius:1em;background:#fff;border:1px solid #9ccbb9;color:#185646}
td>.chip+.chip{margin-left:.3em}
form.answer,form.sign-in{background:var(--card);border:1px solid var(--line);border-radius:10px;padding:1em 1.2em}
form.sign-in{max-width:24em;margin:3em auto}
form.sign-in h1{margin-top:0}
label{display:block;font-weight:600;margin:.6em 0 .2em}
input,textarea{font:inherit;width:100%;padding:.45em .6em;border:1px solid #b8c0cc;border-radius:6px;background:#fff}
textarea{resize:vertical}
.grants{display:flex;flex-wrap:wrap;gap:.5em 1.2em;align-items:end}
.grants label{margin-bottom:0}
.grants input[type=number]{width:9em;display:block;margin-top:.2em}
label.check{display:flex;align-items:center;gap:.4em;font-weight:500;padding-bottom:.45em}
label.check input{width:auto}
button{font:inherit;font-weight:600;margin-top:.9em;padding:.5em 1.2em;border:0;border-radius:6px;background:var(--accent);
color:var(--accent-ink);cursor:pointer}
button.quiet{margin:0;padding:.3em .8em;background:rgba(255,255,255,.16);color:#fff}
.problem{padding:.5em .8em;border-radius:6px;background:var(--warn-bg);color:var(--warn)}
.notice{padding:.5em .8em;border-radius:6px;background:var(--ok-bg)}
.more{text-align:right}
)css";
  return css;
}

}  // namespace server
