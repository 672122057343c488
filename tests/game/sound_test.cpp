// What a player hears in a level, on the audio model that keeps time like a mixer: music that
// lasts and carries on across pauses and scene changes, the tick-tock of the last fifteen
// seconds that sounds exactly while the clock runs in them, and a click for every button.
#include <gtest/gtest.h>

#include "game/audio/GameSounds.h"
#include "game/audio/MusicPlayer.h"
#include "game/flow/SceneSwitcher.h"
#include "game/level/LevelClock.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using test::GameHarness;
using test::Side;

// Checks sound by asking the silent audio model what is playing now and by reading the trace for
// what was started before. The first shows that a sound lasts, the second that it was not started
// again on the way. The music and alarm sources are reached through the game's own MusicPlayer and
// GameSounds, and the cast to the silent model throws if the engine runs with another device.
SilentAudioDevice& model(GameHarness& g) { return dynamic_cast<SilentAudioDevice&>(g.te->audio()); }
AudioSource& musicSource(GameHarness& g) { return game::MusicPlayer::of(*g.te).source.get(); }
std::string trackPlaying(GameHarness& g) {
  // With no track playing the name is empty, so a comparison fails with a readable message instead
  // of following a null pointer.
  const AudioClip* c = game::MusicPlayer::of(*g.te).playing();
  return c ? c->name : "";
}
bool ticking(GameHarness& g) {
  // The source may be gone, for instance with its scene; that counts as silence.
  AudioSource* alarm = game::GameSounds::instance->alarmSource.tryGet();
  return alarm && model(g).isLooping(*alarm);
}
std::vector<std::string> tracksStarted(GameHarness& g) {
  std::vector<std::string> v;
  // The timeUp clip sounds from the music source too, so it is left out to keep the list to
  // tracks.
  for (auto& e : test::eventsWith(g.trace, "sound", "source", "music"))
    if (e.contains("clip") && e["clip"] != "timeUp") v.push_back(e["clip"]);
  return v;
}

TEST(LevelSound, TheMusicPlaysOnForFiveMinutesAndThroughAPause) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(5);
  g.te.stepSeconds(60);
  g.tapObject("PauseButton");
  ASSERT_FALSE(g.clock().running);
  g.te.stepSeconds(120);
  EXPECT_EQ(trackPlaying(g), "levelMusic") << "paused two minutes";
  g.tapObject("PauseContinueButton");
  ASSERT_TRUE(g.clock().running);
  // The clock has used 60 of its 180 s and stood still during the pause, so it reaches zero about
  // 120 s into this stretch. The three stretches make 310 s, just over five minutes.
  g.te.stepSeconds(130);  // the clock runs out on the way: the music does not stop for that
  EXPECT_EQ(trackPlaying(g), "levelMusic") << "after " << g.te.now() << " s";
  EXPECT_TRUE(model(g).isLooping(musicSource(g)));
  EXPECT_EQ(tracksStarted(g), std::vector<std::string>{"levelMusic"}) << "never restarted";
}

TEST(LevelSound, TheTrackCarriesOnThroughRestartsAndNextLevelsAndChangesWithTheScene) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(7);
  g.findAll();
  g.te.stepSeconds(3);
  g.tapObject("WinRestartButton");
  g.te.stepSeconds(2);
  g.findAll();
  g.te.stepSeconds(3);
  g.tapObject("WinNextButton");
  g.te.stepSeconds(2);
  EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 8);
  EXPECT_EQ(tracksStarted(g), std::vector<std::string>{"levelMusic"});
  // To the menu and back: each kind of scene has its own track.
  game::SceneSwitcher::instance->switchScene("1,2");
  // Leaves time for the scene change and for the new scene to start its track.
  g.te.stepSeconds(3);
  EXPECT_EQ(trackPlaying(g), "menuMusic");
  game::SceneSwitcher::instance->switchScene("2,1");
  g.te.stepSeconds(3);
  EXPECT_EQ(trackPlaying(g), "levelMusic");
  // Coming back to the level starts its track a second time, while the restart and the next level
  // before added no entry.
  EXPECT_EQ(tracksStarted(g), (std::vector<std::string>{"levelMusic", "menuMusic", "levelMusic"}));
}

