// The program plays tests/scripts/Tutorial-videos-level-1.txt from a fresh data folder: the
// first level's Tutorial, a hint and thirty seconds bought with videos, the win and the rating
// dialog. The trace and the stored progress tell what happened.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/services/LevelRun.h"

namespace fark {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> traceLines(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<json> out;
  for (std::string l; std::getline(in, l);) out.push_back(json::parse(l));
  return out;
}

std::vector<json> ofKind(const std::vector<json>& trace, const std::string& kind) {
  std::vector<json> out;
  for (auto& e : trace)
    if (e.value("ev", "") == kind) out.push_back(e);
  return out;
}

int seconds(const std::string& label) {
  auto colon = label.find(':');
  return std::stoi(label.substr(0, colon)) * 60 + std::stoi(label.substr(colon + 1));
}

TEST(TutorialScript, LevelOneIsPlayedThroughTheTutorialWithAHintAndThirtySecondsBoughtToAWin) {
  FARK_NEED_ASSETS();
  fs::path program = fs::path(FARK_BIN_DIR) / "fark";
  if (!fs::exists(program)) GTEST_SKIP() << "the program is not built at " << program;
  test::TempDir dir;
  fs::path data = dir.path() / "data", trace = dir.path() / "trace.jsonl";
  std::string cmd = program.string() + " --headless --ads always --data-dir " + data.string() + " --assets " +
                    FARK_TEST_ASSETS + " --script " FARK_SOURCE_DIR "/tests/scripts/tutorial-videos-level-1.txt" +
                    " --trace " + trace.string() + " --quit-after 40 > " + (dir.path() / "out.txt").string() + " 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::vector<json> t = traceLines(trace);

  for (auto& e : ofKind(t, "error")) ADD_FAILURE() << "error in the run: " << e.dump();
  for (auto& e : ofKind(t, "script")) EXPECT_FALSE(e.contains("error")) << e.dump();

  // The Tutorial ran: pages put away, the guided text and then the time text shown.
  bool pagesAway = false;
  std::string guided, time;
  for (auto& e : t) {
    if (e["ev"] == "active" && e["object"] == "TutorialPages" && e["active"] == false) pagesAway = true;
    if (e["ev"] == "text" && e["object"] == "TutorialText") guided = e["text"];
    if (e["ev"] == "text" && e["object"] == "TimeTutorialText") time = e["text"];
  }
  EXPECT_TRUE(pagesAway);
  EXPECT_EQ(guided, "Find the difference! Tap the marked spot in either picture.");
  EXPECT_EQ(time, "Be quick! Every wrong tap costs 30 seconds.");

  // Two videos watched to the end, each paid once, in order.
  std::vector<std::string> ads, rewards;
  for (auto& e : ofKind(t, "ad")) ads.push_back(e["network"].get<std::string>() + " " + e["result"].get<std::string>());
  for (auto& e : ofKind(t, "reward")) rewards.push_back(e["name"]);
  EXPECT_EQ(ads, (std::vector<std::string>{"adunit shown", "adunit completed", "adunit shown", "adunit completed"}));
  EXPECT_EQ(rewards, (std::vector<std::string>{"hint", "time"}));

  // The clock's first tick after the time reward shows it 29 seconds up.
  double paidAt = -1;
  std::string before, after;
  for (auto& e : t) {
    if (e["ev"] == "reward" && e["name"] == "time") paidAt = e["t"];
    if (e["ev"] != "text" || e["object"] != "Timer") continue;
    if (paidAt < 0) before = e["text"];
    else if (after.empty()) after = e["text"];
  }
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(seconds(after), seconds(before) + 29) << before << " then " << after;

  // The win, its menu and the rating dialog the player put off.
  bool won = false;
  std::vector<std::string> review;
  for (auto& e : t) {
    if (e["ev"] == "menu" && e["object"] == "Winmenu" && e["move"] == "down") won = true;
    if (e["ev"] == "review" && e["action"] == "dialog") review.push_back(e["result"]);
  }
  EXPECT_TRUE(won);
  EXPECT_EQ(review, (std::vector<std::string>{"shown", "dismissed"}));

  std::ifstream prefsFile(data / "prefs.json");
  json prefs = json::parse(prefsFile);
  EXPECT_EQ(prefs.value("1passed", ""), "1");
  EXPECT_GE(prefs.value("1", 0), 1);
  EXPECT_EQ(prefs.value("tutorial", 0), 1);
  EXPECT_EQ(prefs.value("sureekle", -1), 0) << "the bought time was used";
}

}  // namespace
}  // namespace fark
