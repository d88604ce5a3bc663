// The messages panel: the support thread shown as a feed of bubbles, the player's messages stored
// and sent to the game's service (a failed one kept, marked and sent again at a later start), the
// commands typed as messages, and the staff's answers fetched and applied.
//
// Sends and answer fetches run side by side as step routines; each one loads, changes and saves
// the whole thread file within one step, never waiting in between, so none loses another's change.
#include <climits>
#include <cmath>

#include "game/AdManager.h"
#include "game/CatalogueTexts.h"
#include "game/DeviceId.h"
#include "game/GameServices.h"
#include "game/Languages_Menu.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "game/MessageBubble.h"
#include "game/PlayerData.h"
#include "game/ServicePages.h"
#include "game/SettingsKeys.h"
#include "game/SupportCommands.h"
#include "game/SupportThread.h"
#include "platform/core/utf8.h"
#include "platform/doc/lenient.h"
#include "platform/doc/url.h"
#include "platform/net/web_client.h"

using namespace eng;
using nlohmann::ordered_json;

namespace {

// The feed shows the latest messages of a thread that grew past this (its file keeps them all).
constexpr size_t kMaxFeedMessages = 500;
// What the service takes in one message.
constexpr size_t kMaxMessageBytes = 2000;

bool IsUser(const ordered_json& m) { return doc::Text(m, "sender") == "user"; }

// The element a send stored: where it was put when the thread still holds it there, else the
// latest player's message with that text (the file was set aside and started anew meanwhile).
// -1 when the thread no longer has it.
int FindSent(const ordered_json& data, int at, const std::string& content) {
  auto matches = [&](int i) {
    const ordered_json& m = data[static_cast<size_t>(i)];
    return IsUser(m) && doc::Text(m, "msg") == content;
  };
  const int n = static_cast<int>(data.size());
  if (at >= 0 && at < n && matches(at)) return at;
  for (int i = n - 1; i >= 0; --i)
    if (matches(i)) return i;
  return -1;
}

bool AnyUnsent(const ordered_json& data) {
  for (const ordered_json& m : data)
    if (doc::Text(m, "sent") == "no") return true;
  return false;
}

// Arabic letters are joined and put in visual order for the renderer; other texts show as typed.
bool HasArabic(const std::string& text) {
  for (char32_t cp : utf8::Decode(text)) {
    if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
        (cp >= 0xFE70 && cp <= 0xFEFF))
      return true;
  }
  return false;
}

std::string Shown(const std::string& text) { return HasArabic(text) ? ShapeRightToLeft(text) : text; }

}  // namespace

// ---- the panel

void MenuManager::DisplayMsg() {
  CreateMsgFeed();  // even when the panel then does not open
  if (!Go(MenuMoveId::ShowMessages)) return;
  auto& prefs = Prefs(engine());
  if (setting::Get(prefs, setting::notification) == 1) {
    if (notification) notification->SetActive(false);
    setting::Set(prefs, setting::notification, 0);
  }
  if (support_thread::Exists(engine()) && setting::Get(prefs, setting::awaiting_answer))
    StartCoroutine(GetMsgFromQuorel(), "GetMsgFromQuorel");
}

void MenuManager::HideMsg() {
  if (!Go(MenuMoveId::HideMessages)) return;
  if (InputMsg) InputMsg->focused = false;  // the keyboard goes with the panel
}

std::optional<ordered_json> MenuManager::LoadThread() {
  if (support_thread::SetAsideIfDamaged(engine()) && lang) {
    std::string& message = LevelSelection::menu_message;
    if (!IsCoroutineRunning("ShowMenuMessage") && message.empty()) {
      StartCoroutine(ShowMenuMessage(lang->thread_unreadable), "ShowMenuMessage");
    } else {
      message += message.empty() ? "" : "\n";  // the menu shows it at its start, after any other notice
      message += lang->thread_unreadable;
    }
  }
  return support_thread::Load(engine());
}

// ---- the feed