TEST(LevelSound, TheTickTockSoundsThroughTheLastFifteenSecondsAndStopsWithTheClock) {
  REQUIRE_REAL_ASSETS();
  struct Case {
    const char* how;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*end)(GameHarness&);
    bool comesBack;  // pressing on makes it sound again
  };
  const Case cases[] = {
      {"time runs out", [](GameHarness& g) { g.te.stepSeconds(11); }, false},
      {"the level is won",
       [](GameHarness& g) {
         g.findAll();
         g.te.stepSeconds(1.5);
       },
       false},
      {"the level is paused", [](GameHarness& g) { g.tapObject("PauseButton"); }, true},
      {"the level is restarted",
       [](GameHarness& g) {
         g.tapObject("PauseButton");
         // The pause has already silenced the alarm here, so this case shows that the restart does
         // not bring it back.
         g.te.stepSeconds(0.7);
         g.tapObject("PauseRestartButton");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GameHarness g;
    g.openLevel(6);
    // One second above the limit, so the next clock step to 00:15 has to start the sound.
    g.setClock(16);
    EXPECT_FALSE(ticking(g)) << "00:16: not yet";
    g.te.stepSeconds(1.05);
    EXPECT_EQ(g.text("Timer"), "00:15");
    EXPECT_TRUE(ticking(g));
    g.te.stepSeconds(5);
    EXPECT_TRUE(ticking(g)) << "00:10: the warning lasts";
    c.end(g);
    // The sound follows the clock within two frames.
    g.te.step(2);
    EXPECT_FALSE(ticking(g));
    g.te.stepSeconds(3);
    EXPECT_FALSE(ticking(g)) << "and stays silent";
    if (c.comesBack) {
      g.tapObject("PauseContinueButton");
      g.te.step(2);
      EXPECT_TRUE(ticking(g)) << "back with the clock at " << g.text("Timer");
      // At most about 10 s are left, so 20 s of frames are ample and still end the loop if the
      // clock does not move.
      for (int i = 0; i < 20 * 60 && g.text("Timer") != "00:00"; ++i) g.te.step();
      g.te.step(2);
      EXPECT_FALSE(ticking(g)) << "silent from 00:00";
    }
  }
}

TEST(LevelSound, AfterAWinTheNextAttemptWarnsAgain) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(6);
  // Jumps straight into the last fifteen seconds: the sound depends on the time left, not on
  // passing 00:15.
  g.setClock(12);
  g.te.step(2);
  ASSERT_TRUE(ticking(g));
  g.findAll();
  g.te.stepSeconds(3);
  ASSERT_FALSE(ticking(g));
  g.tapObject("WinNextButton");
  g.te.stepSeconds(2);
  // A new attempt must be able to warn again, although the alarm was already used and stopped in
  // the one before.
  g.setClock(14);
  g.te.step(2);
  EXPECT_TRUE(ticking(g));
}

TEST(LevelSound, EveryButtonClicksButTapsOnThePicturesDoNot) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.openLevel(4);
  // Counts the whole trace anew at each call, so the numbers below are totals since the level was
  // opened.
  auto clicks = [&] { return test::eventsWith(g.trace, "sound", "clip", "buttonClick").size(); };
  g.tapPicture(Side::Upper, g.emptySpot());
  g.tapDiff(Side::Lower, 1);
  g.te.stepSeconds(1);
  EXPECT_EQ(clicks(), 0u);
  g.tapObject("PauseButton");
  EXPECT_EQ(clicks(), 1u);
  g.te.stepSeconds(0.7);
  g.tapObject("PauseContinueButton");
  EXPECT_EQ(clicks(), 2u);
  // Clicks come from a source of their own, so they do not cut into the music or the alarm.
  for (auto& e : test::eventsWith(g.trace, "sound", "clip", "buttonClick")) EXPECT_EQ(e["source"], "buttons");
}

}  // namespace
}  // namespace fark
