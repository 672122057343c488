// One headless frame of a busy scene: 2,000 objects, 200 live tweens and 200 waiting routines.
// The goal is well under 1 ms on one core.
#include <benchmark/benchmark.h>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/headless/FixedStep.h"

namespace fark {
namespace {

class Ticker : public Behaviour<Ticker> {
 public:
  int ticks = 0;
  const char* className() const override { return "Ticker"; }
  void onFrame() override { ++ticks; }
  // Waits 1000 seconds at a time, so a started routine stays alive and suspended between wake-ups.
  Routine wait() {
    while (true) co_await seconds(1000);
  }
};

// Setup stays outside the timed loop. The tweens take every tenth object: even steps hit a group,
// odd steps a child without a Ticker, so 100 groups and 100 plain children move.
void BM_HeadlessFrame(benchmark::State& state) {
  log::setQuiet(true);
  Engine engine(EngineConfig{});
  std::vector<GameObject*> objs;
  engine.registerScene(0, SceneDef{"bench", [&](Scene& s) {
                                     // Each group adds itself and 19 children, so 100 groups make
                                     // 2,000 objects.
                                     for (int i = 0; i < 100; ++i) {
                                       auto& group = s.create("group" + std::to_string(i));
                                       objs.push_back(&group);
                                       for (int j = 0; j < 19; ++j) {
                                         auto& o = s.create("o", &group);
                                         objs.push_back(&o);
                                         // Two tickers in each of 100 groups give the 200 that the
                                         // routines below are started on.
                                         if (j < 2) o.add<Ticker>();
                                       }
                                     }
                                   }, {}});
  engine.loadScene(0);
  FixedStep clock;
  // One frame runs before the routines and tweens are started, so it is not part of the timing.
  engine.iterate(clock.next());
  int started = 0;
  for (auto* o : objs)
    if (auto* t = o->get<Ticker>(); t && started < 200) {
      t->startRoutine(t->wait());
      ++started;
    }
  // Tweens long enough to stay alive for the whole run.
  for (int i = 0; i < 200; ++i) tween::moveLocal(*objs[static_cast<std::size_t>(i * 10)], {1e6f, 0, 0}, 1e9);
  // Only this call is measured, one frame per iteration.
  for (auto _ : state) engine.iterate(clock.next());
  state.counters["objects"] = static_cast<double>(objs.size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fark

BENCHMARK_MAIN();
