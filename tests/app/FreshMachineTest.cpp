// The program as a newcomer meets it on a fresh machine: started where there is no screen, with
// a script that cannot do what it says, and on a machine without a sound card. Each must say
// what happened in the terminal, plainly and once, and end with a status that tells.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "tests/support/FileText.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

using test::slurp;
using test::put;

namespace fs = std::filesystem;


std::string fark() { return std::string(FARK_BIN_DIR) + "/fark"; }

TEST(FreshMachine, WithoutADisplayTheGameSaysSoInOneLineAndStopsAtOnce) {
  test::TempDir dir;
  auto started = std::chrono::steady_clock::now();
  auto r = test::runProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + fark(),
                            "--data-dir " + dir.str() + " --quit-after 30");
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(r.status, 2) << r.output;
  // A bound with room for a loaded machine; the exit itself takes milliseconds.
  EXPECT_LT(seconds, 10) << "it ran on, unseen";
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("xvfb-run"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir.path() / "prefs.json")) << "nothing started";
  std::printf("no-display exit took %.3f s\n", seconds);
}

TEST(FreshMachine, ARunAskedToBeInvisibleThroughSdlsOwnSettingStillRuns) {
  test::TempDir dir;
  auto r = test::runProgram("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + fark(),
                            "--data-dir " + dir.str() + " --quit-after 1");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(fs::exists(dir.path() / "prefs.json"));
}

// Whatever sound the machine has (here and in CI: none), the terminal gets at most the game's
// own one line about it; what ALSA says while the device is probed goes to the log file.
TEST(FreshMachine, AudioLibrariesProbingForASoundCardStayOutOfTheTerminal) {
  test::TempDir dir;
  auto r = test::runProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_AUDIODRIVER SDL_VIDEODRIVER=dummy " + fark(),
                            "--data-dir " + dir.str() + " --quit-after 1");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << r.output;
  EXPECT_LE(std::count(r.output.begin(), r.output.end(), '\n'), 6) << r.output;
}

// The README's example, on a data folder already used once: the menu is up, not level 1, so the
// script's taps on the level cannot run. That is a failed run, however the game went on.
TEST(FreshMachine, AScriptLineThatCannotRunFailsTheRunAfterTheTraceIsWritten) {
  test::TempDir dir;
  put(dir.path() / "prefs.json", R"({"1": 3, "1passed": "1", "activeLevel": 2})");
  fs::path trace = dir.path() / "trace.jsonl";
  auto r = test::runProgram(fark(), "--headless --data-dir " + dir.str() + " --quit-after 12 --script " +
                                        std::string(FARK_SOURCE_DIR) + "/tests/scripts/win-level-1.txt --trace " +
                                        trace.string());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("script line 4 (tap-diff upper 1): no level on screen"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("the script was not carried out: lines 4, "), std::string::npos) << r.output;
  std::string t = slurp(trace);
  EXPECT_NE(t.find("the script was not carried out"), std::string::npos) << "the verdict is in the trace too";
  EXPECT_NE(t.find("\"command\":\"quit\""), std::string::npos) << "the script went on to its end first";
}

TEST(FreshMachine, TheReadmeExampleOnAFreshFolderWinsWithStatusZero) {
  test::TempDir dir;
  fs::path trace = dir.path() / "trace.jsonl";
  auto r = test::runProgram(fark(), "--headless --data-dir " + (dir.path() / "fresh").string() +
                                        " --quit-after 12 --script " + std::string(FARK_SOURCE_DIR) +
                                        "/tests/scripts/win-level-1.txt --trace " + trace.string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(slurp(trace).find("\"object\":\"Winmenu\""), std::string::npos);
}

}  // namespace
}  // namespace fark
