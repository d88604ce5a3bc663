// A whole panel drawn by the software painter with the real text system: the colours land where the
// layout says, and the frame is written as a PNG for a person to look at.
#include <cstdlib>
#include <filesystem>

#include "platform/draw/sdl_painter.h"
#include "platform/res/picture_codec.h"
#include "platform/text/sdl_text_system.h"
#include "ui_test_support.h"

namespace eng::test {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

Rgb PixelAt(const Picture& p, Vec2 at) {
  const uint8_t* px = &p.rgba[(static_cast<size_t>(at.y) * p.width + static_cast<size_t>(at.x)) * 4];
  return {px[0], px[1], px[2]};
}

// A button face: a 3-pixel dark rim around a light middle, drawn sliced.
std::shared_ptr<Sprite> FramedSprite(Rgb rim, Rgb middle) {
  auto pic = Picture::Make(24, 24, "frame");
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      bool edge = x < 3 || y < 3 || x >= 21 || y >= 21;
      Rgb c = edge ? rim : middle;
      uint8_t* px = &pic->rgba[(static_cast<size_t>(y) * 24 + x) * 4];
      px[0] = static_cast<uint8_t>(c.r);
      px[1] = static_cast<uint8_t>(c.g);
      px[2] = static_cast<uint8_t>(c.b);
      px[3] = 255;
    }
  auto s = Sprite::Of(pic);
  for (float& b : s->border) b = 8;
  return s;
}

class PixelTest : public UiFixture {
 protected:
  void SetUp() override {
    if (real.ready()) {  // real glyphs when fonts are installed, blocks otherwise
      engine.Provide<TextSystem>(&real);
      engine.Provide<TextMeasurer>(&real);
    }
    painter = SdlPainter::CreateHeadless(360, 640);
    ASSERT_NE(painter, nullptr);
  }
  SdlTextSystem real;
  std::unique_ptr<SdlPainter> painter;
};

TEST_F(PixelTest, VictoryPanelWithButtonTextsFeedAndField) {
  const Rgb panelColour{40, 60, 110}, rim{120, 60, 0}, face{250, 200, 60};
  GameObject* canvas = MakeCanvas();
  GameObject* panel = Box(canvas, "win_bg", {0, 0}, {260, 440}, Color{40 / 255.f, 60 / 255.f, 110 / 255.f, 1});
  Label(panel, "title", "Well done!", {0, 185}, {240, 40})->fontSize = 26;
  Text* coins = Label(panel, "coins_counter", "1,000", {0, 140}, {200, 30});
  coins->fontSize = 20;
  coins->color = {1, 0.85f, 0.2f, 1};

  GameObject* next = Box(panel, "GoToNextLevel", {0, 80}, {160, 50});
  next->AddComponent<Button>();
  next->GetComponent<Image>()->sprite = FramedSprite(rim, face);
  next->GetComponent<Image>()->type = Image::Type::Sliced;
  Text* play = Label(next, "label", "Next level", {0, 0}, {150, 40});
  play->color = {0.2f, 0.1f, 0, 1};
  play->fontSize = 18;

  // A tilted, half-faded marker with a shadow, as the hand hint is shown.
  GameObject* hand = Box(panel, "handIntro", {90, 40}, {30, 30}, Color{1, 1, 1, 0.8f});
  hand->transform().setLocalEulerAngles({0, 0, 27.5f});
  hand->AddComponent<Shadow>()->effectDistance = {-4, -8};

  // A chat feed whose content runs past its bottom edge: the bubbles are cut there.
  GameObject* feed = Box(panel, "ListOfMsgView", {0, -70}, {220, 150}, Color{0.1f, 0.1f, 0.15f, 1});
  auto* scroll = feed->AddComponent<ScrollRect>();
  GameObject* content = Element(feed, "ListOfMsg", {0, 0}, {220, 400});
  content->rectTransform()->anchorMin = content->rectTransform()->anchorMax = {0.5f, 1};
  content->rectTransform()->pivot = {0.5f, 1};
  scroll->content = content->rectTransform();
  const char* messages[] = {"Welcome to Tesselane!", "h\xC3\xA9llo \xE6\x97\xA5\xE6\x9C\xAC", "A third message",
                            "and a fourth one"};
  for (int i = 0; i < 4; ++i) {
    bool mine = i % 2 == 1;
    GameObject* bubble = Box(content, "bubble", {mine ? 30.f : -30.f, -30.f - i * 50}, {150, 40},
                             mine ? Color{0.3f, 0.6f, 0.3f, 1} : Color{0.85f, 0.85f, 0.9f, 1});
    bubble->rectTransform()->anchorMin = bubble->rectTransform()->anchorMax = {0.5f, 1};
    Text* t = Label(bubble, "text", messages[i], {}, {140, 36});
    t->color = mine ? Color::White() : Color{0.1f, 0.1f, 0.1f, 1};
  }

  GameObject* input = Box(panel, "InputMsg", {0, -180}, {220, 34});
  auto* field = input->AddComponent<InputField>();
  field->textComponent = Label(input, "Text", "", {0, 0}, {210, 30});
  field->textComponent->color = Color::Black();
  field->textComponent->alignment = TextAnchor::MiddleLeft;
  field->placeholder = Label(input, "Placeholder", "Write a message", {0, 0}, {210, 30});
  field->placeholder->color = {0.5f, 0.5f, 0.5f, 1};
  Frame();
  Tap(At(input));
  engine.input().FeedText("Hi there");
  Frame();

  painter->BeginFrame();
  painter->Clear(Color::Black());
  ui.DrawOverlay(engine, *painter);
  auto frame = painter->ReadFrame();
  ASSERT_NE(frame, nullptr);

  const float s = 1.28f;
  auto px = [&](float x, float y) { return Vec2{180 + x * s, 320 - y * s}; };
  EXPECT_EQ(PixelAt(*frame, px(-125, 0)), panelColour);  // the panel's left margin
  EXPECT_EQ(PixelAt(*frame, px(-140, 0)), (Rgb{0, 0, 0}));  // beside it, nothing
  EXPECT_EQ(PixelAt(*frame, px(-78, 80)), rim);             // the button's rim, 8 units wide
  EXPECT_EQ(PixelAt(*frame, px(-72, 80)), face);            // and its face inside
  EXPECT_EQ(PixelAt(*frame, px(-75, 80 + 27)), panelColour);
  EXPECT_EQ(PixelAt(*frame, px(100, -125)), (Rgb{26, 26, 38}));  // the feed beside the third bubble
  // The fourth bubble hangs below the feed (-195 to -155); the feed's edge (-145) cuts it away.
  EXPECT_EQ(PixelAt(*frame, px(-30, -158)), panelColour);

  // TESSELANE_UI_PNG_DIR=folder writes the frame there as ui_victory_panel.png, to look at.
  if (const char* dir = std::getenv("TESSELANE_UI_PNG_DIR")) {
    std::string path = (std::filesystem::path(dir) / "ui_victory_panel.png").string(), error;
    EXPECT_TRUE(SavePng(*frame, path, &error)) << error;
  }
}

}  // namespace
}  // namespace eng::test
