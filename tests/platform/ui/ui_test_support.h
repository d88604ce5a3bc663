/*
 * Tests build objects with the fixture, drive the engine one frame at a time through the finger
 * helpers, then read what reached the painter or the text system. Measuring and rendering share
 * one way of splitting lines and one block size, so expected layouts can be worked out by hand.
 * Both records keep their entries in call order and are not emptied here, so a test interested in
 * a single frame has to clear them first.
 */
#pragma once
// What the UI tests share: a painter that records its calls, a text system that draws every
// character as a block (so sizes are easy to predict), and a fixture with an engine, the UI system
// and small builders for canvases, boxes, labels and buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/text/text_system.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8_edit.h"

namespace eng::test {

// The kind decides which fields carry meaning: src is the source rectangle for Picture but the
// clip rectangle for Push, and Pop uses none of them.
struct PaintCall {
  enum Kind { Picture, Fill, Push, Pop } kind;
  // Points at the caller's picture without owning it, so follow it only while that picture is
  // alive.
  const eng::Picture* picture = nullptr;
  Rect src;
  ScreenQuad quad;
  Color color;
};

class RecordingPainter : public Painter {
 public:
  RecordingPainter(int w = 360, int h = 640) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  // Leaves no record, so a frame's calls begin with its first draw or clip.
  void Clear(Color) override {}
  void DrawPicture(const eng::Picture& pic, Rect src, const ScreenQuad& q, Color tint) override {
    calls.push_back({PaintCall::Picture, &pic, src, q, tint});
  }
  void FillQuad(const ScreenQuad& q, Color c) override { calls.push_back({PaintCall::Fill, nullptr, {}, q, c}); }
  void PushClip(Rect r) override { calls.push_back({PaintCall::Push, nullptr, r, {}, {}}); }
  void PopClip() override { calls.push_back({PaintCall::Pop, nullptr, {}, {}, {}}); }
  std::vector<PaintCall> calls;

