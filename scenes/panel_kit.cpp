/*
 * Builds dimmed layers, framed cards and rounded buttons out of UiKit's plain boxes and labels.
 * DimCard goes through CardBox and TextButton through RoundedButton, and both paths end in
 * RoundedBox, which chooses between the nine-sliced picture and a drawn one. Title and CloseButton
 * are called on a finished card and measure from its top edge and corner, using the sizes of the
 * build's PanelStyles. LabelOf depends on the name TextButton gives its label, so the two must
 * change together.
 */
#include "scenes/panel_kit.h"

#include "platform/ui/content_frame.h"

using namespace eng;

namespace scenes {

// The styles are static because PanelKit keeps a reference to the one returned. Values follow the
// field order: title, body, button, note, smallest, closeSide.
const PanelStyles& StylesFor(bool portrait) {
  static const PanelStyles kPortrait{{22, palette::kInk, FontStyle::Bold},
                                     {15, palette::kInk},
                                     {16, palette::kCream, FontStyle::Bold},
                                     {11, palette::kInk},
                                     9,
                                     30};
  static const PanelStyles kLandscape{{30, palette::kInk, FontStyle::Bold},
                                      {22, palette::kInk},
                                      {22, palette::kCream, FontStyle::Bold},
                                      {17, palette::kInk},
                                      16,
                                      40};
  return portrait ? kPortrait : kLandscape;
}

Image* PanelKit::RoundedBox(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
                            const std::string& picture, Anchor a) {
  // Box gets no picture name, since it would turn the colour of "panel" to white; set afterwards,
  // the picture keeps the caller's tint.
  Image* img = ui_.Box(name, parent, pos, size, color, {}, a);
  // The button and card pictures carry a 24-unit rounded border.
  img->sprite = art_.SlicedPicture(picture, 24);
  // Drawn white so that the box's colour shows unchanged.
  if (!img->sprite) img->sprite = art_.Drawn(Color::White(), StandIn::Rounded);
  img->type = Image::Type::Sliced;
  return img;
}

GameObject* PanelKit::CardBox(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Anchor a) {
  // The card picture has its own cream; the plain colour shows only while it is missing.
  const bool picture = art_.Has("panel");
  Image* card = RoundedBox(parent, name, pos, size, picture ? Color::White() : palette::kCard, "panel", a);
  card->gameObject()->AddComponent<ContentFrame>()->inset = kCardInset;
  return card->gameObject();
}

Card PanelKit::DimCard(GameObject* parent, const std::string& name, Vec2 cardSize, Vec2 rest, Vec2 cardPos) {
  Card c;
  // With stretched anchors a size of {0, 0} means exactly as large as the parent. The card is a
  // child of the layer, so it moves and hides with it.
  Image* dim = ui_.Box(name, parent, rest, {0, 0}, palette::kDim, {}, Anchor::Stretch());
  c.layer = dim->gameObject();
  c.card = CardBox(c.layer, name + "Card", cardPos, cardSize);
  return c;
}

Text* PanelKit::Title(GameObject* card, const std::string& name, const std::string& text) {
  // Between the frame on the left and the close button on the right, kept symmetric so the title
  // stays centred on the card.
  const float width = card->rectTransform()->sizeDelta.x - 2 * (kCardInset + styles_.closeSide + 4);
  // For a portrait card 276 wide the title gets 276 - 2 × (14 + 30 + 4) = 180 by 22 × 1.45 = 31.9
  // units. The width is read from sizeDelta, so the card needs a fixed size, not stretched
  // anchors.
  const float height = styles_.title.size * 1.45f;
  Text* t = ui_.Label(name, card, text, {0, -kCardInset - 2}, {width, height}, styles_.title, Anchor::Top());
  return t;
}

Button* PanelKit::CloseButton(GameObject* card, const std::string& name, std::function<void()> onClick) {
  const float side = styles_.closeSide;
  Button* btn = art_.PictureButton(name, card, {-kCardInset - 2, -kCardInset - 2}, {side, side},
                                   "icon_close", palette::kInk, std::move(onClick), StandIn::Disc, Anchor::TopRight());
  // Without the picture an X is written on the button instead, at size 15 in portrait (9 + 6) and
  // 22 in landscape.
  if (art_.Has("icon_close"))
    btn->gameObject()->GetComponent<Image>()->color = palette::kInk;  // the white cross, darkened for the card
  else
    ui_.Label("glyph", btn->gameObject(), "X", {0, 0}, {side, side}, {styles_.smallest + 6, palette::kCream, FontStyle::Bold});
  return btn;
}

Button* PanelKit::RoundedButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
                                std::function<void()> onClick, Anchor a) {
  Image* box = RoundedBox(parent, name, pos, size, color, "button", a);
  auto* b = box->gameObject()->AddComponent<Button>();
  // An empty handler is left out, as calling an empty std::function throws.
  if (onClick) b->AddListener(std::move(onClick));
  return b;
}

Button* PanelKit::TextButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                             std::function<void()> onClick, Color color) {
  return TextButton(parent, name, label, pos, size, std::move(onClick), color, styles_.button);
}

// A 214 × 46 button gets a 198 × 40 label raised by 2, which leaves 5 units free below it and 1
// above.
Button* PanelKit::TextButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                             std::function<void()> onClick, Color color, TextStyle style) {
  Button* b = RoundedButton(parent, name, pos, size, color, std::move(onClick));
  // The label keeps clear of the button's rounded ends and of the lip along its bottom.
  ui_.Label(name + "Label", b->gameObject(), label, {0, 2}, {size.x - 16, size.y - 6}, style);
  return b;
}

// Gives null for a null button and for one without such a label, as from RoundedButton. Renaming
// the button after it is built also loses the label.
Text* PanelKit::LabelOf(Button* b) {
  if (!b) return nullptr;
  GameObject* o = b->gameObject()->FindDescendant(b->gameObject()->name + "Label");
  return o ? o->GetComponent<Text>() : nullptr;
}

}  // namespace scenes
