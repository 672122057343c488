// Fark as a player starts it: a real window (on Xvfb), five mouse clicks from xdotool on the
// five differences of level 1 where the window shows them, then the "not now" of the review it
// asks for. The X server's own picture of the screen must show the win menu down, and the
// trace must show the level won. FARK_WINDOW_SHOTS=DIR keeps the captures and the trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "app/ScriptTargets.h"
#include "platform/Engine.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "tests/quality/ChildProgram.h"
#include "tests/quality/PrefsReplay.h"
#include "tests/quality/RealGame.h"
#include "tests/quality/ScreenImage.h"
#include "tests/support/TestEngine.h"

namespace fark::quality {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
constexpr int W = 1080, H = 1920;

bool onPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string runText(const std::string& cmd) {
  std::string out;
  if (std::FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[512];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

struct Point {
  double x = 0, y = 0;  // game pixels, top-left origin
};

// The run's trace, re-read until `pred` finds what it waits for or the time is up.
bool waitForTrace(const fs::path& trace, const std::function<bool(const nlohmann::json&)>& pred, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    for (auto& e : readTrace(trace.string()).events)
      if (pred(e)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// The event number `n` (from 0) of those in the run's trace `pred` accepts, the trace re-read
// until it has one or the time is up; null when it never came.
nlohmann::json nthInTrace(const fs::path& trace, const std::function<bool(const nlohmann::json&)>& pred, std::size_t n,
                          std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (true) {
    std::size_t seen = 0;
    for (auto& e : readTrace(trace.string()).events)
      if (pred(e) && seen++ == n) return e;
    if (std::chrono::steady_clock::now() >= end) return nullptr;
    std::this_thread::sleep_for(50ms);
  }
}

// Waits until the game has traced an event at game time `t` or later: the game's own clock,
// not the wall's, so a slow machine only makes the wait longer.
bool waitForGameTime(const fs::path& trace, double t, std::chrono::milliseconds limit) {
  return waitForTrace(trace, [&](const nlohmann::json& e) { return e.value("t", -1.0) >= t; }, limit);
}

bool isEvent(const nlohmann::json& e, const char* ev, const char* key, const char* value) {
  return e.value("ev", "") == ev && e.contains(key) && e[key] == value;
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool"})
      if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
    if (!fs::exists(fs::path(FARK_TEST_ASSETS) / "levels.txt")) GTEST_SKIP() << "no assets at " << FARK_TEST_ASSETS;
  }

  // Where level 1's differences and the review's "not now" stand once the level has settled,
  // found the way the script player finds them, and the frame with the win menu down, drawn by
  // the headless renderer: all from the real game played in-process to that point.
  void probe() {
    test::TempDir data;
    RealGame g({data.str(), FARK_TEST_ASSETS});
    ASSERT_TRUE(g.stepUntilLevel());
    g.stepSeconds(1);
    ASSERT_TRUE(g.stepUntilSettled());
    using Side = app::ScriptCommand::Side;
    // Level 1's tutorial panel covers the lower right of the lower picture: what lies there is tapped above.
    const std::pair<Side, int> diffs[] = {{Side::Upper, 1}, {Side::Upper, 2}, {Side::Upper, 3}, {Side::Upper, 4}, {Side::Lower, 5}};
    for (auto [side, k] : diffs) {
      auto t = app::ScriptTargets::differenceArea(g.engine(), side, k);
      ASSERT_TRUE(t.ok) << t.error;
      points_.push_back({t.screen.x, H - t.screen.y});
      g.tapAt(t.screen);
      g.stepSeconds(0.3);
    }
    g.stepSeconds(4.5);  // the win panel's stars, then the rating sheet
    auto later = app::ScriptTargets::uiObject(g.engine(), "ReviewLaterButton");
    ASSERT_TRUE(later.ok) << "the first win asks for a review: " << later.error;
    points_.push_back({later.screen.x, H - later.screen.y});
    g.tapAt(later.screen);
    g.stepSeconds(3.5);
    ASSERT_EQ(g.engine().prefs().getString("1passed"), "1") << "the probe did not win level 1";
    sdl::SoftwareRenderer renderer(W, H, &g.engine().fonts());
    g.engine().setRenderer(&renderer);
    g.step();
    g.engine().setRenderer(nullptr);
    reference_ = dir_.path() / "probe.png";
    ASSERT_TRUE(renderer.savePng(reference_.string()));
  }

  test::TempDir dir_;
  std::vector<Point> points_;
  fs::path reference_;
};

TEST_F(RealWindow, FiveClicksOnTheDifferencesWinLevelOne) {
  probe();
  if (HasFatalFailure()) return;

  int display = 90 + ::getpid() % 100;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(display))) ++display;
  const std::string disp = ":" + std::to_string(display);
  ChildProgram xvfb({"/usr/bin/Xvfb", disp, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                    (dir_.path() / "xvfb.out").string());
  for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(display)); ++i) std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(fs::exists("/tmp/.X11-unix/X" + std::to_string(display))) << "Xvfb did not start";

  fs::path data = dir_.path() / "data", trace = dir_.path() / "window.jsonl";
  ChildProgram game({std::string(FARK_BIN_DIR) + "/fark", "--data-dir", data.string(), "--assets", FARK_TEST_ASSETS,
                     "--trace", trace.string(), "--quit-after", "600"},
                    (dir_.path() / "fark.out").string(), {"DISPLAY=" + disp, "SDL_AUDIODRIVER=dummy"});
  // The last of the level's bars slides in; 0.8 s of the game's time later the pictures stand
  // still (the tutorial's typing and the clock trace that time as it passes).
  const nlohmann::json lastBar = nthInTrace(trace, [](auto& e) { return isEvent(e, "menu", "object", "Slot5"); }, 0, 120s);
  ASSERT_FALSE(lastBar.is_null()) << "level 1 never came up in the window";
  ASSERT_TRUE(waitForGameTime(trace, lastBar.value("t", 0.0) + 0.8, 120s)) << "the game's time stood still after the bars came in";

  const std::string env = "DISPLAY=" + disp + " ";
  std::istringstream geo(runText(env + "xdotool search --sync --onlyvisible --name '^Fark$' getwindowgeometry --shell"));
  std::map<std::string, int> g;
  for (std::string line; std::getline(geo, line);)
    if (auto eq = line.find('='); eq != std::string::npos) g[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
  ASSERT_GT(g["WIDTH"], 0) << "no window named Fark";
  // The game's 1080x1920 is fitted into the window, letterboxed where the shapes differ.
  const double scale = std::min(g["WIDTH"] / double(W), g["HEIGHT"] / double(H));
  const double ox = g["X"] + (g["WIDTH"] - W * scale) / 2, oy = g["Y"] + (g["HEIGHT"] - H * scale) / 2;
  auto click = [&](Point p) {
    const long sx = std::lround(ox + p.x * scale), sy = std::lround(oy + p.y * scale);
    std::system((env + "xdotool mousemove --sync " + std::to_string(sx) + " " + std::to_string(sy) +
                 " mousedown 1 sleep 0.15 mouseup 1").c_str());
  };
  const RgbImage shotBefore = captureScreen(disp);

  // Each click waits for the game to take the one before as a tap, and 0.35 s of its time after.
  for (int k = 0; k < 5; ++k) {
    click(points_[static_cast<std::size_t>(k)]);
    const nlohmann::json tap = nthInTrace(trace, [](auto& e) { return e.value("ev", "") == "tap"; }, static_cast<std::size_t>(k), 120s);
    ASSERT_FALSE(tap.is_null()) << "click " << k + 1 << " was never taken as a tap";
    waitForGameTime(trace, tap.value("t", 0.0) + 0.35, 10s);
  }
  ASSERT_TRUE(waitForTrace(trace, [](auto& e) { return isEvent(e, "menu", "object", "Winmenu"); }, 120s))
      << "no win menu after the five clicks";
  // The first win asks for a review (the probe found its button), however long it takes to show.
  ASSERT_TRUE(waitForTrace(trace, [](auto& e) { return isEvent(e, "review", "result", "shown"); }, 120s))
      << "the first win did not ask for a review";
  // "Not now" answers once the dialog has come in; a click while it still moves is clicked again.
  bool dismissed = false;
  for (int attempt = 0; attempt < 20 && !dismissed; ++attempt) {
    click(points_[5]);
    dismissed = waitForTrace(trace, [](auto& e) { return isEvent(e, "review", "result", "dismissed"); }, 3s);
  }
  ASSERT_TRUE(dismissed) << "the review's \"not now\" never answered a click";

  // The stars show one by one over the next seconds: the screen is read until its middle looks
  // as the headless frame does, or long after it should have.
  const RgbImage ref = readPng(reference_.string());
  const int rx = 250, ry = 700, rw = 580, rh = 500;  // game pixels inside the panel
  const int ax = static_cast<int>(ox + rx * scale), ay = static_cast<int>(oy + ry * scale);
  const int aw = static_cast<int>(rw * scale), ah = static_cast<int>(rh * scale);
  RgbImage shotAfter = captureScreen(disp);
  double likeHeadless = meanDifference(shotAfter, ax, ay, aw, ah, ref, rx, ry, 1 / scale);
  for (auto end = std::chrono::steady_clock::now() + 120s; likeHeadless >= 25 && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(250ms);
    shotAfter = captureScreen(disp);
    likeHeadless = meanDifference(shotAfter, ax, ay, aw, ah, ref, rx, ry, 1 / scale);
  }
  game.kill();

  // What the game did with the clicks.
  TraceFile t = readTrace(trace.string());
  std::vector<std::string> taps;
  bool won = false;
  for (auto& e : t.events) {
    if (e.value("ev", "") == "tap") taps.push_back(e.value("target", ""));
    if (isEvent(e, "pref", "key", "1passed") && e["value"] == "1") won = true;
    EXPECT_NE(e.value("ev", ""), "error") << e.dump();
  }
  ASSERT_GE(taps.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(taps.begin(), taps.begin() + 5),
            (std::vector<std::string>{"Area1", "Area2", "Area3", "Area4", "Area5"}));
  EXPECT_TRUE(won) << "level 1 was not stored as passed";

  // What the screen showed: the win menu's panel (the middle of the screen, inset from its edges)
  // looks as in the headless frame, and not as before the clicks.
  if (const char* keep = std::getenv("FARK_WINDOW_SHOTS")) {
    fs::create_directories(keep);
    for (const fs::path& f : {reference_, trace}) fs::copy_file(f, fs::path(keep) / f.filename(), fs::copy_options::overwrite_existing);
    writePng(shotBefore, (fs::path(keep) / "before.png").string());
    writePng(shotAfter, (fs::path(keep) / "after.png").string());
  }
  const double changed = meanDifference(shotAfter, ax, ay, aw, ah, shotBefore, ax, ay, 1);
  EXPECT_LT(likeHeadless, 25) << "the window's middle does not look like the win menu of the headless frame";
  EXPECT_GT(changed, 25) << "the window's middle did not change with the win";
  RecordProperty("difference_to_headless", static_cast<int>(likeHeadless));
  RecordProperty("difference_to_before", static_cast<int>(changed));
}

}  // namespace
}  // namespace fark::quality
