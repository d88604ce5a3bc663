#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

Text* MenuBuild::Key(const std::string& key, GameObject* parent, Vec2 pos, Vec2 size, TextStyle style, Anchor a) {
  Text* t = kit.Label(key, parent, lang.EnglishText(key), pos, size, style, a);
  lang.elements[key] = t;
  return t;
}

Text* MenuBuild::KeyTitle(const std::string& key, GameObject* card) {
  Text* t = panels.Title(card, key, lang.EnglishText(key));
  lang.elements[key] = t;
  return t;
}

Button* MenuBuild::KeyButton(const std::string& name, const std::string& key, GameObject* parent, Vec2 pos, Vec2 size,
                             Color color, TextStyle style, std::function<void()> onClick) {
  Button* b = panels.RoundedButton(parent, name, pos, size, color, std::move(onClick));
  Key(key, b->gameObject(), {0, 2}, {size.x - 16, size.y - 6}, style);
  return b;
}

Button* MenuBuild::Wrapped(const std::string& element, const std::string& handler, GameObject* parent, Vec2 pos,
                           Vec2 size, const std::string& picture, Color fallback, std::function<void()> onClick,
                           StandIn shape) {
  GameObject* holder = kit.Node(element, parent, pos, size);
  return art.PictureButton(handler, holder, {0, 0}, {0, 0}, picture, fallback, std::move(onClick), shape,
                           Anchor::Stretch());
}

GameObject* MenuBuild::SidePanel(const std::string& name, const std::string& titleKey, const std::string& closeName,
                                 std::function<void()> onClose, Vec2 cardPos, Vec2 cardSize, GameObject** panelOut) {
  GameObject* panel = kit.Node(name, stage, {stageSize().x, 0}, stageSize());
  if (panelOut) *panelOut = panel;
  GameObject* card = panels.CardBox(panel, name + "Card", cardPos, cardSize);
  KeyTitle(titleKey, card);
  panels.CloseButton(card, closeName, std::move(onClose));
  return card;
}

GameObject* MenuBuild::RisingPanel(const std::string& name, Vec2 cardSize, GameObject** panelOut) {
  Card c = panels.DimCard(canvas, name, cardSize, {0, -stageSize().y});
  if (panelOut) *panelOut = c.layer;
  return c.card;
}

GameObject* MenuBuild::Tile(GameObject* parent, Vec2 pos, float height, int face, float degrees) {
  // The body picture is 16 pixels larger than the face, its edge on the left and at the bottom.
  float k = height / 180;
  GameObject* tile = kit.Node("tile", parent, pos, {132 * k, 180 * k});
  tile->transform().setLocalEulerAngles({0, 0, degrees});
  Image* body = kit.Box("body", tile, {0, 0}, {132 * k, 180 * k}, {0.95f, 0.9f, 0.78f, 1});
  body->sprite = kit.res().Sprite("tiles/body.png", 1);
  body->raycastTarget = false;
  Image* front = kit.Box("face", tile, {8 * k, 8 * k}, {116 * k, 164 * k}, Color::White());
  front->sprite = kit.res().Sprite("tiles/classic/" + std::to_string(face) + ".png", 1);
  front->raycastTarget = false;
  if (!front->sprite) front->color = palette::kCream;
  return tile;
}

bool MenuBuild::Emblem(GameObject* parent, Vec2 pos, float width, const std::string& picture) {
  if (art.Has(picture)) {
    // The logo picture: three tiles over the title, 560 × 220.
    Image* logo = art.Picture("logoPicture", parent, pos, {width, width * 220 / 560}, picture, palette::kGold);
    logo->raycastTarget = false;
    return true;
  }
  const float height = width * 0.4f;
  GameObject* fan = kit.Node("logoTiles", parent, {pos.x, pos.y + height * 0.3f}, {height * 1.4f, height});
  // Three dragons, fanned like a hand of tiles.
  Tile(fan, {-height * 0.38f, -height * 0.04f}, height * 0.78f, 31, 14);
  Tile(fan, {height * 0.38f, -height * 0.04f}, height * 0.78f, 33, -14);
  Tile(fan, {0, height * 0.04f}, height * 0.82f, 32, 0);
  return false;
}

void MenuBuild::Shade(Text* t) {
  auto* s = t->gameObject()->AddComponent<Shadow>();
  s->effectColor = {0, 0, 0, 0.45f};
  s->effectDistance = {1.5f, -1.5f};
}

}  // namespace scenes
