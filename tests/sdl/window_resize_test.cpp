// The real program's window, resized with xdotool on an Xvfb display of the test's own: the
// game's screen takes the window's new shape while a level runs, the game goes on answering,
// and the next run opens the window at the size and place it had; F11 makes it full screen.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/TraceLines.h"
#include "tests/sdl/XvfbServer.h"

namespace fark::sdltest {
namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// Re-reads the trace until `found` sees what it waits for, for at most 30 seconds.
bool waitFor(const std::string& trace, const std::function<bool(const json&)>& found) {
  for (int i = 0; i < 600; ++i) {
    for (const json& e : readTrace(trace))
      if (found(e)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

class ResizedWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    fark_ = std::string(FARK_BIN_DIR) + "/fark";
    if (!std::filesystem::exists(fark_)) GTEST_SKIP() << "the game program is not built (" << fark_ << ")";
    if (XvfbServer::findProgram("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    x_ = std::make_unique<XvfbServer>(1600, 1000);
    if (!x_->running()) GTEST_SKIP() << x_->problem();
    std::filesystem::create_directories(dir_.path() / "data");
  }
  void TearDown() override { stop(); }

  // Starts the game and returns its window's id ("" when none appeared).
  std::string start(const std::string& trace) {
    pid_ = x_->spawn({fark_, "--lang", "English", "--trace", trace, "--data-dir", dir_.file("data"), "--quit-after", "60"},
                     {"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11"});
    if (pid_ <= 0) return "";
    int status = 0;
    std::string found = x_->run({"timeout", "15", "xdotool", "search", "--sync", "--name", "^Fark$"}, &status);
    return status == 0 ? found.substr(0, found.find('\n')) : "";
  }
  void stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);  // SDL turns it into a quit: the window's place is stored on the way out
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  std::pair<int, int> geometry(const std::string& window) {
    std::string geo = x_->run({"xdotool", "getwindowgeometry", "--shell", window});
    auto field = [&](const std::string& k) {
      auto at = geo.find(k + "=");
      return at == std::string::npos ? 0 : std::stoi(geo.substr(at + k.size() + 1));
    };
    return {field("WIDTH"), field("HEIGHT")};
  }

  std::string fark_;
  TempDir dir_;
  std::unique_ptr<XvfbServer> x_;
  pid_t pid_ = -1;
};

bool isScreen(const json& e, bool landscape) {
  if (e.value("ev", "") != "screen") return false;
  int w = e.value("width", 0), h = e.value("height", 0);
  return landscape ? w > h : w < h;
}

TEST_F(ResizedWindow, TurnedToLandscapeMidLevelItGoesOnAndReopensSoThenF11FillsTheDisplay) {
  const std::string first = dir_.file("first.jsonl");
  std::string window = start(first);
  ASSERT_FALSE(window.empty()) << "no window titled Fark appeared";
  auto [w0, h0] = geometry(window);
  ASSERT_LT(w0, h0) << "a first run opens phone-shaped";
  ASSERT_TRUE(waitFor(first, [](const json& e) {
    return e.value("ev", "") == "menu" && e.value("object", "") == "Slot5";
  })) << "level 1 did not come up";

  x_->run({"xdotool", "windowsize", window, "960", "540"});
  ASSERT_TRUE(waitFor(first, [](const json& e) { return isScreen(e, true); }))
      << "the game's screen did not turn with the window";
  // Still playing: the back key pauses the level, and its popup comes down.
  x_->run({"xdotool", "windowactivate", "--sync", window});
  x_->run({"xdotool", "key", "--window", window, "Escape"});
  EXPECT_TRUE(waitFor(first, [](const json& e) {
    return e.value("ev", "") == "menu" && e.value("object", "") == "PausePopup" && e.value("move", "") == "down";
  })) << "no pause after the turn";
  stop();
  for (const json& e : readTrace(first)) EXPECT_NE(e.value("ev", ""), "error") << e.dump();

  const std::string second = dir_.file("second.jsonl");
  window = start(second);
  ASSERT_FALSE(window.empty());
  auto [w1, h1] = geometry(window);
  EXPECT_EQ(w1, 960) << "reopened at its last size";
  EXPECT_EQ(h1, 540);
  EXPECT_TRUE(waitFor(second, [](const json& e) { return isScreen(e, true); })) << "and laid out in landscape";

  x_->run({"xdotool", "windowactivate", "--sync", window});
  x_->run({"xdotool", "key", "--window", window, "F11"});
  EXPECT_TRUE(waitFor(second, [](const json& e) {
    return e.value("ev", "") == "screen" && std::abs(e.value("width", 0) * 1000 / std::max(1, e.value("height", 1)) - 1600) <= 3;
  })) << "F11 did not fill the 1600x1000 display";
}

}  // namespace
}  // namespace fark::sdltest
