// The messages panel, rising over the intro: a card with the feed of the thread (a scroll view that
// clips it), the text input and the send button. The three bubble templates: the player's on the
// right in jade, the staff's on the left in sand, and the rate button.
#include "game/MessageBubble.h"
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

struct MessagesLayout {
  Vec2 card;
  MenuManager::MessageFeedLayout feed;
  float feedY;
  Vec2 input, inputSize;
  Vec2 send, sendSize;
  Vec2 rateSize;  // the rate bubble
  size_t characterLimit;
};

// Portrait: the feed 230 wide and 230 high, bubbles' texts at most 160 wide. The landscape card
// is wider and its texts take more units.
const MessagesLayout kPortraitMessages{{272, 420}, {230, 230, 160}, 42, {0, -110}, {230, 44},
                                       {0, -163}, {130, 42}, {150, 34}, 500};
const MessagesLayout kLandscapeMessages{{640, 440}, {560, 260, 360}, 20, {-80, -152}, {400, 56},
                                        {205, -152}, {150, 56}, {260, 38}, 500};

const Color kPlayer{0.13f, 0.55f, 0.42f, 1};
const Color kStaff{0.93f, 0.88f, 0.78f, 1};
const Color kField{1, 1, 1, 1};
const Color kHint{0.45f, 0.42f, 0.38f, 1};

// A bubble: a rounded box hung from the feed's top-right (the player's) or top-left corner, its
// text in the middle with 10 units around it, sized by the menu to its text.
ObjectTemplate Bubble(bool portrait, const char* name, Color color, Color ink, Anchor hang) {
  return [=](Engine& e, Transform* parent) {
    UiKit kit(e);
    MenuArt art(kit);
    // Flat, with round corners: a bubble, not a button.
    Image* box = kit.Box(name, parent ? parent->gameObject() : nullptr, {0, 0}, {40, 40}, Color::White(), {}, hang);
    box->sprite = art.Drawn(color, StandIn::Rounded);
    box->type = Image::Type::Sliced;
    box->raycastTarget = false;
    TextStyle style = StylesFor(portrait).body;
    style.color = ink;
    style.align = TextAnchor::UpperLeft;
    auto* parts = box->gameObject()->AddComponent<MessageBubble>();
    parts->text = kit.Label("msg", box->gameObject(), "", {0, 0}, {20, 20}, style);
    return box->gameObject();
  };
}

}  // namespace

void BuildMessagesPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  const MessagesLayout& l = b.portrait ? kPortraitMessages : kLandscapeMessages;
  const PanelStyles& st = b.styles();
  GameObject* card = b.RisingPanel("MsgContainer", l.card, &m->MsgContainer);
  b.KeyTitle("issue", card);
  b.panels.CloseButton(card, "HideMsg", [m] { m->HideMsg(); });
  m->message_feed = l.feed;

  // The feed: its content hangs from the top of a view that clips it and takes the drags.
  const Vec2 viewSize{static_cast<float>(l.feed.width), static_cast<float>(l.feed.visibleHeight)};
  Image* view = b.kit.Box("MsgView", card, {0, l.feedY}, viewSize, {0, 0, 0, 0.04f});
  view->gameObject()->AddComponent<RectMask>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  GameObject* content = b.kit.Node("ListOfMsg", view->gameObject(), {0, 0}, {viewSize.x, 0}, Anchor::Top());
  scroll->content = content->rectTransform();
  m->ListOfMsg = content;

  // The text input, with the catalogue's hint while it is empty; Enter sends too.
  Image* box = b.panels.RoundedBox(card, "InputMsg", l.input, l.inputSize, kField, "button");
  auto* field = box->gameObject()->AddComponent<InputField>();
  TextStyle typed = st.body;
  typed.align = TextAnchor::MiddleLeft;
  const Vec2 inside = l.inputSize - Vec2{24, 8};
  field->textComponent = b.kit.Label("InputMsgText", box->gameObject(), "", {0, 0}, inside, typed);
  field->textComponent->wrap = false;
  TextStyle hint = typed;
  hint.color = kHint;
  hint.style = FontStyle::Italic;
  field->placeholder = b.Key("type_here", box->gameObject(), {0, 0}, inside, hint);
  // At most 500 characters: never more than the 2000 bytes the service takes.
  field->characterLimit = static_cast<int>(l.characterLimit);
  field->onSubmit = [m](const std::string&) { m->SendMsg(); };
  m->InputMsg = field;
  b.KeyButton("SendMsg", "send_", card, l.send, l.sendSize, palette::kJade, st.button, [m] { m->SendMsg(); });

  const bool portrait = b.portrait;
  m->userMsgTemplate = Bubble(portrait, "userMsg", kPlayer, palette::kCream, Anchor::TopRight());
  m->quorelMsgTemplate = Bubble(portrait, "quorelMsg", kStaff, palette::kInk, Anchor::TopLeft());
  const Vec2 rateSize = l.rateSize;
  m->rateMsgTemplate = [portrait, rateSize](Engine& e, Transform* parent) {
    UiKit kit(e);
    PanelKit panels(kit, portrait);
    Button* btn = panels.TextButton(parent ? parent->gameObject() : nullptr, "RateBubble", "Rate the app", {0, 0},
                                    rateSize, {}, palette::kGold, {panels.styles().button.size, palette::kInk, FontStyle::Bold});
    btn->gameObject()->rectTransform()->anchorMin = btn->gameObject()->rectTransform()->anchorMax = {0, 1};
    btn->gameObject()->rectTransform()->pivot = {0, 1};
    auto* parts = btn->gameObject()->AddComponent<MessageBubble>();
    parts->button = btn;
    parts->text = PanelKit::LabelOf(btn);
    return btn->gameObject();
  };
}

}  // namespace scenes
