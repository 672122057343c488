// The video screen speaks to the player: it says what the video pays, in the run's language,
// whichever network shows it, and never shows a network's internal names.
#include <gtest/gtest.h>

#include "game/level/LevelClock.h"
#include "platform/services/AdOverlay.h"
#include "platform/ui/Text.h"
#include "tests/services/LevelRun.h"

namespace fark {
namespace {

using test::LevelRun;
using test::adSettings;

// Walks the tree depth first, a parent before its children. Active state is not looked at, so
// texts on hidden objects are collected and checked too.
void everyText(GameObject& o, std::vector<std::string>& out) {
  if (Text* t = o.get<Text>()) out.push_back(t->text());
  for (int k = 0; k < static_cast<int>(o.childCount()); ++k) everyText(o.child(k), out);
}

std::vector<std::string> screenTexts(LevelRun& run) {
  std::vector<std::string> out;
  everyText(run.obj(AdOverlay::kRoot), out);
  return out;
}

std::string shown(LevelRun& run, const char* name) { return run.obj(name).require<Text>().text(); }

enum class Video { Hint, Time, Resume };

// Hint and Time are offered during play, but Resume belongs to the lose menu, so for that one the
// clock is first run down.
void openVideo(LevelRun& run, Video v) {
  if (v == Video::Resume) {
    run.obj("Timer").require<game::LevelClock>().secondsLeft = 2;
    run.te.stepSeconds(5.1);  // time runs out and the lose menu comes down
  }
  // The tap itself is the last step; callers check videoUp() to learn whether a video opened.
  run.tapObject(v == Video::Hint ? "HintButton" : v == Video::Time ? "TimeButton" : "LoseResumeButton");
}

TEST(VideoScreen, SaysWhatTheVideoPaysInTheRunsLanguageAndNoInternalName) {
  FARK_NEED_ASSETS();
  struct Case {
    Video video;
    const char* language;
    const char* title;
    const char* skip;
  };
  const Case cases[] = {
      {Video::Hint, "English", "Your hint comes after the video", "Skip"},
      {Video::Time, "English", "30 more seconds after the video", "Skip"},
      {Video::Resume, "English", "One more minute after the video", "Skip"},
      {Video::Hint, "German", "Dein Tipp kommt nach dem Video", "Überspringen"},
      {Video::Time, "Turkish", "Videodan sonra 30 saniye daha", "Geç"},
      {Video::Resume, "Japanese", "動画のあとに1分プラス", "スキップ"},
  };
  // Each case starts a fresh run in its own language, so no video, clock or text carries over from
  // the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.title);
    Settings settings = adSettings();
    LevelRun run(2, settings, 1080, 1920, c.language);
    run.boot();
    openVideo(run, c.video);
    ASSERT_TRUE(run.videoUp());
    EXPECT_EQ(shown(run, AdOverlay::kTitle), c.title);
    EXPECT_EQ(shown(run, "AdSkipText"), c.skip);
    // Every text under the overlay is searched, not just the title and the skip button, so a label
    // added later is covered as well.
    for (const std::string& t : screenTexts(run)) {
      // The ids come from the settings the run was built with. An empty one is skipped because
      // find() matches an empty string at position 0 of any text, which would fail the check for
      // no reason.
      for (const std::string& internal :
           {std::string("Ad unit"), std::string("Placement"), std::string("Mediation"), settings.rewardedAdId,
            settings.rewardedRetryAdId, std::string("local-")})
        if (!internal.empty()) EXPECT_EQ(t.find(internal), std::string::npos) << "\"" << t << "\" shows " << internal;
    }
    run.watchToTheEnd();
  }
}

// Uses up the first video by skipping it, then asks again two frames later. The title must still
// name the 30 seconds, and the note must warn that skipping pays nothing.
TEST(VideoScreen, AVideoFromThePlacementNetworkSpeaksTheSameWords) {
  FARK_NEED_ASSETS();
  LevelRun run(2);
  run.boot();
  run.tapObject("TimeButton");
  ASSERT_TRUE(run.videoUp());
  run.tapObject(AdOverlay::kSkipButton);
  run.te.step(2);
  // The fresh ad-unit video is still loading: this press goes to the placement network.
  run.tapObject("TimeButton");
  ASSERT_TRUE(run.videoUp());
  EXPECT_EQ(shown(run, AdOverlay::kTitle), "30 more seconds after the video");
  EXPECT_EQ(shown(run, AdOverlay::kNote), "Skipping gives no reward");
  run.watchToTheEnd();
}

}  // namespace
}  // namespace fark
