// The UI's per-frame work on a 60-element screen (three panels of buttons and labels, a chat feed
// and a text field): layout, tap tests and the painter calls of a frame, with a painter that only
// counts and a text system that answers from one cached picture, so the UI's own cost is measured.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/text/text_system.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_system.h"

namespace {

using namespace eng;

class CountingPainter : public Painter {
 public:
  int width() const override { return 360; }
  int height() const override { return 640; }
  void Clear(Color) override {}
  void DrawPicture(const Picture&, Rect, const ScreenQuad&, Color) override { ++calls; }
  void FillQuad(const ScreenQuad&, Color) override { ++calls; }
  void PushClip(Rect) override { ++calls; }
  void PopClip() override { ++calls; }
  long long calls = 0;
};

class CachedText : public TextSystem {
 public:
  float PreferredWidth(const Text& t) override { return 0.6f * t.fontSize * t.text.size(); }
  float PreferredHeight(const Text& t, float) override { return 1.2f * t.fontSize; }
  RenderedText Render(const TextLayoutRequest&) override { return {picture_, 0, 0}; }

 private:
  std::shared_ptr<Picture> picture_ = Picture::Make(64, 16);
};

struct Screen {
  Screen() {
    engine.SetScreenSize(360, 640);
    engine.Provide<TextSystem>(&text);
    engine.Provide<TextMeasurer>(&text);
    GameObject* canvas = CreateCanvas(engine, "canvas", kPortraitCanvas);
    auto element = [&](GameObject* parent, Vec2 pos, Vec2 size) {
      GameObject* o = engine.CreateObject("e", &parent->transform());
      auto* rt = o->AddComponent<RectTransform>();
      rt->anchoredPosition = pos;
      rt->sizeDelta = size;
      ++elements;
      return o;
    };
    auto label = [&](GameObject* parent, Vec2 pos) {
      element(parent, pos, {100, 20})->AddComponent<Text>()->text = "Label";
    };
    for (int p = 0; p < 3; ++p) {  // the shown panel and two parked beside it
      GameObject* panel = element(canvas, {320.f * p, 0}, {260, 440});
      panel->AddComponent<Image>();
      label(panel, {0, 190});
      for (int b = 0; b < 4; ++b) {
        GameObject* button = element(panel, {0, 120.f - 50 * b}, {160, 40});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        label(button, {0, 0});
      }
      GameObject* icon = element(panel, {100, 150}, {30, 30});
      icon->AddComponent<Image>();
      icon->AddComponent<Shadow>();
    }
    GameObject* feed = element(canvas, {0, -110}, {220, 120});
    feed->AddComponent<Image>();
    auto* scroll = feed->AddComponent<ScrollRect>();
    GameObject* content = element(feed, {0, 0}, {220, 500});
    content->rectTransform()->anchorMin = content->rectTransform()->anchorMax = {0.5f, 1};
    content->rectTransform()->pivot = {0.5f, 1};
    scroll->content = content->rectTransform();
    for (int i = 0; i < 10; ++i) {
      GameObject* bubble = element(content, {0, -30.f - 50 * i}, {150, 40});
      bubble->rectTransform()->anchorMin = bubble->rectTransform()->anchorMax = {0.5f, 1};
      bubble->AddComponent<Image>();
      label(bubble, {0, 0});
    }
    label(canvas, {0, 230});  // the balance, and the coin beside it
    element(canvas, {-60, 230}, {20, 20})->AddComponent<Image>();
    GameObject* input = element(canvas, {0, -200}, {220, 30});
    input->AddComponent<Image>();
    auto* field = input->AddComponent<InputField>();
    element(input, {}, {210, 30})->AddComponent<Text>();
    field->textComponent = input->transform().GetChild(0)->gameObject()->GetComponent<Text>();
    ++elements;  // the canvas root
    engine.Frame(1.0 / 60);
  }
  CachedText text;
  Engine engine;
  UiSystem ui{engine};
  int elements = 0;
};

void BM_UiLayout(benchmark::State& state) {
  Screen s;
  UiTree tree;
  for (auto _ : state) {
    tree.Build(s.engine, {360, 640});
    benchmark::DoNotOptimize(tree.elements().data());
  }
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiLayout);

void BM_UiHitTest(benchmark::State& state) {
  Screen s;
  UiTree tree;
  tree.Build(s.engine, {360, 640});
  int hits = 0;
  for (auto _ : state)
    for (int y = 0; y < 640; y += 80)
      for (int x = 0; x < 360; x += 90) hits += tree.HitTest({static_cast<float>(x), static_cast<float>(y)}) != nullptr;
  benchmark::DoNotOptimize(hits);
  state.counters["points"] = benchmark::Counter(32, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_UiHitTest);

void BM_UiDrawCalls(benchmark::State& state) {
  Screen s;
  CountingPainter painter;
  for (auto _ : state) s.ui.DrawOverlay(s.engine, painter);  // layout included, as every frame does
  state.counters["calls/frame"] = static_cast<double>(painter.calls) / state.iterations();
}
BENCHMARK(BM_UiDrawCalls);

// A whole frame with a finger held on a button: input routing, late update and drawing.
void BM_UiFrameWithTouch(benchmark::State& state) {
  Screen s;
  CountingPainter painter;
  s.engine.input().FeedDown(0, {180, 320 + 20 * 1.28f});
  for (auto _ : state) {
    s.engine.Frame(1.0 / 60);
    s.ui.DrawOverlay(s.engine, painter);
  }
}
BENCHMARK(BM_UiFrameWithTouch);

}  // namespace

BENCHMARK_MAIN();
