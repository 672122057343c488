// The program's command line. Parsing is kept apart from running so tests can check every
// rejection without starting the game.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Settings.h"

namespace fark::app {

struct ScreenshotRequest {
  double at = 0;  // seconds of the run
  std::string file;
};

struct Options {
  int screenWidth = 1080, screenHeight = 1920;
  bool screenGiven = false;  // --screen named it: the window does not open at its last size
  std::string dataDir;          // empty: the platform's per-user data folder
  std::string assetDir;         // empty: found beside the program
  std::string language;         // empty: the system's language
  std::optional<AdsMode> ads;   // empty: the settings file's, else always
  std::string scriptFile;
  std::string traceFile;
  std::optional<double> quitAfter;
  std::vector<ScreenshotRequest> screenshots;  // in the order given
  bool headless = false;
  double step = 1.0 / 60;  // headless seconds per frame
  std::vector<std::string> pushMessages;  // delivered to the push handlers once the game runs
  std::string date;  // "YYYY-MM-DD" the daily puzzle takes for today; empty: the local clock's
};

struct ParsedOptions {
  Options options;
  // When set, the program prints `message` and ends with `exitCode` without running:
  // 0 after --help, 2 for a bad command line.
  bool exit = false;
  int exitCode = 0;
  std::string message;
};

ParsedOptions parseOptions(int argc, const char* const* argv);

}  // namespace fark::app
