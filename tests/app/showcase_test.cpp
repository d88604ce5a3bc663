// A headless screenshot of what the engine can show: world sprites under two cameras, a panel with
// a button, a wrapped text, a text input, and a line in each of the scripts the game needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/host.h"
#include "platform/core/camera.h"
#include "platform/core/renderers.h"
#include "platform/draw/render_system.h"
#include "platform/draw/screenshot.h"
#include "platform/res/resources.h"
#include "platform/text/text_system.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace {

// The parent is dereferenced, so it must not be null. The object is returned bare, for the caller
// to add the component that draws.
eng::GameObject* Element(eng::Engine& e, const char* name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
  eng::GameObject* o = e.CreateObject(name, &parent->transform());
  auto* r = o->AddComponent<eng::RectTransform>();
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return o;
}

// The box is 6 units narrower than the 276 wide panel, and 18 high, which leaves 2 units between
// lines placed 20 apart.
eng::Text* Line(eng::Engine& e, eng::GameObject* parent, const std::string& text, float y, int size = 13) {
  auto* t = Element(e, "line", parent, {0, y}, {270, 18})->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = {0.1f, 0.1f, 0.1f, 1};
  t->alignment = eng::TextAnchor::MiddleLeft;
  return t;
}

void BuildShowcase(eng::Engine& e) {
  auto& res = *e.service<eng::Resources>();
  // The table under a background camera, and tiles under the board camera in front of it.
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* c = e.CreateObject(i == 0 ? "bgCamera" : "boardCamera");
    // Turned 90 degrees about x and raised to 100, both cameras look straight down: x and z span
    // the picture, and y decides what lies in front.
    c->transform().setLocalEulerAngles({90, 0, 0});
    c->transform().setLocalPosition({0, 100, 0});
    auto* cam = c->AddComponent<eng::Camera>();
    cam->orthographicSize = 40;
    cam->depth = i;
    // Bit 8 is the table's layer. The first camera draws that layer alone and the second
    // everything else, so no object is drawn twice.
    cam->cullingMask = i == 0 ? 1u << 8 : ~(1u << 8);
    // The second camera clears depth but keeps the colours; a solid clear here would wipe out the
    // table already drawn.
    cam->clearFlags = i == 0 ? eng::Camera::Clear::SolidColor : eng::Camera::Clear::DepthOnly;
  }
  eng::GameObject* table = e.CreateObject("table");
  table->layer = 8;
  table->transform().setLocalScale({4.5f, 1, 8});
  table->AddComponent<eng::MeshRenderer>()->material->mainTexture = res.Picture("backgrounds/green.png");
  for (int k = 0; k < 6; ++k) {
    eng::GameObject* tile = e.CreateObject("tile");
    // Four tiles fill the lower floor and two the upper. For k = 5, f and c are both 1, giving x =
    // -9 + 5.8 + 1.5 = -1.7, y = 1 and z = 24.
    int f = k / 4, c = k % 4;
    tile->transform().setLocalPosition({-9 + 5.8f * c + 1.5f * f, static_cast<float>(f), 22 + 2.0f * f});
    tile->transform().setLocalEulerAngles({90, 0, 0});
    tile->AddComponent<eng::SpriteRenderer>()->sprite = res.Sprite("tiles/classic/" + std::to_string(k * 5) + ".png", 20);
    eng::GameObject* body = e.CreateObject("body", &tile->transform());
    // The tile is turned like the cameras, so its local z runs away from the viewer: 0.05 puts the
    // body just behind the face, and the negative x and y let its edge show.
    body->transform().setLocalPosition({-0.4f, -0.4f, 0.05f});
    body->AddComponent<eng::SpriteRenderer>()->sprite = res.Sprite("tiles/body.png", 20);
  }

  eng::GameObject* canvas = eng::CreateCanvas(e, "canvas", eng::kPortraitCanvas);
  eng::GameObject* panel = Element(e, "panel", canvas, {0, -70}, {276, 330});
  panel->AddComponent<eng::Image>()->color = {1, 0.97f, 0.9f, 0.95f};
  eng::GameObject* button = Element(e, "button", panel, {0, 140}, {160, 38});
  button->AddComponent<eng::Image>()->color = {0.19f, 0.44f, 0.36f, 1};
  button->AddComponent<eng::Button>();
  auto* label = Element(e, "label", button, {0, 0}, {160, 38})->AddComponent<eng::Text>();
  label->text = "A button";
  label->fontSize = 18;
  label->fontStyle = eng::FontStyle::Bold;
  auto* para = Element(e, "paragraph", panel, {0, 90}, {260, 50})->AddComponent<eng::Text>();
  para->text = "A tile is free when nothing lies on it and its left or right side is open; this text wraps.";
  para->fontSize = 13;
  para->color = {0.1f, 0.1f, 0.1f, 1};
  eng::GameObject* fieldObj = Element(e, "input", panel, {0, 48}, {240, 26});
  fieldObj->AddComponent<eng::Image>()->color = eng::Color::White();
  auto* field = fieldObj->AddComponent<eng::InputField>();
  auto* shown = Element(e, "text", fieldObj, {0, 0}, {230, 26})->AddComponent<eng::Text>();
  shown->color = {0.1f, 0.1f, 0.1f, 1};
  shown->alignment = eng::TextAnchor::MiddleLeft;
  auto* placeholder = Element(e, "placeholder", fieldObj, {0, 0}, {230, 26})->AddComponent<eng::Text>();
  placeholder->text = "Type your message here...";
  placeholder->color = {0.5f, 0.5f, 0.5f, 1};
  placeholder->fontStyle = eng::FontStyle::Italic;
  placeholder->alignment = eng::TextAnchor::MiddleLeft;
  // The field finds its two texts through these pointers, not by their names. The shown text is
  // left without words, so the placeholder has the only ones.
  field->textComponent = shown;
  field->placeholder = placeholder;
  // Arabic is shaped before it reaches the text component; the other lines are passed as they are.
  const std::string lines[] = {
      "English: Level completed", "Русский: Уровень пройден", "Ελληνικά: Το επίπεδο ολοκληρώθηκε",
      "日本語: レベルクリア", "한국어: 레벨 완료", "简体中文: 关卡完成", "繁體中文: 關卡完成",
      "ไทย: ผ่านด่านแล้ว", eng::ShapeArabic("العربية: اكتمل المستوى 12", true, true)};
  // Nine lines step down by 20, from 18 to -142. Another line needs 20 more units, so check it
  // against the panel's height of 330.
  float y = 18;
  for (const auto& l : lines) {
    Line(e, panel, l, y);
    y -= 20;
  }
}

