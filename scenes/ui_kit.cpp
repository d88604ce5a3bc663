#include "scenes/ui_kit.h"

#include "platform/core/rect_transform.h"

using namespace eng;

namespace scenes {

GameObject* UiKit::Node(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Anchor a) {
  GameObject* o = e_.CreateObject(name, parent ? &parent->transform() : nullptr);
  auto* r = o->AddComponent<RectTransform>();
  r->anchorMin = a.min;
  r->anchorMax = a.max;
  r->pivot = a.pivot;
  r->sizeDelta = size;
  r->anchoredPosition = pos;
  return o;
}

// Pictures drawn white to take the colour they are given; the others keep their own colours, and
// the colour given is only what shows while a picture is missing.
static bool TakesTint(const std::string& picture) {
  static const char* tinted[] = {"button", "badge", "icon_home", "icon_pause", "icon_restart", "icon_next", "icon_close",
                                 "icon_settings", "icon_messages", "icon_gift", "icon_share", "icon_play", "icon_lock",
                                 "arrow_left", "arrow_right", "arrow_end", "arrow_begin"};
  for (const char* t : tinted)
    if (picture == t) return true;
  return false;
}

Image* UiKit::Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color,
                  const std::string& sprite, Anchor a) {
  GameObject* o = Node(name, parent, pos, size, a);
  auto* img = o->AddComponent<Image>();
  img->color = color;
  if (!sprite.empty()) {
    img->sprite = Sprite(sprite);
    if (img->sprite && img->sprite->border[0] > 0) img->type = Image::Type::Sliced;
    if (img->sprite && !TakesTint(sprite)) img->color = {1, 1, 1, color.a};
  }
  return img;
}

Text* UiKit::Label(const std::string& name, GameObject* parent, const std::string& text, Vec2 pos, Vec2 size,
                   TextStyle s, Anchor a) {
  GameObject* o = Node(name, parent, pos, size, a);
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = s.size;
  t->color = s.color;
  t->fontStyle = s.style;
  t->alignment = s.align;
  return t;
}

Button* UiKit::Btn(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite,
                   Color color, std::function<void()> onClick, Anchor a) {
  Image* img = Box(name, parent, pos, size, color, sprite, a);
  auto* b = img->gameObject()->AddComponent<Button>();
  if (onClick) b->AddListener(std::move(onClick));
  return b;
}

Text* UiKit::BtnLabel(Button* b, const std::string& text, TextStyle style) {
  GameObject* o = b->gameObject();
  Vec2 size = o->rectTransform()->sizeDelta;
  return Label(o->name + "Label", o, text, {0, 0}, size, style);
}

std::shared_ptr<eng::Sprite> UiKit::Sprite(const std::string& name, float border) {
  // The UI pictures are drawn at twice their display size: 200 pixels per unit where a sprite
  // usually has 100, so nine-slice borders come out at half their pixels.
  auto s = res_.Sprite("ui/" + name + ".png", 200);
  // Buttons and cards stretch by nine slices with borders of 48 pixels (24 units).
  if (s && border <= 0 && (name == "button" || name == "panel")) border = 48;
  if (s && border > 0)
    for (float& b : s->border) b = border;
  return s;
}

std::shared_ptr<eng::Sprite> UiKit::Named(const std::string& file, const std::string& name) {
  auto base = Sprite(file);
  if (!base) return nullptr;
  auto s = std::make_shared<eng::Sprite>(*base);
  s->name = name;
  return s;
}

}  // namespace scenes
