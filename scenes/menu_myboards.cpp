// The own boards' list in its panel: a scroll view under the create button, and the template of
// one entry (the thumbnail or its stand-in label on the left, Edit and Play on the right).
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

struct ListLayout {
  Vec2 view, viewSize;  // the scroll view in the card
  float width, step;    // an entry's width and its step down the list (an entry is 10 less high)
  Vec2 frame;           // the thumbnail's frame, at the entry's left
  Vec2 button;          // Edit and Play, at its right
};

// The portrait card leaves 244 units inside its frame: the list is 240 wide.
const ListLayout kPortraitList{{0, -52}, {244, 306}, 240, 170, {120, 144}, {96, 46}};
const ListLayout kLandscapeList{{0, -64}, {580, 282}, 560, 170, {200, 144}, {220, 58}};

}  // namespace

void BuildOwnBoardsList(MenuBuild& b, GameObject* card) {
  MenuManager* m = b.mm();
  const ListLayout& l = b.portrait ? kPortraitList : kLandscapeList;

  // The view clips the list and takes the drags that scroll it.
  Image* view = b.kit.Box("MyBoardsView", card, l.view, l.viewSize, {0, 0, 0, 0.001f});
  view->gameObject()->AddComponent<RectMask>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  GameObject* content = b.kit.Node("ListOfMahjongs", view->gameObject(), {0, 0}, {l.width, 0}, Anchor::Top());
  scroll->content = content->rectTransform();
  m->ListOfMahjongs = content;
  m->my_board_step = l.step;
  m->my_board_list_width = l.width;

  const bool portrait = b.portrait;
  const PanelStyles& st = b.styles();
  m->MyMahjongEntry = [l, portrait, st](Engine& e, Transform* parent) {
    UiKit kit(e);
    PanelKit panels(kit, portrait);
    GameObject* list = parent ? parent->gameObject() : nullptr;
    Vec2 size{l.width, l.step - 10};
    GameObject* entry =
        panels.RoundedBox(list, "MyBoardEntry", {0, 0}, size, {0.93f, 0.88f, 0.78f, 1}, "button", Anchor::Top())
            ->gameObject();
    float frameX = -size.x / 2 + 10 + l.frame.x / 2;
    panels.RoundedBox(entry, "thumbnailFrame", {frameX, 0}, l.frame, {0.25f, 0.22f, 0.2f, 1}, "button");
    Image* thumb = kit.Box("thumbnail", entry, {frameX, 2}, l.frame - Vec2{12, 16}, Color::White());
    thumb->raycastTarget = false;
    kit.Label("preview", entry, "Preview unavailable", {frameX, 0}, l.frame - Vec2{16, 16}, st.note);
    // The labels of the three buttons follow, in their order.
    float buttonX = size.x / 2 - 10 - l.button.x / 2;
    float gap = l.button.y / 2 + 6;
    panels.TextButton(entry, "EditBtn", "Edit", {buttonX, gap}, l.button, {}, palette::kButton);
    panels.TextButton(entry, "PlayBtn", "Play", {buttonX, -gap}, l.button, {}, palette::kJade);
    panels.TextButton(entry, "PublishBtn", "Publish", {buttonX, -3 * gap}, l.button, {}, palette::kGold);
    return entry;
  };
}

}  // namespace scenes
