// The real program in a real window: `fark` on an Xvfb display of the test's own, driven with
// xdotool (a tap, a drag, the wheel, Escape). The trace must show each input where it was
// made, in the game's screen pixels, and the tap reaching the engine's tap routing there.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/TraceLines.h"
#include "tests/sdl/XvfbServer.h"

namespace fark::sdltest {
namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

std::vector<json> ofKind(const std::vector<json>& all, const std::string& ev, const std::string& kind = "") {
  std::vector<json> v;
  for (auto& j : all)
    if (j.value("ev", "") == ev && (kind.empty() || j.value("kind", "") == kind)) v.push_back(j);
  return v;
}

class FarkInAWindow : public ::testing::Test {
 protected:
  static constexpr int kScreenW = 1080, kScreenH = 1920;

  void SetUp() override {
    fark_ = std::string(FARK_BIN_DIR) + "/fark";
    if (!std::filesystem::exists(fark_)) GTEST_SKIP() << "the game program is not built (" << fark_ << ")";
    if (XvfbServer::findProgram("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    x_ = std::make_unique<XvfbServer>(600, 900);
    if (!x_->running()) GTEST_SKIP() << x_->problem();
    trace_ = dir_.file("trace.jsonl");
    std::filesystem::create_directories(dir_.path() / "data");
    pid_ = x_->spawn({fark_, "--screen", "1080x1920", "--lang", "English", "--trace", trace_, "--data-dir", dir_.file("data"), "--quit-after", "600"},
                     {"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"});
    ASSERT_GT(pid_, 0) << "fark did not start";
    int status = 0;
    std::string found = x_->run({"timeout", "120", "xdotool", "search", "--sync", "--name", "^Fark$"}, &status);
    ASSERT_EQ(status, 0) << "no window titled Fark appeared";
    window_ = found.substr(0, found.find('\n'));
    std::string geo = x_->run({"xdotool", "getwindowgeometry", "--shell", window_});
    auto field = [&](const std::string& k) {
      auto at = geo.find(k + "=");
      return at == std::string::npos ? 0 : std::stoi(geo.substr(at + k.size() + 1));
    };
    winW_ = field("WIDTH");
    winH_ = field("HEIGHT");
    ASSERT_GT(winW_, 0);
    ASSERT_LT(winH_, 900) << "the window fits the display";
    EXPECT_NEAR(static_cast<double>(winW_) / winH_, static_cast<double>(kScreenW) / kScreenH, 0.01) << "portrait";
    // A fresh data folder opens level 1 straight away; the engine routes taps once that scene has
    // loaded, which on a busy machine can take seconds after the window shows.
    auto levelLoaded = [&] {
      for (const json& e : ofKind(readTrace(trace_), "scene"))
        if (e.value("action", "") == "loaded" && e.value("index", -1) == 2) return true;
      return false;
    };
    for (int i = 0; i < 2400 && !levelLoaded(); ++i) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(levelLoaded()) << "level 1 did not load within 120 s";
    // Then its intro: bars and buttons slide in and the tutorial types its first line. A press
    // made while a panel slides under the pointer is released on another target, and is no tap;
    // the line typed out in full (its text seen a second time) comes after the last slide.
    auto introDone = [&] {
      std::string first;
      for (const json& e : ofKind(readTrace(trace_), "text")) {
        if (e.value("object", "") != "TutorialText") continue;
        std::string text = e.value("text", "");
        if (first.empty()) first = text;
        else if (text == first) return true;
      }
      return false;
    };
    for (int i = 0; i < 2400 && !introDone(); ++i) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(introDone()) << "level 1's intro did not finish within 120 s";
  }

  void TearDown() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);  // SDL turns it into a quit; the trace is flushed on the way out
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // Each input goes once the game has traced the ones before it (`inputs` is how many this one
  // makes), so they reach it in frames of their own, as a hand's would, however slow the machine.
  void xdo(std::vector<std::string> args, std::size_t inputs) {
    args.insert(args.begin(), "xdotool");
    x_->run(args);
    sent_ += inputs;
    for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
      if (ofKind(readTrace(trace_), "input").size() >= sent_) return;
      std::this_thread::sleep_for(20ms);
    }
    ADD_FAILURE() << "the game did not trace " << args[1] << " " << args.back() << " within 60 s";
  }
  // The pointer's moves are not traced: the press or release after one carries its position.
  void moveTo(int x, int y) { xdo({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)}, 0); }

