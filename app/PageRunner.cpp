#include "app/PageRunner.h"

#if FARK_WEB
#include <memory>

#include "app/FrameDriver.h"
#include "app/Session.h"
#include "platform/Engine.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Notice.h"
#include "platform/web/PageLoop.h"

namespace fark::app {

namespace {

// Everything the frames use lives as long as the page: main's stack is gone once they run.
struct PageRun {
  RunPlan plan;
  std::unique_ptr<Session> session;
  std::unique_ptr<ScriptPlayer> script;
  std::unique_ptr<FrameDriver> driver;
};

}  // namespace

// The start in steps, each a task of its own (the page's loading screen stays up): the
// engine and its services, the first screens' pictures sent to be decoded (each in a task of
// its own), the canvas with its WebGL context, then the loader scene once its pictures are in,
// so that building it decodes nothing.
int runGameInPage(const RunPlan& plan) {
  web::sendTraceToPage();
  auto* run = new PageRun{plan, nullptr, nullptr, nullptr};
  web::startInPage({
      [run] {
        run->session = std::make_unique<Session>(run->plan, false, false);
        return true;
      },
      [run] {
        run->session->decodeFirstScenes();
        return true;
      },
      [run] {
        const Options& o = run->plan.options;
        run->script = std::make_unique<ScriptPlayer>(run->plan.script);
        run->driver =
            std::make_unique<FrameDriver>(o.scriptFile.empty() ? nullptr : run->script.get(), o.quitAfter, o.screenshots);
        FrameDriver* driver = run->driver.get();
        web::openCanvas(run->session->engine(), WindowOptions{}, [driver](Engine& e) { driver->between(e, e.realTime()); });
        return true;
      },
      [run] {
        web::uploadPicturesAhead();
        return run->session->engine().scenePicturesDecoded(0);
      },
      [run] {
        run->session->start();
        if (web::storageRefused())
          Notice::show(run->session->engine(),
                       "This browser window keeps no storage (a private window?): you can play, but your progress "
                       "will not be kept.");
        return true;
      },
  });
  return 0;
}

}  // namespace fark::app
#endif
