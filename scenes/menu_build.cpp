/*
 * Building blocks shared by the menu's panels: translated labels and buttons, cards that start off
 * the stage, and the emblem with the game's title. Texts made from a key start in English and are
 * entered in lang.elements under that key. The panel helpers return the card to fill and hand the
 * enclosing panel out through a pointer, which may be null.
 */
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

// A key has one entry in lang.elements, so a second label with the same key takes the place of the
// first there.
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
  // The label is a child of the button, a little smaller than it and raised by 2 units.
  Key(key, b->gameObject(), {0, 2}, {size.x - 16, size.y - 6}, style);
  return b;
}

Button* MenuBuild::Wrapped(const std::string& element, const std::string& handler, GameObject* parent, Vec2 pos,
                           Vec2 size, const std::string& picture, Color fallback, std::function<void()> onClick,
                           StandIn shape) {
  // The holder carries the position and size, and the button stretches to fill it. To show or hide
  // the element, switch the holder, which is the returned button's parent, as the community panel
  // does with its accept button.
  GameObject* holder = kit.Node(element, parent, pos, size);
  return art.PictureButton(handler, holder, {0, 0}, {0, 0}, picture, fallback, std::move(onClick), shape,
                           Anchor::Stretch());
}

GameObject* MenuBuild::SidePanel(const std::string& name, const std::string& titleKey, const std::string& closeName,
                                 std::function<void()> onClose, Vec2 cardPos, Vec2 cardSize, GameObject** panelOut) {
  // The panel starts one stage width to the right of the stage's centre, out of view, and the card
  // is placed relative to it.
  GameObject* panel = kit.Node(name, stage, {stageSize().x, 0}, stageSize());
  if (panelOut) *panelOut = panel;
  GameObject* card = panels.CardBox(panel, name + "Card", cardPos, cardSize);
  KeyTitle(titleKey, card);
  panels.CloseButton(card, closeName, std::move(onClose));
  return card;
}

GameObject* MenuBuild::RisingPanel(const std::string& name, Vec2 cardSize, GameObject** panelOut) {
  // The offset is one full stage height downwards.
  Card c = panels.DimCard(canvas, name, cardSize, {0, -stageSize().y});
  if (panelOut) *panelOut = c.layer;
  return c.card;
}

GameObject* MenuBuild::Tile(GameObject* parent, Vec2 pos, float height, int face, float degrees) {
  // The body picture is 16 pixels larger than the face, its edge on the left and at the bottom.
  float k = height / 180;
  GameObject* tile = kit.Node("tile", parent, pos, {132 * k, 180 * k});
  // The turn is set on the parent, so the body and the face tilt together.
  tile->transform().setLocalEulerAngles({0, 0, degrees});
  Image* body = kit.Box("body", tile, {0, 0}, {132 * k, 180 * k}, {0.95f, 0.9f, 0.78f, 1});
  body->sprite = kit.res().Sprite("tiles/body.png", 1);
  body->raycastTarget = false;
  // Moving the smaller face by 8 right and up lines it up with the body's right and top edges and
  // leaves the 16 units of edge at the left and bottom.
  Image* front = kit.Box("face", tile, {8 * k, 8 * k}, {116 * k, 164 * k}, Color::White());
  front->sprite = kit.res().Sprite("tiles/classic/" + std::to_string(face) + ".png", 1);
  front->raycastTarget = false;
  // Without a face picture the tile shows a plain cream front.
  if (!front->sprite) front->color = palette::kCream;
  return tile;
}

Text* MenuBuild::EmblemAndTitle(GameObject* parent, const std::string& titleName, Vec2 boxPos, Vec2 boxSize,
                                float emblemWidth, int titleFont) {
  // The emblem picture is 560 × 112: the three tiles with room for their shadows.
  const float emblemHeight = emblemWidth * 112 / 560;
  // The emblem hangs from the box's top edge and the title gets what is left. In the portrait
  // welcome box (y -17, height 200, emblem width 270) the emblem is 54 high, the top is 83 and the
  // emblem's centre 56; the title's room is 146 high around -44 and ends at the box's bottom,
  // -117.
  const float top = boxPos.y + boxSize.y / 2;
  const Vec2 emblemAt{boxPos.x, top - emblemHeight / 2};
  if (art.Has("emblem")) {
    art.Picture("logoPicture", parent, emblemAt, {emblemWidth, emblemHeight}, "emblem", palette::kGold)->raycastTarget =
        false;
  } else {
    // Three tiles drawn in its place, fanned like a hand.
    const float h = emblemHeight;
    GameObject* fan = kit.Node("logoTiles", parent, emblemAt, {h * 2.4f, h});
    Tile(fan, {-h * 0.66f, -h * 0.04f}, h * 0.86f, 27, 13);
    Tile(fan, {h * 0.66f, -h * 0.04f}, h * 0.86f, 32, -13);
    // The middle tile is added last so that it lies over the two tilted ones, whose corners reach
    // behind it.
    Tile(fan, {0, h * 0.04f}, h * 0.9f, 31, 0);
  }
  // The letters: the heavy serif of the game's name, gold on a jade rim, as the logo drew them.
  const Vec2 room{boxSize.x, boxSize.y - emblemHeight};
  // Aligned to the top of its room, so the letters stay close under the emblem and spare height
  // falls below them.
  Text* title = kit.Label(titleName, parent, lang.title, {boxPos.x, top - emblemHeight - room.y / 2}, room,
                          {titleFont, kTitleGold, FontStyle::Normal, TextAnchor::UpperCenter});
  title->font = "Noto Serif Black";
  title->lineSpacing = 0.7f;
  auto* rim = title->gameObject()->AddComponent<Outline>();
  rim->effectColor = kTitleRim;
  rim->effectDistance = {1.6f, -1.6f};
  auto* shadow = title->gameObject()->AddComponent<Shadow>();
  shadow->effectColor = {0, 0, 0, 0.5f};
  shadow->effectDistance = {1.5f, -3.5f};
  return title;
}

const Color MenuBuild::kTitleGold{1, 0.84f, 0.33f, 1};
const Color MenuBuild::kTitleRim{0.04f, 0.24f, 0.16f, 1};

// Adds a new Shadow on each call, so call it once per text.
void MenuBuild::Shade(Text* t) {
  auto* s = t->gameObject()->AddComponent<Shadow>();
  s->effectColor = {0, 0, 0, 0.45f};
  s->effectDistance = {1.5f, -1.5f};
}

}  // namespace scenes
