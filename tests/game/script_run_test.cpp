// The program plays level 1 to a win from a fresh data folder, driven by the script in
// tests/scripts, and its trace tells the story.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/game/ScreenMatrix.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// Runs the built program as a process of its own and judges it only by its exit status and the
// JSON lines of its trace. cannotRun gives the reason for a skip, playWinScript builds and runs
// the command in a temporary folder, and readTrace turns the trace into events in the order
// written. The tests then walk through the events once and keep the last value of what they need.
std::vector<nlohmann::json> readTrace(const std::filesystem::path& p) {
  std::vector<nlohmann::json> out;
  std::ifstream in(p);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

// Why the program cannot be run here (empty when it can).
std::string cannotRun() {
  // The folder macros are string literals, so the compiler joins them with the text beside them.
  if (!std::filesystem::exists(std::string(FARK_BIN_DIR) + "/fark")) return "the program is not built in " FARK_BIN_DIR;
  if (!std::filesystem::exists(std::string(FARK_TEST_ASSETS) + "/levels.txt"))
    return "no levelforge assets in " FARK_TEST_ASSETS;
  return {};
}

// Plays the level-1 win script headless in `dir` with `options` and returns the run's trace.
std::vector<nlohmann::json> playWinScript(const test::TempDir& dir, const std::string& options) {
  auto trace = dir.path() / "trace.jsonl";
  // The single quotes keep a path with spaces in one piece for the shell. Both output streams go
  // to out.txt inside the temporary folder.
  std::string cmd = "'" FARK_BIN_DIR "/fark' --headless " + options + " --data-dir '" + dir.str() + "' --assets '" +
                    FARK_TEST_ASSETS + "' --script '" FARK_SOURCE_DIR "/tests/scripts/win-level-1.txt' --trace '" +
                    trace.string() + "' > '" + (dir.path() / "out.txt").string() + "' 2>&1";
  int status = std::system(cmd.c_str());
  EXPECT_EQ(status, 0) << cmd;
  // After a failed run the trace may be missing or cut short, so it is not read. The empty result
  // stops the caller at its own ASSERT.
  return status == 0 ? readTrace(trace) : std::vector<nlohmann::json>{};
}

TEST(ScriptRun, LevelOneIsWonFromAFreshDataFolder) {
  if (std::string why = cannotRun(); !why.empty()) GTEST_SKIP() << why;
  // A new, empty folder means no saved preferences, which is what makes this a first run.
  test::TempDir dir;
  auto events = playWinScript(dir, "--quit-after 15");
  ASSERT_FALSE(events.empty());
  std::vector<std::string> counts, errors;
  bool menuOpened = false, winDown = false, levelOpened = false;
  // -1 stands for not seen, here and for the stars.
  double winAt = -1, lastTapAt = -1;
  int stars = -1;
  for (auto& e : events) {
    // The default keeps an event without this key from throwing; it simply matches none of the
    // cases.
    std::string ev = e.value("ev", "");
    if (ev == "error") errors.push_back(e.dump());
    if (ev == "scene" && e["action"] == "loaded" && e["index"] == 1) menuOpened = true;
    if (ev == "scene" && e["action"] == "loaded" && e["index"] == 2) levelOpened = true;
    if (ev == "text" && e["object"] == "SpotText") counts.push_back(e["text"]);
    // rfind with position 0 tests for a prefix, so any target whose name begins with Area counts.
    // Each such tap overwrites the time, which leaves that of the last one.
    if (ev == "tap" && e["target"].get<std::string>().rfind("Area", 0) == 0) lastTapAt = e["t"];
    if (ev == "menu" && e["object"] == "Winmenu" && e["move"] == "down") {
      winDown = true;
      winAt = e["t"];
    }
    if (ev == "pref" && e["key"] == "1") stars = e["value"];
  }
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(levelOpened);
  EXPECT_FALSE(menuOpened) << "the first run goes straight to level 1";
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), "5/5");
  EXPECT_TRUE(winDown);
  // The menu must start down between 1.25 and 1.35 s after the last find.
  EXPECT_NEAR(winAt - lastTapAt, 1.3, 0.05);
  EXPECT_EQ(stars, 3);
}

// The same script wins level 1 on every screen: each tap-diff finds its difference where the
// layout put it.
class ScriptRunOnEveryScreen : public testing::TestWithParam<test::ScreenSize> {};

TEST_P(ScriptRunOnEveryScreen, LevelOneIsWonByTapsOnTheDifferences) {
  if (std::string why = cannotRun(); !why.empty()) GTEST_SKIP() << why;
  test::TempDir dir;
  auto events = playWinScript(dir, "--screen " + test::sizeText(GetParam()) + " --quit-after 12");
  ASSERT_FALSE(events.empty());

  std::vector<std::string> errors;
  std::string lastCount;
  bool winDown = false;
  for (auto& e : events) {
    std::string ev = e.value("ev", "");
    if (ev == "error") errors.push_back(e.dump());
    if (ev == "text" && e["object"] == "SpotText") lastCount = e["text"];
    if (ev == "menu" && e["object"] == "Winmenu" && e["move"] == "down") winDown = true;
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(lastCount, "5/5");
  EXPECT_TRUE(winDown);
}

// Makes one test for each screen size in the matrix, named by screenName, so a failure tells which
// screen it was.
INSTANTIATE_TEST_SUITE_P(Matrix, ScriptRunOnEveryScreen, testing::ValuesIn(test::kMatrix), test::screenName);

}  // namespace
}  // namespace fark
