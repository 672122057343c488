#include "app/HeadlessRunner.h"

#include <csignal>
#include <cstdio>
#include <memory>

#include "app/FrameDriver.h"
#include "app/ScreenshotRenderer.h"
#include "app/Session.h"
#include "platform/Engine.h"
#include "platform/headless/FixedStep.h"
#include "platform/render/DrawList.h"

namespace fark::app {

namespace {

volatile std::sig_atomic_t g_stop = 0;
extern "C" void onStopSignal(int) { g_stop = 1; }

// The run time the next step will reach, without taking the step.
double nextTime(FixedStep clock) {
  clock.next();
  return clock.seconds();
}

}  // namespace

int runHeadless(const RunPlan& plan) {
  const Options& o = plan.options;
  std::shared_ptr<Renderer> renderer;
  if (!o.screenshots.empty()) {
    renderer = makeScreenshotRenderer(o.screenWidth, o.screenHeight);
    if (!renderer) {
      for (auto& shot : o.screenshots)
        std::fprintf(stderr, "fark: the screenshot %s was not written: screenshots are not available in this build\n",
                     shot.file.c_str());
      return 1;
    }
  }

  Session session(plan, true);
  Engine& engine = session.engine();
  session.start();

  ScriptPlayer script(plan.script);
  FrameDriver driver(o.scriptFile.empty() ? nullptr : &script, o.quitAfter, o.screenshots);
  FixedStep clock(o.step);

  g_stop = 0;
  auto oldInt = std::signal(SIGINT, onStopSignal);
  auto oldTerm = std::signal(SIGTERM, onStopSignal);
  driver.between(engine, nextTime(clock));
  while (!engine.quitRequested() && !g_stop) {
    // Drawing costs far more than a frame's logic: a headless run draws only the frame it saves.
    engine.setRenderer(renderer && driver.wantsDrawing(nextTime(clock)) ? renderer.get() : nullptr);
    engine.iterate(clock.next());
    driver.between(engine, nextTime(clock));
  }
  std::signal(SIGINT, oldInt);
  std::signal(SIGTERM, oldTerm);

  // The engine holds a pointer to the renderer: it must not outlive it.
  engine.setRenderer(nullptr);
  return driver.finish(engine);
}

}  // namespace fark::app
