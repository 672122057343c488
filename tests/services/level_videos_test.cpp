// MediationListener videos in the real level: a button names its reward and asks for a video, a video
// watched to the end pays that reward once, and the buttons follow whether a video is there
// and whether the connection is up.
#include <gtest/gtest.h>

#include "game/level/DifferenceCounter.h"
#include "game/level/LevelClock.h"
#include "platform/services/SimPlacementNetwork.h"
#include "platform/ui/Notice.h"
#include "platform/ui/Text.h"
#include "tests/services/LevelRun.h"

namespace fark {
namespace {

using test::LevelRun;
using test::adSettings;

// Returned by reference, so a test can read the name waiting to be paid and also plant one of its
// own without pressing a button.
std::string& pending() { return game::AdManager::instance->reward; }

// The spotlight must stand in both pictures, so one lit on one side only counts as not lit.
bool spotlit(LevelRun& run, int k) {
  return run.area(0, k).findChild("Spotlight(Clone)") && run.area(1, k).findChild("Spotlight(Clone)");
}

// Keeps the order of the payouts, so a comparison with a list of names checks order and number at
// once; a repeated payout would show up as a second entry.
std::vector<std::string> rewards(const test::TraceLog& trace) {
  std::vector<std::string> out;
  for (auto& e : trace.of("reward")) out.push_back(e["name"]);
  return out;
}

// Turns a label such as "02:09" into 2 * 60 + 9 = 129. The label needs its colon and digits on
// both sides of it, as std::stoi throws on anything else.
int seconds(const std::string& label) { return std::stoi(label.substr(0, label.find(':'))) * 60 + std::stoi(label.substr(label.find(':') + 1)); }

std::string timerLabel(LevelRun& run) { return run.obj("Timer").require<Text>().text(); }

// Runs the clock out and lets the lose menu come down.
void timeUp(LevelRun& run) {
  // Two seconds are left on the clock and four are stepped, so the clock reaches zero with time
  // over for what follows. The ASSERT at the end only leaves this helper; the calling test goes on
  // after it.
  run.obj("Timer").require<game::LevelClock>().secondsLeft = 2;
  run.te.stepSeconds(4);
  ASSERT_EQ(timerLabel(run), "00:00");
}

TEST(LevelVideos, AWatchedHintVideoSpotlightsTheFirstUnfoundDifference) {
  FARK_NEED_ASSETS();
  // Declared before the run, so it is destroyed after it and still listens while the level is torn
  // down.
  test::TraceLog trace;
  LevelRun run(2);
  run.boot();
  // With differences 0 and 1 found, the lowest index still open is 2, and that is where the
  // spotlight has to land.
  run.tapDifference(0);
  run.tapDifference(1, 0);
  run.te.stepSeconds(0.5);
  ASSERT_EQ(game::DifferenceCounter::count, 2);

  run.tapObject("HintButton");
  EXPECT_EQ(pending(), "hint");
  ASSERT_TRUE(run.videoUp());
  EXPECT_FALSE(spotlit(run, 2)) << "nothing is paid before the end";
  run.watchToTheEnd();
  EXPECT_TRUE(spotlit(run, 2));
  // The payout clears the name. That is what keeps a late second report from paying again.
  EXPECT_EQ(pending(), "");
  EXPECT_EQ(rewards(trace), std::vector<std::string>{"hint"});
}

// The video sells thirty seconds, but the label is compared across one tick, which also counts off
// its own second: from "01:40" (100) the next label would be "02:09" (129).
TEST(LevelVideos, AWatchedTimeVideoAddsTwentyNineSecondsAtTheNextTick) {
  FARK_NEED_ASSETS();
  LevelRun run(2);
  run.boot();
  run.tapObject("TimeButton");
  ASSERT_TRUE(run.videoUp());
  // Read while the video is already up, so the seconds spent before it do not enter the
  // comparison.
  std::string before = timerLabel(run);
  run.watchToTheEnd();
  EXPECT_EQ(run.te->prefs().getInt("sureekle"), 1) << "the payout only marks the time as due";
  EXPECT_EQ(timerLabel(run), before) << "the clock stood still behind the video";
  while (timerLabel(run) == before) run.te.step();
  // The loop above stops at the first label that differs, which is exactly one tick after the
  // payout. Stepping a fixed time instead could let a second tick in and give 28.
  EXPECT_EQ(seconds(timerLabel(run)), seconds(before) + 29);
  // The tick that adds the time also takes the mark back to 0; if it stayed at 1, the same video
  // could be paid again on a later tick.
  EXPECT_EQ(run.te->prefs().getInt("sureekle"), 0);
}

TEST(LevelVideos, AWatchedResumeVideoGoesOnWithOneMinuteAndTheFindsKept) {
  FARK_NEED_ASSETS();
  test::TraceLog trace;
  LevelRun run(2);
  run.boot();
  // Differences 3 and 4 are the two finds that have to survive the lost clock, both in the counter
  // and as markers in the pictures.
  run.tapDifference(3);
  run.tapDifference(4);
  run.te.stepSeconds(1.2);
  timeUp(run);
  ASSERT_TRUE(run.obj("GameOverMenu").activeInHierarchy());
  run.te.stepSeconds(1.1);  // the menu comes down; its button learns that a video is there
  ASSERT_TRUE(run.obj("LoseResumeButton").require<Button>().interactable);
  run.tapObject("LoseResumeButton");
  EXPECT_EQ(pending(), "resumeAD");
  ASSERT_TRUE(run.videoUp());
  run.watchToTheEnd();
  EXPECT_EQ(timerLabel(run), "01:00");
  EXPECT_EQ(game::DifferenceCounter::count, 2);
  // One marker is sampled from each side: find 3 in the first picture, find 4 in the second.
  EXPECT_TRUE(run.marker(0, 3).activeSelf() && run.marker(1, 4).activeSelf());
  EXPECT_TRUE(run.obj("Tick").activeSelf()) << "the ticks of the finds stay";
  EXPECT_EQ(rewards(trace), std::vector<std::string>{"resumeAD"});
  // Just over one second lets a single tick through, so 01:00 must read 00:59 and not yet 00:58.
  run.te.stepSeconds(1.05);
  EXPECT_EQ(timerLabel(run), "00:59") << "the clock runs again";
}

// "Show me" ends the attempt: the minute more is no longer offered, and the rings go when
// the lose menu comes back.
TEST(LevelVideos, AfterShowMeTheMinuteMoreIsNoLongerOffered) {
  FARK_NEED_ASSETS();
  LevelRun run(2);
  run.boot();
  // Leaves 1, 3 and 4 unfound; difference 1 is the one whose ring is looked at after the missed
  // ones are shown.
  run.tapDifference(0);
  run.tapDifference(2);
  run.te.stepSeconds(1.2);
  timeUp(run);
  run.te.stepSeconds(1.1);
  ASSERT_TRUE(run.obj("LoseResumeButton").activeInHierarchy());
  run.tapObject("ShowMissedButton");
  run.te.stepSeconds(1);
  ASSERT_TRUE(run.area(0, 1).findChild("Missed")->activeSelf());
  // A tap on the picture, not on a button, ends the showing; the wait after it gives the lose menu
  // time to return.
  run.te.tapEngine({540, 900});
  run.te.stepSeconds(1.1);
  // Looks at all five differences on both sides, the two found ones included, so no ring may be
  // left over anywhere.
  for (int k = 0; k < 5; ++k)
    for (int side = 0; side < 2; ++side) EXPECT_FALSE(run.area(side, k).findChild("Missed")->activeSelf()) << k;
  EXPECT_FALSE(run.obj("LoseResumeButton").activeInHierarchy());
  EXPECT_FALSE(run.videoUp());
  // The clock still at zero and the count still at two show that neither a minute nor a find was
  // handed out on the way.
  EXPECT_EQ(timerLabel(run), "00:00");
  EXPECT_EQ(game::DifferenceCounter::count, 2);
}

TEST(LevelVideos, SkippedFailedAndRefusedVideosPayNothingAndKeepTheNameForTheNextWatch) {
  FARK_NEED_ASSETS();
  test::TraceLog trace;
  // Videos take longer to load than the player takes to give one up.
  LevelRun run(2, adSettings(AdsMode::Always, 5, 3));
  // Loading takes 3 s here, so 3.5 s of settling has the hint unit's first video ready for the
  // press.
  run.boot(3.5);
  run.tapObject("HintButton");
  // The replacement starts loading when the first video is shown. About one second later the video
  // is skipped, so some two of its three seconds are still to go at the second press.
  run.te.stepSeconds(1);
  run.tapObject(AdOverlay::kSkipButton);  // the hint unit's video, given up
  run.te.step();
  // Only a payout clears the name. A skip leaves it, and the later steps of this test depend on
  // that.
  EXPECT_EQ(pending(), "hint");

  // The fresh hint video is still loading: the second press goes to the placement.
  run.tapObject("HintButton");
  ASSERT_TRUE(run.videoUp());
  run.te.stepSeconds(1);
  run.tapObject(AdOverlay::kSkipButton);
  run.te.step(2);
  EXPECT_EQ(pending(), "hint");

  // A placement report of a failed video pays nothing either.
  game::AdManager::instance->onPlacementFinish("tips", ShowResult::Failed);
  EXPECT_EQ(pending(), "hint");

  // Without a connection the show is refused outright; the manager waits for the network.
  run.ads.platform->setInternet(false);
  game::AdManager::instance->showHintVideo();
  EXPECT_FALSE(run.videoUp());
  EXPECT_EQ(pending(), "hint");
  // After the connection returns, 3.5 s again covers the 3 s of loading, so the last watch has a
  // hint video to show.
  run.ads.platform->setInternet(true);
  run.te.stepSeconds(3.5);

  EXPECT_TRUE(rewards(trace).empty());
  EXPECT_FALSE(spotlit(run, 0));
  // Called directly, with no button to set the name: the "hint" paid below can only be the one
  // left from the earlier presses.
  game::AdManager::instance->showHintVideo();
  ASSERT_TRUE(run.videoUp());
  run.watchToTheEnd();
  EXPECT_TRUE(spotlit(run, 0)) << "the name still pending is paid by the next watched video";
  EXPECT_EQ(rewards(trace), std::vector<std::string>{"hint"});
  std::vector<std::string> results;
  // Each entry becomes "network result". Three videos give two entries each; the failed report
  // made by hand and the refused show add none, so the list has six.
  for (auto& e : trace.of("ad")) results.push_back(e["network"].get<std::string>() + " " + e["result"].get<std::string>());
  EXPECT_EQ(results, (std::vector<std::string>{"adunit shown", "adunit skipped", "placement shown", "placement skipped",
                                               "adunit shown", "adunit completed"}));
}

TEST(LevelVideos, ASecondCompletionReportForTheSameWatchPaysNothing) {
  FARK_NEED_ASSETS();
  test::TraceLog trace;
  LevelRun run(2);
  run.boot();
  run.tapObject("TimeButton");
  run.watchToTheEnd();
  ASSERT_EQ(run.te->prefs().getInt("sureekle"), 1);
  // The mark is put back by hand. Otherwise it would still read 1 from the first payout and a
  // second one could not be told apart from it.
  run.te->prefs().setInt("sureekle", 0);
  // Comes from the placement with the result that normally pays, but the first payout has already
  // emptied the pending name.
  game::AdManager::instance->onPlacementFinish("tips", ShowResult::Finished);
  EXPECT_EQ(run.te->prefs().getInt("sureekle"), 0);
  EXPECT_EQ(rewards(trace), std::vector<std::string>{"time"});
}

TEST(LevelVideos, ANameNoPayoutKnowsPaysNothingAndStays) {
  FARK_NEED_ASSETS();
  test::TraceLog trace;
  LevelRun run(2);
  run.boot();
  // Names are compared exactly: "Hint" differs from the known "hint" only in its capital, and
  // "resume" is only the start of "resumeAD".
  for (std::string name : {"Hint", "", "resume"}) {
    // Set past the buttons, which would write a known name; showHintVideo() then plays a video
    // without changing it.
    pending() = name;
    game::AdManager::instance->showHintVideo();
    ASSERT_TRUE(run.videoUp());
    run.watchToTheEnd();
    EXPECT_EQ(pending(), name);
    run.te.stepSeconds(0.6);  // the next hint video loads
  }
  EXPECT_TRUE(rewards(trace).empty());
  EXPECT_EQ(run.te->prefs().getInt("sureekle"), 0);
  EXPECT_FALSE(spotlit(run, 0));
}

TEST(LevelVideos, APressWhileTheHintVideoIsLoadedShowsItAndLoadsAFreshOneAtOnce) {
  FARK_NEED_ASSETS();
  test::TraceLog trace;
  LevelRun run(2);
  run.boot();
  // Holding the shared pointer keeps the old unit alive after the manager lets go of it, so a new
  // unit cannot get the same address and the comparison below stays meaningful.
  std::shared_ptr<RewardedAd> before = game::AdManager::instance->hintVideo;
  ASSERT_TRUE(before && before->isLoaded());
  std::shared_ptr<RewardedAd> retry = game::AdManager::instance->retryVideo;
  run.tapObject("HintButton");
  ASSERT_TRUE(run.videoUp());
  EXPECT_NE(game::AdManager::instance->hintVideo, before);
  EXPECT_FALSE(game::AdManager::instance->hintVideo->isLoaded());
  EXPECT_EQ(game::AdManager::instance->retryVideo, retry) << "the retry unit is not touched";
  // Asserted first because the next line indexes the entry. The single entry is the showing;
  // nothing has ended yet.
  ASSERT_EQ(trace.of("ad").size(), 1u);
  EXPECT_EQ(trace.of("ad")[0]["unit"], run.ads.services->settings.rewardedAdId);
}

TEST(LevelVideos, TheButtonsFollowAvailabilityAndTheConnectionWithinOneSecond) {
  FARK_NEED_ASSETS();
  struct Case {
    const char* what;
    Settings settings;
    bool online;
    // The button's first child is expected in `ready`, its second in `noConnection`. In every row
    // exactly one of the two is on.
    bool interactable, ready, noConnection;
  };
  // The buttons ask the mediation network and the placement, not the ad units, so filled ad units
  // alone leave them dark.
  Settings onlyAdUnits = adSettings();
  onlyAdUnits.gameId = "";  // the placement never fills and the mediation network has no key
  onlyAdUnits.appKey = "";
  // Two things vary separately: `interactable` follows whether a video is there, while the two
  // children follow the connection alone. That is why a connection without videos still shows the
  // first child.
  for (const Case& c : {Case{"videos and a connection", adSettings(), true, true, true, false},
                        Case{"no videos, no connection", adSettings(AdsMode::Never), false, false, false, true},
                        Case{"no videos but a connection", adSettings(AdsMode::Never), true, false, true, false},
                        Case{"only the ad units filled", onlyAdUnits, true, false, true, false}}) {
    LevelRun run(2, c.settings);
    run.ads.platform->setInternet(c.online);
    run.boot(2);
    for (const char* name : {"HintButton", "TimeButton"}) {
      GameObject& b = run.obj(name);
      EXPECT_EQ(b.require<Button>().interactable, c.interactable) << c.what << ": " << name;
      EXPECT_EQ(b.child(0).activeSelf(), c.ready) << c.what << ": " << name;
      EXPECT_EQ(b.child(1).activeSelf(), c.noConnection) << c.what << ": " << name;
    }
  }

  // Coming online: within a second of a video becoming available the buttons light up.
  LevelRun run(2);
  // Cut before the boot, so the level starts without a connection and the buttons have to change
  // while it runs.
  run.ads.platform->setInternet(false);
  run.boot(2);
  GameObject& hint = run.obj("HintButton");
  ASSERT_FALSE(hint.require<Button>().interactable);
  ASSERT_TRUE(hint.child(1).activeSelf());
  run.ads.platform->setInternet(true);
  // The two sources the buttons depend on, asked directly, so the one-second limit below is
  // measured from the moment a video is there and not from the return of the connection.
  auto available = [&] {
    return run.ads.services->mediation->isRewardedVideoAvailable() || run.ads.services->placements->isReady("tips");
  };
  // Gives up after 600 frames, ten seconds at 60 frames a second; the assertion then reports the
  // failure instead of the loop running on.
  int frames = 0;
  while (!available() && frames++ < 60 * 10) run.te.step();
  ASSERT_TRUE(available());
  run.te.stepSeconds(1);
  EXPECT_TRUE(hint.require<Button>().interactable);
  EXPECT_TRUE(hint.child(0).activeSelf());
  EXPECT_FALSE(hint.child(1).activeSelf());
}

// What the player reads over the level, or "" when nothing is shown.
std::string notice(LevelRun& run) {
  // The text object is absent while nothing is shown, so null has to be handled before its text is
  // read.
  GameObject* o = run.te->find(Notice::kTextObject);
  return o ? o->require<Text>().text() : "";
}

TEST(LevelVideos, TheHintIsNotSoldAgainWhileItShowsAndSaysWhy) {
  FARK_NEED_ASSETS();
  test::TraceLog trace;
  LevelRun run(2);
  run.boot();
  run.tapObject("HintButton");
  ASSERT_TRUE(run.videoUp());
  run.watchToTheEnd();
  ASSERT_TRUE(spotlit(run, 0));
  GameObject& hint = run.obj("HintButton");
  // The once-a-second follow of the videos must not offer it again either.
  run.te.stepSeconds(2.5);
  // Videos are available here, as the time button shows further down; it is the spotlight still
  // standing that blocks this one.
  EXPECT_FALSE(hint.require<Button>().interactable);
  run.tapObject("HintButton");
  run.te.step();
  EXPECT_FALSE(run.videoUp()) << "a second hint video for the same spotlight";
  // The refused press must not leave "hint" behind, or the next watched video, even one for time,
  // could pay a hint.
  EXPECT_EQ(pending(), "");
  EXPECT_EQ(notice(run), "The hint is showing: find that difference first.");
  EXPECT_EQ(rewards(trace), std::vector<std::string>{"hint"});
  // The time video stays on sale meanwhile.
  EXPECT_TRUE(run.obj("TimeButton").require<Button>().interactable);

  // Found, the hint is for sale again.
  run.tapDifference(0);
  // One and a half seconds is long enough for at least one of the once-a-second looks at the
  // videos to light the button again.
  run.te.stepSeconds(1.5);
  EXPECT_TRUE(hint.require<Button>().interactable);
  run.tapObject("HintButton");
  EXPECT_TRUE(run.videoUp());
}

TEST(LevelVideos, TheVideoScreenSaysWhatTheVideoPaysAndNoInternalName) {
  FARK_NEED_ASSETS();
  struct Case {
    const char* button;
    std::string language, says;
  } cases[] = {
      {"HintButton", "English", "Your hint comes after the video"},
      {"TimeButton", "English", "30 more seconds after the video"},
      {"TimeButton", "German", "30 Sekunden mehr nach dem Video"},
  };
  for (const Case& c : cases) {
    LevelRun run(2, test::adSettings(), 1080, 1920, c.language);
    run.boot();
    run.tapObject(c.button);
    ASSERT_TRUE(run.videoUp()) << c.button;
    // The object is called AdNetwork, yet its text has to be the promise to the player, with no
    // unit name or id in it.
    const std::string shown = run.obj("AdNetwork").require<Text>().text();
    EXPECT_EQ(shown, c.says) << c.button;
    EXPECT_EQ(shown.find("local-"), std::string::npos);
    EXPECT_EQ(shown.find("Ad unit"), std::string::npos);
  }
}

// The video screen's own title and Skip speak the player's language too, and the next video
// in English speaks English again.
TEST(LevelVideos, TheVideoScreensTitleAndSkipSpeakThePlayersLanguage) {
  FARK_NEED_ASSETS();
  struct Case {
    std::string language, title, skip;
  } cases[] = {
      {"German", "Video mit Belohnung", "\u00dcberspringen"},
      {"Japanese", "\u30ea\u30ef\u30fc\u30c9\u52d5\u753b", "\u30b9\u30ad\u30c3\u30d7"},
      {"English", "Rewarded video", "Skip"},
  };
  // English comes last on purpose: a text left over from the German or Japanese run would show
  // there.
  for (const Case& c : cases) {
    LevelRun run(2, test::adSettings(), 1080, 1920, c.language);
    run.boot();
    run.tapObject("HintButton");
    ASSERT_TRUE(run.videoUp()) << c.language;
    EXPECT_EQ(run.obj("AdTitle").require<Text>().text(), c.title) << c.language;
    EXPECT_EQ(run.obj("AdSkipText").require<Text>().text(), c.skip) << c.language;
  }
}

TEST(LevelVideos, WithNoVideoToShowATapOnHintOrTimeSaysSoForAboutTwoSeconds) {
  FARK_NEED_ASSETS();
  struct Case {
    const char* what;
    Settings settings;
    bool online;
    // Seconds stepped before the tap. The third row loads for 30 s and settles for 0.5 s, so its
    // video is still on the way.
    double settle;
    std::string language;
  };
  const std::string english = "No video right now — try again later";
  for (const Case& c : {Case{"no fill", adSettings(AdsMode::Never), true, 2, "English"},
                        Case{"offline", adSettings(), false, 2, "English"},
                        Case{"none loaded yet", adSettings(AdsMode::Always, 5, 30), true, 0.5, "English"},
                        Case{"in Turkish", adSettings(AdsMode::Never), true, 2, "Turkish"}}) {
    for (const char* button : {"HintButton", "TimeButton"}) {
      // Each button gets a level of its own, so a notice raised by the first cannot be taken for
      // one raised by the second.
      LevelRun run(2, c.settings, 1080, 1920, c.language);
      run.ads.platform->setInternet(c.online);
      run.boot(c.settle);
      ASSERT_EQ(notice(run), "") << c.what;
      run.tapObject(button);
      EXPECT_FALSE(run.videoUp()) << c.what;
      std::string said = notice(run);
      // For Turkish only two things are asked: that something is said, and that it is not the
      // English sentence.
      if (c.language == "English")
        EXPECT_EQ(said, english) << c.what << ", " << button;
      else
        EXPECT_TRUE(!said.empty() && said != english) << c.what << ", " << button << ": \"" << said << "\"";
      // Looks at 1.5 s and at 2.5 s after the tap enclose the two seconds without tying the test
      // to an exact frame.
      run.te.stepSeconds(1.5);
      EXPECT_EQ(notice(run), said) << c.what << ", " << button << ": still there after 1.5 s";
      run.te.stepSeconds(1);
      EXPECT_EQ(notice(run), "") << c.what << ", " << button << ": gone after 2.5 s";
    }
  }
}

TEST(LevelVideos, ASecondAdManagerStaysIdleButStillHandsOverThePrivacyChoice) {
  FARK_NEED_ASSETS();
  LevelRun run(2);
  run.boot();
  game::AdManager* first = game::AdManager::instance.tryGet();
  ASSERT_NE(first, nullptr);
  auto& placements = dynamic_cast<SimPlacementNetwork&>(*run.ads.services->placements);
  // Overwrites what the first manager handed over, so the "mixed" found later must have been
  // written after the scene was loaded again.
  placements.setMetaData("privacy", "mode", "unset");
  // The first manager outlives the unloading of its scene, which is why loading it again brings a
  // second one beside it.
  run.te->unloadScene(3);
  run.te->loadScene(3);  // the ad scene again, as a scene that misses the manager would
  run.te.stepSeconds(1);
  EXPECT_EQ(game::AdManager::instance.tryGet(), first);
  EXPECT_EQ(placements.metaData("privacy", "mode"), "mixed");
  int managers = 0;
  bool idle = true;
  for (Scene* s : run.te->loadedScenes())
    s->forEach([&](GameObject& o) {
      if (auto* r = o.get<game::AdManager>(); r && r != first) {
        ++managers;
        // One video unit in any extra manager turns this false for good. With no extra manager it
        // would stay true, so the count is checked as well.
        idle = idle && !r->hintVideo && !r->retryVideo;
      }
    });
  EXPECT_EQ(managers, 1);
  EXPECT_TRUE(idle);
}

}  // namespace
}  // namespace fark
