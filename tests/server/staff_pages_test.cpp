// The console's pages as HTML: player texts stay text wherever they are shown, every form carries the session's
// token, and the thread reads in the order it was written.
#include <gtest/gtest.h>

#include <regex>

#include "server/html_text.h"
#include "server/staff_pages.h"

namespace {

using namespace server;

const std::string kDevice = "k3v9x0q2mz_1712345678.5e+3";
// Texts that would be markup, an attribute's end or a script if they were not escaped.
const std::vector<std::string> kHostile = {
    "<script>alert(1)</script>",
    "\"><img src=x onerror=alert(2)>",
    "'><svg onload=alert(3)>",
    "</textarea><script>alert(4)</script>",
    "&lt;already escaped&gt;",
};

SupportMessage Message(std::int64_t id, const std::string& text) { return {id, kDevice, text, 1700000000 + id}; }

SupportAnswer Answer(std::int64_t id, std::int64_t through, const std::string& text) {
  SupportAnswer a;
  a.id = id;
  a.deviceId = kDevice;
  a.sender = "staff";
  a.staffAccount = "ana";
  a.text = text;
  a.coins = 500;
  a.rate = true;
  a.answersThrough = through;
  a.createdAt = 1700000000;
  return a;
}

// The markup a page has once every escaped text is taken out: hostile texts must leave nothing behind.
void ExpectOnlyOwnMarkup(const std::string& page) {
  for (const char* unwanted : {"<script", "<img", "<svg", "</textarea><"})
    EXPECT_EQ(page.find(unwanted), std::string::npos) << unwanted << " in:\n" << page;
}

// Every form posts, and carries the token once.
void ExpectTokenInEveryForm(const std::string& page, const std::string& token) {
  static const std::regex form(R"(<form[^>]*>([\s\S]*?)</form>)");
  int forms = 0;
  for (std::sregex_iterator it(page.begin(), page.end(), form), end; it != end; ++it, ++forms) {
    EXPECT_NE(it->str(0).find("method=\"post\""), std::string::npos) << it->str(0);
    EXPECT_NE(it->str(1).find("<input type=\"hidden\" name=\"csrf\" value=\"" + token + "\">"), std::string::npos)
        << it->str(0);
  }
  EXPECT_GT(forms, 0);
}

TEST(HtmlTextTest, EscapesWhatWouldBeMarkupAndCutsAtCharacters) {
  EXPECT_EQ(EscapeHtml("a<b>&\"c'd"), "a&lt;b&gt;&amp;&quot;c&#39;d");
  EXPECT_EQ(EscapeHtml("中文 العربية"), "中文 العربية");
  EXPECT_EQ(ShortText("hello", 5), "hello");
  EXPECT_EQ(ShortText("hello!", 5), "hello\u2026");
  EXPECT_EQ(ShortText("ab中文", 4), "ab\u2026");  // never half of 中
  EXPECT_EQ(ShortText("ab中文", 5), "ab中\u2026");
}

TEST(StaffPagesTest, PlayerTextsAreShownAsTextOnEveryPage) {
  const ConsoleFrame frame{"ana", "tok123", "waiting", 3};
  for (const std::string& text : kHostile) {
    SCOPED_TRACE(text);
    ThreadView view;
    view.deviceId = kDevice;
    view.entries = MergeThread({Message(1, text)}, {Answer(1, 1, text)});
    view.form.text = text;
    view.form.coins = text;
    view.problem = text;
    const std::string thread = ThreadPage(frame, view);
    ExpectOnlyOwnMarkup(thread);
    EXPECT_NE(thread.find(EscapeHtml(text)), std::string::npos);

    ThreadSummary summary{kDevice, 2, 9, 1700000000, text};
    const std::string list = ThreadListPage(frame, ThreadFilter::Waiting, {summary}, 9);
    ExpectOnlyOwnMarkup(list);
    EXPECT_NE(list.find(EscapeHtml(text)), std::string::npos);

    ExpectOnlyOwnMarkup(SignInPage("tok", text, text));
    ExpectOnlyOwnMarkup(NoticePage(frame, text, text, "/staff", text));
  }
  // A staff name or sender is escaped in the grant log as well.
  SupportAnswer byScript = Answer(2, 0, "x");
  byScript.staffAccount = "";
  byScript.sender = "<script>alert(5)</script>";
  ExpectOnlyOwnMarkup(GrantLogPage(frame, {byScript}, std::nullopt));
}

TEST(StaffPagesTest, EveryFormCarriesTheToken) {
  const ConsoleFrame frame{"ana", "tok123", "", 0};
  ThreadView view;
  view.deviceId = kDevice;
  ExpectTokenInEveryForm(ThreadPage(frame, view), "tok123");
  ExpectTokenInEveryForm(ThreadListPage(frame, ThreadFilter::All, {}, std::nullopt), "tok123");
  ExpectTokenInEveryForm(GrantLogPage(frame, {}, std::nullopt), "tok123");
  ExpectTokenInEveryForm(NoticePage(frame, "t", "x", "/staff", "back"), "tok123");
  ExpectTokenInEveryForm(SignInPage("signin-tok", "", ""), "signin-tok");
}

TEST(StaffPagesTest, PagesCarryNoScriptAndNoInlineStyle) {
  const ConsoleFrame frame{"ana", "tok", "", 0};
  ThreadView view;
  view.deviceId = kDevice;
  view.entries = MergeThread({Message(1, "hi")}, {Answer(1, 1, "hello")});
  for (const std::string& page : {ThreadPage(frame, view), SignInPage("tok", "", ""),
                                  GrantLogPage(frame, {Answer(1, 1, "x")}, 5)}) {
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<style"), std::string::npos);
    EXPECT_EQ(page.find("style="), std::string::npos);
    EXPECT_FALSE(std::regex_search(page, std::regex(R"(<[^>]*\son[a-z]+=)"))) << "an event handler attribute";
  }
}

TEST(StaffPagesTest, AThreadLinksByItsEscapedIdentifier) {
  // The exponent's "+" would read as a space if it were not escaped in the address.
  EXPECT_EQ(ThreadPath(kDevice), "/staff/thread?device=k3v9x0q2mz_1712345678.5e%2b3");
}

TEST(SupportThreadTest, AnswersFollowTheLastMessageTheyReplyTo) {
  auto thread = MergeThread({Message(3, "a"), Message(5, "b"), Message(9, "c")},
                            {Answer(1, 0, "before any"), Answer(2, 5, "to b"), Answer(3, 5, "to b again"),
                             Answer(4, 9, "to c")});
  std::vector<std::string> order;
  for (const auto& e : thread)
    order.push_back(std::holds_alternative<SupportMessage>(e) ? std::get<SupportMessage>(e).text
                                                              : std::get<SupportAnswer>(e).text);
  EXPECT_EQ(order, (std::vector<std::string>{"before any", "a", "b", "to b", "to b again", "c", "to c"}));
}

}  // namespace