GameObject* MenuManager::AddBubble(const ordered_json& message) {
  const std::string text = doc::Text(message, "msg");
  const ObjectTemplate& kind = IsUser(message)                       ? userMsgTemplate
                               : text == support_thread::kRateMarker ? rateMsgTemplate
                                                                     : quorelMsgTemplate;
  GameObject* bubble = kind && ListOfMsg ? engine().Instantiate(kind, &ListOfMsg->transform()) : nullptr;
  if (!bubble) return nullptr;
  auto* parts = bubble->GetComponent<MessageBubble>();
  auto* r = bubble->rectTransform();
  float h = 10;  // the rate bubble keeps its template's size
  if (parts && parts->button) {
    parts->button->SetListener([this] { RateTheApp(); });
    if (parts->text) parts->text->text = lang ? lang->rate : "Rate the app";
  } else if (parts && parts->text && r) {
    Text* t = parts->text;
    t->text = Shown(text);
    // Right-to-left lines end at the bubble's right edge.
    if (HasArabic(text)) t->alignment = TextAnchor::UpperRight;
    // The bubble fits its text: as wide as its longest line up to the widest a bubble may be, as
    // high as the text wrapped to that width, with 10 units around.
    const float width = std::min(std::ceil(t->preferredWidth()), static_cast<float>(max_width_msg));
    if (auto* tr = t->gameObject()->rectTransform()) tr->sizeDelta = {width, 10000};
    h = std::ceil(t->preferredHeight());
    if (auto* tr = t->gameObject()->rectTransform()) tr->sizeDelta = {width, h};
    r->sizeDelta = {width + 20, h + 20};
  }
  if (r) r->anchoredPosition = {0, msg_cursor};
  msg_cursor -= h + 30;
  return bubble;
}

void MenuManager::FitFeed() {
  RectTransform* r = ListOfMsg ? ListOfMsg->rectTransform() : nullptr;
  if (!r) return;
  const float height = std::fabs(msg_cursor);
  r->sizeDelta = {static_cast<float>(width_ListOfMsg), height};
  // A feed taller than its view opens on its last message.
  r->anchoredPosition = {0, height > max_ListOfMsg ? height - max_ListOfMsg + 10 : 0};
}

void MenuManager::CreateMsgFeed() {
  if (!support_thread::Exists(engine()) || !ListOfMsg) return;
  for (Transform* child : ListOfMsg->transform().children()) engine().Destroy(child->gameObject());
  auto thread = LoadThread();
  msg_cursor = -10;
  if (thread) {
    const ordered_json& data = support_thread::Messages(*thread);
    const size_t first = data.size() > kMaxFeedMessages ? data.size() - kMaxFeedMessages : 0;
    for (size_t i = first; i < data.size(); ++i)
      if (data[i].is_object()) AddBubble(data[i]);
  }
  FitFeed();
}

// ---- sending

void MenuManager::SendMsg() {
  if (!InputMsg) return;
  // What the service takes; the text field holds no more than this anyway.
  std::string text = support_answer::CutText(InputMsg->text, kMaxMessageBytes);
  if (text.empty()) return;
  Play_Sound("btn");
  InputMsg->text.clear();
  InputMsg->caret = 0;
  AddBubble({{"sender", "user"}, {"msg", text}});
  FitFeed();

  if (const support_commands::Command* command = support_commands::Find(text)) {
    command->apply(Prefs(engine()));
    if (command->reloadsMenu) engine().LoadScene(Build(engine()).menuScene());
    return;
  }
  StartCoroutine(SendToQuorelServer(text), "SendToQuorelServer");
}

void MenuManager::SendRemainingMsg() {
  auto thread = LoadThread();
  if (!thread) return;
  const ordered_json& data = support_thread::Messages(*thread);
  for (size_t i = 0; i < data.size(); ++i)
    if (data[i].is_object() && doc::Text(data[i], "sent") == "no")
      StartCoroutine(SendToQuorelServer(doc::Text(data[i], "msg"), static_cast<int>(i)), "SendToQuorelServer");
}

