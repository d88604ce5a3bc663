#include "scenes/consent_screen.h"

#include "platform/ui/canvas_scaler.h"
#include "scenes/menu_art.h"
#include "scenes/ui_kit.h"

using namespace eng;

namespace scenes {

namespace {

constexpr int kSortingOrder = 900;  // over the game's canvases, under the plugin's own pictures
constexpr Color kLink{0.09f, 0.42f, 0.31f, 1};

// The English texts stand in the template; the bridge writes the device language's over them.
GameObject* BuildConsentScreen(Engine& e, bool portrait) {
  UiKit kit(e);
  MenuArt art(kit);
  GameObject* canvas = CreateCanvas(e, "GDPRcanvas", portrait ? kPortraitCanvas : kLandscapeCanvas, kSortingOrder);
  // The dim layer takes every tap meant for the screen underneath.
  kit.Box("consentDim", canvas, {0, 0}, {0, 0}, palette::kDim, {}, Anchor::Stretch());
  const Vec2 cardSize = portrait ? Vec2{266, 360} : Vec2{460, 330};
  GameObject* card = TintedBox(kit, art, "consentCard", canvas, {0, 0}, cardSize, palette::kCard, "panel")->gameObject();
  const float w = cardSize.x - 36;
  const float top = cardSize.y / 2;

  kit.Label("welcome", card, "Welcome!", {0, top - 44}, {w, 36}, {24, palette::kJade, FontStyle::Bold})->font = "serif";
  Text* body = kit.Label("tocontinueplaying", card, "", {0, top - 134}, {w, 120}, {15, palette::kInk});
  body->lineSpacing = 1.1f;

  auto link = [&](const std::string& handler, const std::string& key, float y) {
    Button* b = kit.Btn(handler, card, {0, y}, {w, 30}, {}, {1, 1, 1, 0}, nullptr);
    Text* t = kit.BtnLabel(b, "", {15, kLink, FontStyle::Bold});
    t->gameObject()->name = key;
  };
  link("VisitEula", "termsofservice", -cardSize.y / 2 + 124);
  link("VisitPrivacyPolicy", "privacypolicy", -cardSize.y / 2 + 90);

  Image* box = TintedBox(kit, art, "AcceptGDPRConsent", card, {0, -cardSize.y / 2 + 42}, {portrait ? 180.0f : 220.0f, 44},
                         palette::kButton, "button");
  box->gameObject()->AddComponent<Button>();
  Text* accept = kit.Label("accept", box->gameObject(), "", {0, 0}, {0, 0}, {18, Color::White(), FontStyle::Bold},
                           Anchor::Stretch());
  accept->raycastTarget = false;
  return canvas;
}

}  // namespace

ObjectTemplate ConsentScreenTemplate(bool portrait) {
  return [portrait](Engine& e, Transform*) { return BuildConsentScreen(e, portrait); };
}

}  // namespace scenes
