// One engine frame with 2,000 objects and 500 live step routines.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace {

// Turns a little every frame, so each object's transform is written in every frame measured.
struct Spinner : eng::Behaviour {
  float angle = 0;
  void Update() override {
    angle += engine().time().deltaTime();
    transform().setLocalEulerAngles({0, angle, 0});
  }
};

// Never returns; kind % 3 fixes which wait it repeats. Kinds 0 to 499 give 167 routines on frames,
// 167 on fixed steps and 166 on timers.
eng::Routine Loop(int kind) {
  for (;;) {
    switch (kind % 3) {
      case 0: co_await eng::NextFrame(); break;
      case 1: co_await eng::NextFixedStep(); break;
      default: co_await eng::WaitSeconds(0.05); break;
    }
  }
}

void BM_EngineFrame(benchmark::State& state) {
  eng::Engine e;
  eng::GameObject* root = e.CreateObject("root");
  std::vector<Spinner*> spinners;
  for (int i = 0; i < 2000; ++i) {
    // Nested a little, as scenes are: groups of ten under a parent.
    std::string name = "o";
    name += std::to_string(i);
    // Only indices divisible by ten get root as their parent, 200 of the 2,000; the others are
    // passed a null parent.
    eng::GameObject* o = e.CreateObject(name, i % 10 == 0 ? &root->transform() : nullptr);
    spinners.push_back(o->AddComponent<Spinner>());
  }
  for (int i = 0; i < 500; ++i) spinners[i]->StartCoroutine(Loop(i));
  // One frame before timing, so the work of the very first frame is not measured.
  e.Frame(1.0 / 60);
  for (auto _ : state) e.Frame(1.0 / 60);
  state.counters["routines"] = static_cast<double>(e.liveRoutines());
  state.counters["objects"] = static_cast<double>(e.objects().size());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_StartAndFinishRoutines(benchmark::State& state) {
  eng::Engine e;
  auto* b = e.CreateObject("o")->AddComponent<eng::Behaviour>();
  auto once = []() -> eng::Routine { co_await eng::NextFrame(); };
  for (auto _ : state) {
    // Each routine has a single wait, and the Frame that follows lets the batch go on, so a
    // reported time covers 100 routines and one frame.
    for (int i = 0; i < 100; ++i) b->StartCoroutine(once());
    e.Frame(1.0 / 60);
  }
}
BENCHMARK(BM_StartAndFinishRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