Routine MenuManager::SendToQuorelServer(std::string content, int resend) {
  const bool fresh = resend < 0;
  int at = resend;
  if (fresh) {
    auto thread = LoadThread().value_or(ordered_json{{"data", ordered_json::array()}});
    ordered_json& data = support_thread::Messages(thread);
    data.push_back({{"sender", "user"}, {"msg", content}});
    at = static_cast<int>(data.size()) - 1;
    support_thread::Save(engine(), thread);
  }

  std::shared_ptr<net::WebRequest> request;
  std::string url = ServicePageUrl(
      engine(), doc::Query("/msg/sendmessage.php", {{"device_id", doc::Unescaped(Get_device_id())}, {"msg", content}}));
  if (auto* web = engine().service<net::WebClient>(); web && !url.empty()) {
    request = web->Get(url);
    co_await WaitFor(request);
  }
  const bool sent = request && request->error().empty();

  auto& prefs = Prefs(engine());
  auto thread = LoadThread();
  if (sent) {
    setting::Set(prefs, setting::awaiting_answer, true);
    if (thread) {
      // Only this message is known to have gone: others waiting to be sent again keep their mark.
      ordered_json& data = support_thread::Messages(*thread);
      int own = FindSent(data, at, content);
      if (own >= 0 && doc::Text(data[static_cast<size_t>(own)], "sent") == "no") {
        data[static_cast<size_t>(own)]["sent"] = "yes";
        support_thread::Save(engine(), *thread);
      }
      if (setting::Get(prefs, setting::SendMessage) == 1 && !AnyUnsent(data)) setting::Set(prefs, setting::SendMessage, 0);
    } else if (setting::Get(prefs, setting::SendMessage) == 1) {
      setting::Set(prefs, setting::SendMessage, 0);
    }
  } else if (fresh) {
    if (thread) {
      ordered_json& data = support_thread::Messages(*thread);
      int own = FindSent(data, at, content);
      if (own >= 0) {
        data[static_cast<size_t>(own)]["sent"] = "no";
        support_thread::Save(engine(), *thread);
      }
    }
    setting::Set(prefs, setting::SendMessage, 1);
  }
  // A failed resend changes nothing: its message keeps "sent" "no" and is tried at the next start.
}

std::string MenuManager::Get_device_id() {
  auto& prefs = Prefs(engine());
  std::string id = setting::Get(prefs, setting::device_id);
  if (!id.empty()) return id;
  id = device_id::Make(engine().random(), engine().clock().Now());
  setting::Set(prefs, setting::device_id, id);
  return id;
}

// ---- answers

Routine MenuManager::GetMsgFromQuorel() {
  std::shared_ptr<net::WebRequest> request;
  std::string url =
      ServicePageUrl(engine(), doc::Query("/msg/getanswer.php", {{"device_id", doc::Unescaped(Get_device_id())}}));
  if (auto* web = engine().service<net::WebClient>(); web && !url.empty()) {
    request = web->Get(url);
    co_await WaitFor(request);
  }
  if (request && request->error().empty())
    if (auto answer = support_answer::Read(request->text(), levels_.count())) ApplyAnswer(*answer);
  CreateMsgFeed();
}

void MenuManager::ApplyAnswer(const support_answer::Answer& answer) {
  auto& prefs = Prefs(engine());
  setting::Set(prefs, setting::awaiting_answer, false);
  auto thread = LoadThread().value_or(ordered_json{{"data", ordered_json::array()}});
  ordered_json& data = support_thread::Messages(thread);
  if (notification) notification->SetActive(true);
  setting::Set(prefs, setting::notification, 1);
  // An answer that only grants something adds no empty bubble.
  if (!answer.msg.empty()) data.push_back({{"sender", "quorel"}, {"msg", answer.msg}});

  if (answer.coins > 0) {
    wallet.Grant(engine(), answer.coins);
    Set_text_balance(current_coins);
  }
  if (answer.level > current_level && player_data::Exists(engine())) {
    current_level = answer.level;
    if (auto doc = player_data::Load(engine())) {
      (*doc)["level"] = std::to_string(answer.level);
      player_data::Save(engine(), *doc);
    }
  }
  if (answer.no_ads) {
    setting::Set(prefs, setting::noads);
    if (AdManager* ads = AdManager::instance) ads->BoughtNoAds();
  }
  if (answer.rate) data.push_back({{"sender", "quorel"}, {"msg", support_thread::kRateMarker}});
  support_thread::Save(engine(), thread);
}
