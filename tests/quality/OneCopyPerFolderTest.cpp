// Three copies of the real program started together on one data folder, each told to win its
// own levels, the way a player double-clicks an icon three times or a test farm reuses a
// folder. Without a lock they raced on prefs.json.tmp and one copy's wins were lost. Now one
// copy plays while the others say the folder is taken and end; each is started again once the
// folder is free, as a player would, and at the end every win of every copy is stored.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/FileText.h"
#include "tests/quality/ChildProgram.h"
#include "tests/quality/PrefsReplay.h"
#include "tests/support/TestEngine.h"

namespace fark::quality {
namespace {

using test::slurp;

namespace fs = std::filesystem;


struct Copy {
  std::string name;
  int firstLevel, lastLevel;
  std::string script;  // file
  bool done = false;
  int refusals = 0;
};

// From the menu into level `first`, then wins up to `last`, leaving on the last win menu (so
// the level menu of the next copy still opens on the first page).
std::string winsFromTheMenu(int first, int last, double& end) {
  std::ostringstream s;
  s << "at 3 tap-object PlayButton\n";
  s << "at 6 tap-object " << first << "\n";
  double t = 9;
  for (int level = first; level <= last; ++level) {
    for (int k = 1; k <= 5; ++k, t += 0.3) s << "at " << t << " tap-diff upper " << k << "\n";
    t += 2.5;
    if (level < last) s << "at " << t << " tap-object WinNextButton\n";
    t += 1.5;
  }
  end = t;
  return s.str();
}

TEST(OneCopyPerFolder, ThreeCopiesAtOnceLoseNoWin) {
  if (!fs::exists(fs::path(FARK_TEST_ASSETS) / "levels.txt")) GTEST_SKIP() << "no assets at " << FARK_TEST_ASSETS;
  test::TempDir data, scripts;
  // Not a first run, so every copy starts on the menu, whichever gets in first.
  std::ofstream(data.path() / "prefs.json") << "{\"activeLevel\": 1}\n";
  // The store review was asked for just now: whichever copy wins first, no dialog stands in
  // the way of the scripts' taps.
  std::ofstream(data.path() / "review.json")
      << "{\"lastShown\": " << std::chrono::duration_cast<std::chrono::seconds>(
                                   std::chrono::system_clock::now().time_since_epoch()).count() << "}\n";
  std::vector<Copy> copies = {{"a", 1, 3, ""}, {"b", 4, 5, ""}, {"c", 6, 8, ""}};
  double longest = 0;
  for (auto& c : copies) {
    double end = 0;
    c.script = (scripts.path() / (c.name + ".txt")).string();
    std::ofstream(c.script) << winsFromTheMenu(c.firstLevel, c.lastLevel, end);
    longest = std::max(longest, end + 1);
  }

  for (int round = 1; round <= static_cast<int>(copies.size()); ++round) {
    std::vector<std::unique_ptr<ChildProgram>> runs(copies.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
      if (copies[i].done) continue;
      runs[i] = std::make_unique<ChildProgram>(
          std::vector<std::string>{std::string(FARK_BIN_DIR) + "/fark", "--headless", "--data-dir", data.str(), "--assets",
                                   FARK_TEST_ASSETS, "--script", copies[i].script, "--quit-after", std::to_string(longest),
                                   "--trace", (scripts.path() / (copies[i].name + ".jsonl")).string()},
          (scripts.path() / (copies[i].name + ".out")).string());
    }
    int ran = 0;
    for (std::size_t i = 0; i < copies.size(); ++i) {
      if (!runs[i]) continue;
      ASSERT_TRUE(runs[i]->waitFor(std::chrono::minutes(5))) << copies[i].name << " did not end";
      std::string out = slurp(scripts.path() / (copies[i].name + ".out"));
      if (runs[i]->exitCode() == 3) {
        EXPECT_NE(out.find("already running on the data folder"), std::string::npos) << out;
        ++copies[i].refusals;
        continue;
      }
      ASSERT_EQ(runs[i]->exitCode(), 0) << copies[i].name << ": " << out;
      copies[i].done = true;
      ++ran;
    }
    EXPECT_GE(ran, 1) << "round " << round << ": the folder was free, so one copy must have played";
    if (std::all_of(copies.begin(), copies.end(), [](const Copy& c) { return c.done; })) break;
  }

  std::string problem;
  PrefValues file = readPrefsFile((data.path() / "prefs.json").string(), problem);
  ASSERT_EQ(problem, "");
  for (auto& c : copies) {
    ASSERT_TRUE(c.done) << c.name << " never got to play";
    for (int level = c.firstLevel; level <= c.lastLevel; ++level) {
      const std::string key = std::to_string(level);
      EXPECT_TRUE(file.count(key) && file.at(key).get<int>() >= 1) << "copy " << c.name << "'s win of level " << level << " was lost";
      EXPECT_EQ(file.count(key + "passed") ? file.at(key + "passed") : nlohmann::json(), "1") << key;
    }
  }
  EXPECT_EQ(file.at("tamamlanlanlevel"), 8) << describe(file);
  EXPECT_EQ(file.at("oynanan_Bolum"), 8) << describe(file);
  EXPECT_FALSE(fs::exists(data.path() / "prefs.json.tmp"));
  EXPECT_FALSE(fs::exists(data.path() / "prefs.json.bad"));
  int refusals = 0;
  for (auto& c : copies) refusals += c.refusals;
  // Chance decides how many copies found the folder taken; printed, not asserted.
  std::printf("one copy per folder: %d refusals over three copies\n", refusals);
}

}  // namespace
}  // namespace fark::quality