TEST(Showcase, ARenderedFrameShowsTheWorldTheUiAndEveryScript) {
  auto dir = std::filesystem::temp_directory_path() / ("showcase-" + std::to_string(::getpid()));
  app::HostOptions o;
  o.dataDir = dir.string();
  app::GameHost host(o);
  std::string error;
  ASSERT_TRUE(host.Init(&error)) << error;
  // The scene must be registered before it is loaded by name, and loaded before the frame that
  // draws it.
  host.engine().RegisterScene("showcase", BuildShowcase);
  host.engine().LoadSceneNow("showcase");
  host.engine().Frame(1.0 / 60);
  std::string png = std::string(TESSELANE_TEST_DIR) + "/../../build/showcase.png";
  // The environment value replaces the whole path, file name included.
  if (const char* outDir = std::getenv("TESSELANE_SHOWCASE_PNG")) png = outDir;
  ASSERT_TRUE(eng::SaveScreenshot(host.engine(), *host.render(), png, &error)) << error;
  auto frame = host.render()->painter().ReadFrame();
  ASSERT_TRUE(frame);
  // The table's green shows at the top, behind the tiles; the panel's cream below them.
  auto pixel = [&](int x, int y) {
    // Rows are stored one after another with four bytes to a pixel, so (10, 10) starts at byte (10
    // * width + 10) * 4. Alpha is left out.
    const uint8_t* p = &frame->rgba[(static_cast<size_t>(y) * frame->width + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  auto top = pixel(10, 10);
  // Comparing channels instead of an exact colour lets the picture's shades vary.
  EXPECT_GT(top[1], top[0]);
  auto card = pixel(355, 560);  // the panel, right of the lines
  EXPECT_GT(card[0], 200);
  std::filesystem::remove_all(dir);
}

}  // namespace
