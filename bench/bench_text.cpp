// Text layout and rasterisation: a 200-character paragraph laid out and drawn from nothing, and
// what a frame pays when the text has not changed (the cache hit).
#include <benchmark/benchmark.h>

#include "platform/text/sdl_text_system.h"

namespace {

const char* kParagraph =
    "You either don't have friends on Tesselane, or they didn't create boards yet! Invite some "
    "friends and tell them to create their own boards, then play them here and share yours with "
    "all of them as well!";  // 201 characters

// Uses the same text, font size and width as the layout benchmark, so the layout and render
// figures describe the same paragraph. Only the pixel scale is left to the caller.
eng::TextLayoutRequest Paragraph(float pixelScale) {
  eng::TextLayoutRequest r;
  r.text = kParagraph;
  r.fontSize = 18;
  r.width = 230;
  r.height = 160;
  r.alignment = eng::TextAnchor::UpperLeft;
  r.pixelScale = pixelScale;
  return r;
}

eng::SdlTextSystem& System() {
  static eng::SdlTextSystem system;  // fonts opened once for every benchmark
  return system;
}

void BM_LayoutParagraphCold(benchmark::State& state) {
  auto& system = System();
  eng::Text t;
  t.text = kParagraph;
  t.fontSize = 18;
  for (auto _ : state) {
    // Cleared on each pass, or the second pass would be answered from the cache. The clearing
    // itself is part of the measured time.
    system.ClearCaches();
    benchmark::DoNotOptimize(system.PreferredHeight(t, 230));
  }
}
BENCHMARK(BM_LayoutParagraphCold)->Unit(benchmark::kMicrosecond);

void BM_RenderParagraphCold(benchmark::State& state) {
  auto& system = System();
  // Benchmark arguments are integers, so the scale is passed in hundredths: 100, 200 and 300
  // become 1, 2 and 3.
  const auto r = Paragraph(static_cast<float>(state.range(0)) / 100);
  for (auto _ : state) {
    system.ClearCaches();
    benchmark::DoNotOptimize(system.Render(r).picture.get());
  }
}
BENCHMARK(BM_RenderParagraphCold)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

// Only the layout is cached (a colour fade, say): rasterising again.
void BM_RenderParagraphLaidOut(benchmark::State& state) {
  auto& system = System();
  auto r = Paragraph(2);
  // Drops what earlier benchmarks left in the shared system. The first Render then lays the text
  // out, and later passes differ from it only in colour.
  system.ClearCaches();
  float alpha = 0;
  for (auto _ : state) {
    r.color.a = alpha;
    // Two requests in a row never have the same alpha, so the picture just drawn cannot be reused.
    // The value climbs by 0.0001 for about 10,000 passes, then starts again from 0.
    alpha = alpha > 1 ? 0 : alpha + 1e-4f;
    benchmark::DoNotOptimize(system.Render(r).picture.get());
  }
}
BENCHMARK(BM_RenderParagraphLaidOut)->Unit(benchmark::kMicrosecond);

void BM_RenderCacheHit(benchmark::State& state) {
  auto& system = System();
  const auto r = Paragraph(2);
  // Fills the cache before timing starts, so the loop measures hits only.
  system.Render(r);
  for (auto _ : state) benchmark::DoNotOptimize(system.Render(r).picture.get());
}
BENCHMARK(BM_RenderCacheHit);

void BM_PreferredWidthCacheHit(benchmark::State& state) {
  auto& system = System();
  eng::Text t;
  t.text = kParagraph;
  t.fontSize = 18;
  // Measured once beforehand; the text then stays unchanged, so the loop asks the same question
  // again.
  system.PreferredWidth(t);
  for (auto _ : state) benchmark::DoNotOptimize(system.PreferredWidth(t));
}
BENCHMARK(BM_PreferredWidthCacheHit);

void BM_ShapeArabicSentence(benchmark::State& state) {
  // Mixes Arabic with a Latin name, digits and punctuation, so the shaper meets both writing
  // directions. ShapeArabic is called directly, without the text system and its caches.
  const std::string sentence = "مرحبا بك في Tesselane! لقد أضفنا 2000 قطعة نقدية إلى حسابك. استمتع!";
  for (auto _ : state) benchmark::DoNotOptimize(eng::ShapeArabic(sentence, true, true));
}
BENCHMARK(BM_ShapeArabicSentence);

}  // namespace

BENCHMARK_MAIN();
