#include "app/WindowedRunner.h"

#include "app/FrameDriver.h"
#include "app/Session.h"
#include "platform/Engine.h"
#include "platform/sdl/SdlBackend.h"

namespace fark::app {

int runWindowedGame(const RunPlan& plan) {
  const Options& o = plan.options;
  Session session(plan, false);
  session.start();
  ScriptPlayer script(plan.script);
  FrameDriver driver(o.scriptFile.empty() ? nullptr : &script, o.quitAfter, o.screenshots);
  WindowOptions window;
  window.restorePlace = !o.screenGiven;
  // The display paces the frames, so the coming frame's time is not known ahead: a script line
  // lands on the first frame after its time.
  int status = runWindowed(session.engine(), window, [&driver](Engine& e) { driver.between(e, e.realTime()); });
  int shot = driver.finish(session.engine());
  return status != 0 ? status : shot;
}

}  // namespace fark::app