 private:
  int w_, h_;
};

// Every code point is a block 0.6 em wide, every line 1.2 em high; wrapping breaks at any character.
class BoxTextSystem : public TextSystem {
 public:
  static constexpr float kAdvance = 0.6f, kLine = 1.2f;
  float PreferredWidth(const Text& t) override {
    float widest = 0;
    for (const std::string& line : Lines(t.text)) widest = std::max(widest, Width(line, t.fontSize));
    return widest;
  }
  // At font size 10 a character is 6 wide, so a wrap width of 35 holds 5 per row and 12 characters
  // need 3 rows, 36 high at line spacing 1.
  float PreferredHeight(const Text& t, float wrapWidth) override {
    int rows = 0;
    float adv = kAdvance * t.fontSize;
    for (const std::string& line : Lines(t.text)) {
      // Zero stands for no wrapping, so a width narrower than one character must still give 1 or
      // it would switch wrapping off.
      int perRow = wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth / adv)) : 0;
      size_t n = utf8::CountCodePoints(line);
      // Rounds up to whole rows; an empty line still takes one.
      rows += perRow > 0 && n > 0 ? static_cast<int>((n + perRow - 1) / perRow) : 1;
    }
    return rows * kLine * t.fontSize * t.lineSpacing;
  }
  RenderedText Render(const TextLayoutRequest& r) override {
    requests.push_back(r);
    // Rounds to the nearest pixel but never below one, so a request of zero size still gets a
    // picture.
    int w = std::max(1, static_cast<int>(r.width * r.pixelScale + 0.5f));
    int h = std::max(1, static_cast<int>(r.height * r.pixelScale + 0.5f));
    auto pic = Picture::Make(w, h, "text:" + r.text);
    float adv = kAdvance * r.fontSize * r.pixelScale, line = kLine * r.fontSize * r.pixelScale;
    // Splits at newlines only: text that PreferredHeight wraps is drawn here as one row and cut at
    // the picture's edge.
    auto lines = Lines(r.text);
    // Relies on the alignment values running row by row from the top left: 4 gives column 1 and
    // row 1, the centre both ways.
    int a = static_cast<int>(r.alignment), column = a % 3, row = a / 3;
    float block = line * lines.size();
    float top = row == 0 ? 0 : row == 1 ? (h - block) / 2 : h - block;
    for (size_t li = 0; li < lines.size(); ++li) {
      float lw = adv * utf8::CountCodePoints(lines[li]);
      float left = column == 0 ? 0 : column == 1 ? (w - lw) / 2 : w - lw;
      // The inset keeps neighbouring blocks apart: a 6 by 12 cell holds a 4 by 8 block.
      for (size_t k = 0; k < utf8::CountCodePoints(lines[li]); ++k)
        Fill(*pic, left + k * adv + 1, top + li * line + 2, adv - 2, line - 4);
    }
    RenderedText out;
    out.picture = pic;
    // Measured at the unscaled font size, so this width is in layout units while the picture is in
    // pixels.
    out.preferredWidth = PreferredWidth(Probe(r));
    return out;
  }
  std::vector<TextLayoutRequest> requests;

 private:
  static Text Probe(const TextLayoutRequest& r) {
    Text t;
    t.text = r.text;
    t.fontSize = r.fontSize;
    return t;
  }
  static std::vector<std::string> Lines(const std::string& s) {
    // Starting with one empty line makes empty text count as one line, and a trailing newline adds
    // another.
    std::vector<std::string> out(1);
    for (char c : s) {
      if (c == '\n') out.emplace_back();
      else out.back().push_back(c);
    }
    return out;
  }
  static float Width(const std::string& line, int size) { return kAdvance * size * utf8::CountCodePoints(line); }
  // Clamps to the picture, since centred or bottom text larger than it starts at a negative
  // position.
  static void Fill(Picture& p, float x, float y, float w, float h) {
    for (int yy = std::max(0, static_cast<int>(y)); yy < std::min(p.height, static_cast<int>(y + h)); ++yy)
      for (int xx = std::max(0, static_cast<int>(x)); xx < std::min(p.width, static_cast<int>(x + w)); ++xx) {
        uint8_t* px = &p.rgba[(static_cast<size_t>(yy) * p.width + xx) * 4];
        px[0] = px[1] = px[2] = px[3] = 255;
      }
  }
};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    // The same size as the painter's default, so screen points and painted quads agree.
    engine.SetScreenSize(360, 640);
    engine.Provide<TextSystem>(&texts);
    engine.Provide<TextMeasurer>(&texts);
  }

  GameObject* MakeCanvas(const std::string& name = "canvas", int sortingOrder = 0,
                         const CanvasLayout& layout = kPortraitCanvas) {
    return CreateCanvas(engine, name, layout, sortingOrder);
  }
  // An element with a RectTransform of that size at that anchored position (anchors and pivot centred).
  GameObject* Element(GameObject* parent, const std::string& name, Vec2 pos = {}, Vec2 size = {100, 100}) {
    GameObject* o = engine.CreateObject(name, parent ? &parent->transform() : nullptr);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
  }
  GameObject* Box(GameObject* parent, const std::string& name, Vec2 pos = {}, Vec2 size = {100, 100},
                  Color color = Color::White()) {
    GameObject* o = Element(parent, name, pos, size);
    o->AddComponent<Image>()->color = color;
    return o;
  }
  Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos = {},
              Vec2 size = {100, 20}) {
    Text* t = Element(parent, name, pos, size)->AddComponent<Text>();
    t->text = text;
    return t;
  }
  // The listener keeps the clicks pointer, so the counter must outlive the button; null adds no
  // listener.
  Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, int* clicks) {
    GameObject* o = Box(parent, name, pos, size);
    auto* b = o->AddComponent<Button>();
    if (clicks) b->AddListener([clicks] { ++*clicks; });
    return b;
  }

  void Frame() { engine.Frame(1.0 / 60); }
  void Down(Vec2 p, int finger = 0) {
    engine.input().FeedDown(finger, p);
    Frame();
  }
  void MoveTo(Vec2 p, int finger = 0) {
    engine.input().FeedMove(finger, p);
    Frame();
  }
  void Up(Vec2 p, int finger = 0) {
    engine.input().FeedUp(finger, p);
    Frame();
  }
  // Press and release fall in separate frames, so the UI sees each one.
  void Tap(Vec2 p, int finger = 0) {
    Down(p, finger);
    Up(p, finger);
  }
  // An object without a screen point fails the test, which then goes on with a point outside the
  // screen.
  Vec2 At(GameObject* o) {
    auto p = ui.ScreenPointOf(o);
    EXPECT_TRUE(p.has_value()) << o->name;
    return p.value_or(Vec2{-1, -1});
  }

  // Declared before the engine so that it is destroyed after it, as the engine is given its
  // address.
  BoxTextSystem texts;
  Engine engine;
  UiSystem ui{engine};
};

}  // namespace eng::test
