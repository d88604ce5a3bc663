#pragma once
// The staff console's pages as HTML, from what the storage holds. Pages carry no script at all and no inline
// style (the console's Content-Security-Policy forbids both); their look is the style sheet's. Every text that
// did not come from here is escaped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage.h"
#include "server/support_thread.h"

namespace server {

// What every signed-in page shows around its content.
struct ConsoleFrame {
  std::string staffName;  // empty: signed out, no navigation
  std::string csrfToken;  // the session's, put into every form
  std::string section;    // "waiting", "all", "grants" or "" (marks the navigation's current entry)
  std::int64_t waiting = 0;
};

// The answer form's values, as typed (kept when the answer is refused).
struct AnswerForm {
  std::string text;
  std::string coins, level;
  bool noAds = false, rate = false;
  std::int64_t through = 0;  // the last message shown when the form was written
};

struct ThreadView {
  std::string deviceId;
  std::vector<ThreadEntry> entries;
  AnswerForm form;
  std::string problem;  // why the last answer was refused
  std::string notice;   // what the last answer did
};

std::string SignInPage(const std::string& csrfToken, const std::string& name, const std::string& problem);
std::string ThreadListPage(const ConsoleFrame& frame, ThreadFilter filter, const std::vector<ThreadSummary>& threads,
                           std::optional<std::int64_t> olderBefore);
std::string ThreadPage(const ConsoleFrame& frame, const ThreadView& view);
std::string GrantLogPage(const ConsoleFrame& frame, const std::vector<SupportAnswer>& grants,
                         std::optional<std::int64_t> olderBefore);
// A page that only tells something (a refused form, an ended session, a failure), with a way on.
std::string NoticePage(const ConsoleFrame& frame, const std::string& title, const std::string& text,
                       const std::string& linkPath, const std::string& linkText);

// The address of a device's thread in the console.
std::string ThreadPath(const std::string& deviceId);

const std::string& ConsoleStyleSheet();

}  // namespace server
