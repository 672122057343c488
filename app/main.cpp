// fark: the game in a window, or headless with --headless.
#include <SDL.h>

#include <cstdio>
#include <exception>

#if !FARK_WEB
#include "app/DisplayCheck.h"
#endif
#include "app/HeadlessRunner.h"
#include "app/PageRunner.h"
#include "app/Options.h"
#include "app/RunPlan.h"
#include "app/WindowedRunner.h"
#include "platform/Trace.h"

int main(int argc, char** argv) {
  using namespace fark::app;
  ParsedOptions parsed = parseOptions(argc, argv);
  if (parsed.exit) {
    std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exitCode;
  }
#if !FARK_WEB
  // Before anything is opened: a run that has no screen must not play on unseen. The page
  // always has its canvas.
  if (!parsed.options.headless)
    if (std::string why = openDisplay(); !why.empty()) {
      std::fprintf(stderr, "fark: %s\n", why.c_str());
      return 2;
    }
#endif
  int status = 0;
  try {
    RunPlan plan = RunPlan::make(parsed.options);
#if FARK_WEB
    status = plan.options.headless ? runHeadless(plan) : runGameInPage(plan);
#else
    status = plan.options.headless ? runHeadless(plan) : runWindowedGame(plan);
#endif
  } catch (const AlreadyRunning& e) {
    std::fprintf(stderr, "fark: %s\n", e.what());
    // Started from a desktop icon, nobody sees the terminal.
    if (!parsed.options.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Fark", e.what(), nullptr);
    return 3;
  } catch (const StartError& e) {
    std::fprintf(stderr, "fark: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fark: %s\n", e.what());
    return 1;
  }
  // A trace that lost lines is no record of the run: say so, and fail.
  if (std::string problem = fark::Trace::get().writeProblem(); !problem.empty()) {
    std::fprintf(stderr, "fark: the trace was not written: %s\n", problem.c_str());
    if (status == 0) status = 1;
  }
  return status;
}
