// fark: the game in a window, or headless with --headless.
#include <cstdio>
#include <exception>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/RunPlan.h"
#include "app/WindowedRunner.h"

int main(int argc, char** argv) {
  using namespace fark::app;
  ParsedOptions parsed = parseOptions(argc, argv);
  if (parsed.exit) {
    std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exitCode;
  }
  try {
    RunPlan plan = RunPlan::make(parsed.options);
    return plan.options.headless ? runHeadless(plan) : runWindowedGame(plan);
  } catch (const StartError& e) {
    std::fprintf(stderr, "fark: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fark: %s\n", e.what());
    return 1;
  }
}