  // Where a window pixel lands in the game, top-left origin: SDL letterboxes the picture.
  Vec2 game(int wx, int wy) const {
    double s = std::min(static_cast<double>(winW_) / kScreenW, static_cast<double>(winH_) / kScreenH);
    double ox = (winW_ - kScreenW * s) / 2, oy = (winH_ - kScreenH * s) / 2;
    return {static_cast<float>((wx - ox) / s), static_cast<float>((wy - oy) / s)};
  }
  double tolerance() const { return 1.5 * kScreenH / static_cast<double>(winH_) + 1; }

  void expectAt(const json& e, Vec2 want, const char* what) {
    EXPECT_NEAR(e.value("x", -1.0), want.x, tolerance()) << what << ": " << e.dump();
    EXPECT_NEAR(e.value("y", -1.0), want.y, tolerance()) << what << ": " << e.dump();
  }

  std::string fark_, trace_, window_;
  TempDir dir_;
  std::unique_ptr<XvfbServer> x_;
  pid_t pid_ = -1;
  int winW_ = 0, winH_ = 0;
  std::size_t sent_ = 0;
};

TEST_F(FarkInAWindow, SeesEachInputWhereItWasMade) {
  const int tapX = 100, tapY = 200, fromX = 300, fromY = 600, toX = 200, toY = 450;
  moveTo(tapX, tapY);
  xdo({"click", "1"}, 2);
  moveTo(fromX, fromY);
  xdo({"mousedown", "1"}, 1);
  for (int i = 1; i <= 5; ++i) moveTo(fromX + (toX - fromX) * i / 5, fromY + (toY - fromY) * i / 5);
  xdo({"mouseup", "1"}, 1);
  xdo({"click", "4"}, 1);
  xdo({"click", "5"}, 1);
  xdo({"key", "Escape"}, 1);

  // The tap is traced in the frame that takes the click's release, before the inputs after it.
  const std::vector<json> all = readTrace(trace_);
  auto downs = ofKind(all, "input", "down"), ups = ofKind(all, "input", "up");
  auto wheels = ofKind(all, "input", "wheel"), backs = ofKind(all, "input", "back");
  auto taps = ofKind(all, "tap");
  ASSERT_EQ(downs.size(), 2u) << "a click and a drag";
  ASSERT_EQ(ups.size(), 2u);
  expectAt(downs[0], game(tapX, tapY), "the click went down");
  expectAt(ups[0], game(tapX, tapY), "the click came up");
  expectAt(downs[1], game(fromX, fromY), "the drag began");
  expectAt(ups[1], game(toX, toY), "the drag ended");
  for (auto& e : downs) EXPECT_EQ(e.value("finger", -1), 0) << "the mouse is touch 0";
  // The engine took the click as a tap at that point, and the drag as no tap at all.
  ASSERT_EQ(taps.size(), 1u);
  expectAt(taps[0], game(tapX, tapY), "the tap");
  EXPECT_TRUE(taps[0].contains("target"));
  ASSERT_EQ(wheels.size(), 2u);
  EXPECT_NEAR(wheels[0].value("wheel", 0.0), 0.1, 1e-6) << "wheel up is one notch: +0.1";
  EXPECT_NEAR(wheels[1].value("wheel", 0.0), -0.1, 1e-6);
  EXPECT_EQ(backs.size(), 1u) << "Escape is the back key";
}

}  // namespace
}  // namespace fark::sdltest
