// The soak: the real game, as the program assembles it, played level after level by a seeded
// restless player (finds, wrong taps, pauses, hints, videos, zooms, restarts, next level, trips
// to the menu) until it has won the levels asked for and played the minutes asked for, with
// the stored progress checked after every action. Short by default; tests/soak/run-full plays
// all 100 levels for at least 30 game-minutes.
//   FARK_SOAK_LEVELS (default 8), FARK_SOAK_MINUTES (default 4), FARK_SOAK_SEED (default 7),
//   FARK_SOAK_TRACE (a trace file of the whole run, to read a failure back)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Trace.h"
#include "tests/quality/RealGame.h"
#include "tests/soak/ProgressWatch.h"
#include "tests/soak/SoakPlayer.h"
#include "tests/support/TestEngine.h"

namespace fark::soak {
namespace {

namespace fs = std::filesystem;

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// Level pictures still decoded in memory: one level's two, the next's when preloaded; more is
// a level's pictures kept for good, which a 100-level session cannot afford on a phone.
int levelPicturesHeld(Engine& e) {
  int n = 0;
  for (int level = 1; level <= ProgressWatch::kLevels; ++level)
    for (int side : {1, 2}) n += e.resources().isCached("Levels/new" + std::to_string(level) + "/" + std::to_string(side));
  return n;
}

std::string sceneNames(Engine& e) {
  std::string names;
  for (Scene* s : e.loadedScenes()) names += (names.empty() ? "" : ", ") + s->name();
  return names;
}

long residentMiB() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return resident * 4096 / (1024 * 1024);
}

// Counts the game's error lines by message for as long as it lives; it must go before the map
// does, however the test ends.
class ErrorListener {
 public:
  explicit ErrorListener(std::map<std::string, int>& errors)
      : id_(Trace::get().addListener([&errors](const nlohmann::json& e) {
          if (e.value("ev", "") == "error") ++errors[e.value("message", "")];
        })) {}
  ~ErrorListener() { Trace::get().removeListener(id_); }
  ErrorListener(const ErrorListener&) = delete;
  ErrorListener& operator=(const ErrorListener&) = delete;

 private:
  int id_;
};

TEST(Soak, PlaysLevelAfterLevelWithoutDamagingProgress) {
  if (!fs::exists(fs::path(FARK_TEST_ASSETS) / "levels.txt")) GTEST_SKIP() << "no assets at " << FARK_TEST_ASSETS;
  const int levels = std::clamp(envInt("FARK_SOAK_LEVELS", 8), 1, ProgressWatch::kLevels);
  const double minutes = envInt("FARK_SOAK_MINUTES", 4);
  const unsigned seed = static_cast<unsigned>(envInt("FARK_SOAK_SEED", 7));
  RecordProperty("seed", static_cast<int>(seed));

  test::TempDir data;
  std::map<std::string, int> errors;
  ErrorListener listening(errors);
  {
    // Flaky ad fill: videos that fail to load are part of the mix.
    const char* traceFile = std::getenv("FARK_SOAK_TRACE");
    quality::RealGame game({data.str(), FARK_TEST_ASSETS, 1080, 1920, "English", AdsMode::Flaky, traceFile ? traceFile : ""});
    SoakPlayer player(game, seed);
    ProgressWatch watch;
    // Generous: a level rarely takes two minutes even with every detour.
    const double limit = minutes * 60 * 3 + levels * 240.0;
    int won = 0, mostPicturesHeld = 0;
    std::size_t mostScenes = 0;
    std::string mostScenesNames;
    while (watch.levelsWon() < levels || game.seconds() < minutes * 60) {
      player.act();
      std::vector<std::string> broken = watch.check(game.engine().prefs());
      // This player never picks a level ahead of the first one it has not won, so the level
      // it plays is never past the highest won + 1 unless the game skipped one.
      const int active = game.engine().prefs().getInt("activeLevel");
      if (!player.replayAnyLevel && active > watch.highestWon() + 1)
        broken.push_back("activeLevel " + std::to_string(active) + " skips past level " +
                         std::to_string(watch.highestWon() + 1) + ", which was never won");
      for (auto& b : broken) ADD_FAILURE() << b << "\n  seed " << seed << ", the last actions:\n" << player.recentActions();
      if (!broken.empty()) return;
      // The ad scene, the menu or level, and the one coming in during a switch: never more.
      if (game.engine().loadedScenes().size() > mostScenes) {
        mostScenes = game.engine().loadedScenes().size();
        mostScenesNames = sceneNames(game.engine());
      }
      ASSERT_LT(player.idleSeconds(), 60) << "nothing to do for a minute: a soft lock?\n" << player.recentActions();
      ASSERT_LT(game.seconds(), limit) << "only " << watch.levelsWon() << " of " << levels << " levels won in "
                                       << game.seconds() << " s\n" << player.recentActions();
      if (watch.levelsWon() > won) {
        won = watch.levelsWon();
        mostPicturesHeld = std::max(mostPicturesHeld, levelPicturesHeld(game.engine()));
        std::printf("soak: %3d levels won after %7.1f game s, %4ld MiB resident, %d level pictures held\n", won,
                    game.seconds(), residentMiB(), levelPicturesHeld(game.engine()));
      }
      player.replayAnyLevel = won == ProgressWatch::kLevels;
      player.menuLevel = watch.firstNotWon();
    }
    std::printf("soak: done after %.1f game s (seed %u); actions:\n", game.seconds(), seed);
    for (auto& [what, n] : player.counts()) std::printf("  %6d  %s\n", n, what.c_str());
    EXPECT_LE(mostPicturesHeld, 4) << "every level played keeps its two pictures decoded";
    EXPECT_LE(mostScenes, 3u) << "scenes pile up: " << mostScenesNames;
  }

  // What the session left on disk is the progress it played.
  Prefs reread(data.str());
  EXPECT_EQ(reread.loadProblem(), "");
  ProgressWatch onDisk;
  EXPECT_EQ(onDisk.check(reread), std::vector<std::string>{});
  EXPECT_GE(onDisk.levelsWon(), levels);

  if (!errors.empty()) {
    std::printf("soak: the game logged these errors:\n");
    for (auto& [message, n] : errors) std::printf("  %6d  %s\n", n, message.c_str());
  }
}

}  // namespace
}  // namespace fark::soak
