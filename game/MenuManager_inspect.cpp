// What the menu shows to tools: its fields by name.
#include "game/Languages_Menu.h"
#include "game/MenuManager.h"

using nlohmann::ordered_json;

namespace {
// A missing object or one without a rectTransform gives JSON null, not a zero pair, so a reader
// can tell an absent panel from one resting at {0, 0}.
ordered_json Position(const eng::GameObject* o) {
  if (!o || !o->rectTransform()) return nullptr;
  auto p = o->rectTransform()->anchoredPosition;
  return ordered_json::array({p.x, p.y});
}
ordered_json Size(const eng::GameObject* o) {
  if (!o || !o->rectTransform()) return nullptr;
  auto s = o->rectTransform()->sizeDelta;
  return ordered_json::array({s.x, s.y});
}
// Skips children already destroyed, so once CreateMsgFeed has cleared the old bubbles and added
// new ones only the standing ones count. The object is dereferenced unchecked: callers rule out
// null first.
int LiveChildren(const eng::GameObject* o) {
  int n = 0;
  for (const eng::Transform* c : o->transform().children()) n += !c->gameObject()->destroyed();
  return n;
}
}  // namespace

// A read-only snapshot; ordered_json keeps insertion order, so the output follows the order of the
// assignments here.
ordered_json MenuManager::Inspect() const {
  ordered_json j;
  j["facing_intro"] = facing_intro();
  j["facing_mid_intro"] = facing_mid_intro();
  j["facing_level"] = facing_level();
  j["facing_editor"] = facing_editor();
  j["facing_editor_ad"] = facing_editor_ad();
  j["facing_community"] = facing_community();
  j["facing_community_error"] = facing_community_error();
  j["facing_customize"] = facing_customize();
  j["facing_purchase"] = facing_purchase();
  j["facing_options"] = facing_options();
  j["facing_msg"] = facing_msg();
  j["moving"] = moving();
  j["px_width"] = px_width;
  j["px_height"] = px_height;
  j["current_level"] = current_level;
  j["level_count"] = level_count;
  j["start_at_level"] = start_at_level;
  j["current_coins"] = current_coins;
  j["rewardedAvailable"] = rewardedAvailable;
  j["secondsleft"] = secondsleft;
  j["countdownrunning"] = countdownrunning;
  j["showHandHint"] = showHandHint;
  j["hasSound"] = hasSound;
  j["today"] = today;
  j["load_customize"] = shop.load_customize;
  j["load_options"] = load_options;
  j["editor_loaded"] = editor_loaded;
  j["loading_community_data"] = loading_community_data;
  j["loaded_topmahjong"] = loaded_topmahjong;
  j["loaded_newmahjong"] = loaded_newmahjong;
  j["load_community_iteration"] = load_community_iteration;
  j["community_entries"] = community_entries.size();
  j["ListOfThumbnails"] = ListOfThumbnails;
  j["ListOfBoards"] = Position(ListOfBoards);
  j["ListOfBoards_size"] = Size(ListOfBoards);
  j["msg_bubbles"] = ListOfMsg ? LiveChildren(ListOfMsg) : 0;
  // Where the next bubble's top goes, counting downwards from -10: a bubble whose text is 40 high
  // moves it by 40 + 30, to -80.
  j["msg_cursor"] = msg_cursor;
  j["ListOfMsg"] = Position(ListOfMsg);
  j["ListOfMsg_size"] = Size(ListOfMsg);
  // Items without a price get no entry. Each flag becomes a top-level key, so a flag equal to a
  // field name used above would overwrite that field's value.
  for (auto& item : kCatalogue)
    if (item.price > 0) j[item.flag] = shop.Owns(item);
  j["step_container"] = step_container;
  j["width_background"] = width_background;
  // Here 0 also stands for a missing background, unlike the panels' positions, which turn null.
  j["background_x"] = background ? background->transform().localPosition().x : 0.0f;
  j["minSwipeDist"] = minSwipeDist;
  j["minSwipeTime"] = minSwipeTime;
  j["speed"] = speed;
  j["accuracy"] = accuracy;
  j["language"] = lang ? lang->language : "";
  // the switches' pictures (their names tell the state)
  j["soundBtn"] = soundBtn && soundBtn->sprite ? soundBtn->sprite->name : "";
  j["autoZoomBtn"] = autoZoomBtn && autoZoomBtn->sprite ? autoZoomBtn->sprite->name : "";
  j["IntroContainer"] = Position(IntroContainer);
  j["MidIntroContainer"] = Position(MidIntroContainer);
  // Slot 0 holds the page shown or waiting at the side. While pages turn, the leaving one sits in
  // slot 1 and is not reported.
  j["LevelContainer"] = Position(containersArray[0]);
  j["EditorContainer"] = Position(EditorContainer);
  j["CommunityContainer"] = Position(CommunityContainer);
  j["CustomizeContainer"] = Position(CustomizeContainer);
  j["PurchaseContainer"] = Position(shop.PurchaseContainer);
  j["OptionContainer"] = Position(OptionContainer);
  j["MsgContainer"] = Position(MsgContainer);
  return j;
}
