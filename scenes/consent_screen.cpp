/*
 * Builds the consent card from fixed offsets: the title hangs from the top edge, the links and the
 * accept button stand on the bottom edge, and the request fills what is left between. The buttons
 * get no click handlers here and most texts start empty, so objects are told apart by name.
 */
#include "scenes/consent_screen.h"

#include "platform/ui/canvas_scaler.h"
#include "scenes/panel_kit.h"

using namespace eng;

namespace scenes {

namespace {

constexpr int kSortingOrder = 900;  // over the game's canvases, under the plugin's own pictures
constexpr Color kLink{0.09f, 0.42f, 0.31f, 1};

// The English texts stand in the template; the bridge writes the device language's over them.
GameObject* BuildConsentScreen(Engine& e, bool portrait) {
  UiKit ui(e);
  PanelKit kit(ui, portrait);
  const PanelStyles& st = kit.styles();
  GameObject* canvas = CreateCanvas(e, "GDPRcanvas", portrait ? kPortraitCanvas : kLandscapeCanvas, kSortingOrder);
  // The dim layer takes every tap meant for the screen underneath.
  const Vec2 size = portrait ? Vec2{262, 372} : Vec2{600, 440};
  GameObject* card = kit.DimCard(canvas, "consent", size).card;
  const float w = size.x - 2 * (kCardInset + 10);
  const float top = size.y / 2 - kCardInset;
  const float bottom = -size.y / 2 + kCardInset;
  const float line = st.body.size * 1.9f;  // a link's height

  TextStyle title = st.title;
  title.color = palette::kJade;
  title.size += 2;
  ui.Label("welcome", card, "Welcome!", {0, top - title.size * 1.2f}, {w, title.size * 1.6f}, title)->font = "serif";
  const float bodyTop = top - title.size * 2.3f;
  // The upper link is centred 1.6 lines above bottom + 56 and reaches 2.1, so ending the body at
  // 2.3 leaves a gap of 0.2 line.
  const float bodyBottom = bottom + 56 + 2.3f * line;
  Text* body = ui.Label("tocontinueplaying", card, "", {0, (bodyTop + bodyBottom) / 2}, {w, bodyTop - bodyBottom},
                        st.body);
  body->lineSpacing = 1.1f;

  TextStyle linkStyle = st.body;
  linkStyle.color = kLink;
  linkStyle.style = FontStyle::Bold;
  auto link = [&](const std::string& handler, const std::string& key, float y) {
    // Zero alpha hides the button's own box, leaving just the label to be seen.
    Button* b = ui.Btn(handler, card, {0, y}, {w, line}, {}, {1, 1, 1, 0}, nullptr);
    ui.Label(key, b->gameObject(), "", {0, 0}, {w, line}, linkStyle);
  };
  link("VisitEula", "termsofservice", bottom + 56 + 1.6f * line);
  link("VisitPrivacyPolicy", "privacypolicy", bottom + 56 + 0.55f * line);

  Button* accept = kit.TextButton(card, "AcceptGDPRConsent", "", {0, bottom + 30}, {portrait ? 180.0f : 260.0f, 44},
                                  nullptr);
  // The label takes a key as its name, like the other texts; the button keeps AcceptGDPRConsent.
  PanelKit::LabelOf(accept)->gameObject()->name = "accept";
  return canvas;
}

}  // namespace

ObjectTemplate ConsentScreenTemplate(bool portrait) {
  // The orientation is captured by value, so the template stays valid after this call; the parent
  // passed in is ignored.
  return [portrait](Engine& e, Transform*) { return BuildConsentScreen(e, portrait); };
}

}  // namespace scenes
