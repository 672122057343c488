// One 1080x1920 frame of the proving scene (two cameras hanging past opposite edges, half-
// transparent sprites, a panel and a best-fit label) through the software renderer, beside
// the floor: one full-screen copy of a 1080x1920 texture on the same renderer. The goal is a
// frame within three floors; the ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "tests/sdl/TwoCameraScene.h"

namespace {

using namespace fark;
constexpr int W = 1080, H = 1920;

struct SceneFrame {
  SceneFrame() : engine(config()), scene(W, H), renderer(W, H, &engine.fonts()) {
    scene.registerInto(engine);
    engine.loadScene(0);
    engine.iterate(16667);  // starts the components
  }
  static EngineConfig config() {
    log::setQuiet(true);
    EngineConfig c;
    c.screenWidth = W;
    c.screenHeight = H;
    return c;
  }
  Engine engine;
  sdltest::TwoCameraScene scene;
  sdl::SoftwareRenderer renderer;
  DrawList list;
};

void BM_SceneFrame(benchmark::State& state) {
  SceneFrame f;
  for (auto _ : state) {
    buildDrawList(f.engine, f.list);
    f.renderer.draw(f.list);
    benchmark::DoNotOptimize(f.renderer.pixel(W / 2, H / 2));
  }
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_FullScreenCopy(benchmark::State& state) {
  SceneFrame f;  // the very renderer the frame is drawn with
  sdl::SoftwareRenderer& r = f.renderer;
  SDL_Renderer* sdl = r.inner().sdl();
  SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, W, H);
  std::vector<std::uint8_t> px(static_cast<std::size_t>(W) * H * 4);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 31 % 251);
  SDL_UpdateTexture(t, nullptr, px.data(), W * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  for (auto _ : state) {
    SDL_RenderCopy(sdl, t, nullptr, nullptr);
    SDL_RenderFlush(sdl);
    benchmark::DoNotOptimize(r.pixel(W / 2, H / 2));
  }
  SDL_DestroyTexture(t);
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMillisecond)->MinTime(1.0);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0)
        // CPU time: both are one thread's work, and it holds still on a busy machine.
        times[r.run_name.function_name] = r.GetAdjustedCPUTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto frame = reporter.times.find("BM_SceneFrame"), floor = reporter.times.find("BM_FullScreenCopy");
  if (frame != reporter.times.end() && floor != reporter.times.end() && floor->second > 0) {
    std::printf("frame / full-screen copy: %.2f (goal: at most 3)\n", frame->second / floor->second);
    // The same as one row for bench/run: name, figure, floor, unit, ratio, goal.
    std::printf("render_frame\t%.4g\t%.4g\tms\t%.4g\t3\n", frame->second, floor->second, frame->second / floor->second);
  }
  benchmark::Shutdown();
  return 0;
}
