#include "app/PageRunner.h"

#if FARK_WEB
#include "app/FrameDriver.h"
#include "app/Session.h"
#include "platform/Engine.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Notice.h"
#include "platform/web/PageLoop.h"

namespace fark::app {

int runGameInPage(const RunPlan& plan) {
  const Options& o = plan.options;
  web::sendTraceToPage();
  // Everything the frames use lives as long as the page: main's stack is gone once they run.
  auto* session = new Session(plan, false);
  session->start();
  if (web::storageRefused())
    Notice::show(session->engine(),
                 "This browser window keeps no storage (a private window?): you can play, but your progress "
                 "will not be kept.");
  auto* script = new ScriptPlayer(plan.script);
  auto* driver = new FrameDriver(o.scriptFile.empty() ? nullptr : script, o.quitAfter, o.screenshots);
  WindowOptions window;
  return web::runInPage(session->engine(), window, [driver](Engine& e) { driver->between(e, e.realTime()); });
}

}  // namespace fark::app
#endif
