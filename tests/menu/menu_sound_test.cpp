// The menu's sound: its own music, lasting; a click for its buttons; and the mute button
// telling the truth in a menu built after everything was silenced.
#include <gtest/gtest.h>

#include "game/audio/MusicPlayer.h"
#include "game/audio/MuteButton.h"
#include "tests/menu/MenuFixture.h"

namespace fark::game {
namespace {

using menutest::Menu;

TEST(MenuSound, TheMenuMusicPlaysOnForFiveMinutes) {
  FARK_NEED_ASSETS();
  fark::test::TraceLog trace;
  Menu m;
  m.te.stepSeconds(300);
  const AudioClip* track = MusicPlayer::of(*m.te).playing();
  ASSERT_NE(track, nullptr) << "silent after five minutes";
  EXPECT_EQ(track->name, "menuMusic");
  auto& model = dynamic_cast<SilentAudioDevice&>(m.te->audio());
  EXPECT_TRUE(model.isLooping(MusicPlayer::of(*m.te).source.get()));
  int starts = 0;
  for (auto& e : trace.of("sound"))
    if (e.value("clip", "") == "menuMusic") ++starts;
  EXPECT_EQ(starts, 1);
}

TEST(MenuSound, AMenuBuiltWhileEverythingIsSilencedShowsTheMuteButtonSilenced) {
  FARK_NEED_ASSETS();
  Menu m;
  m.click("MuteButton");
  ASSERT_EQ(m.te->listenerVolume(), 0);
  ASSERT_TRUE(m.object("MuteEffect").activeSelf());
  // A scene change builds a new menu with a new button; the silence goes on.
  m.te->unloadScene(1);
  m.te.step();
  m.te->loadScene(1);
  m.te.step(2);
  EXPECT_EQ(m.te->listenerVolume(), 0);
  EXPECT_TRUE(m.object("MuteEffect").activeSelf()) << "the button must show the silence";
  // One press brings the sound back, as the button promised.
  m.click("MuteButton");
  EXPECT_EQ(m.te->listenerVolume(), 1);
  EXPECT_FALSE(m.object("MuteEffect").activeSelf());
}

TEST(MenuSound, MenuButtonsClick) {
  FARK_NEED_ASSETS();
  fark::test::TraceLog trace;
  Menu m;
  m.te.step(2);
  m.tap("MuteButton");
  m.te.step(2);
  int clicks = 0;
  for (auto& e : trace.of("sound"))
    if (e.value("clip", "") == "buttonClick") ++clicks;
  EXPECT_EQ(clicks, 1);
}

TEST(MenuSound, AStoredMuteAllSilencesTheNextRunFromItsFirstFrame) {
  FARK_NEED_ASSETS();
  Menu m({{"allMuted", 1}});
  m.te.step();
  EXPECT_EQ(m.te->listenerVolume(), 0) << "before the settings are ever opened";
  EXPECT_TRUE(m.object("MuteEffect").activeSelf());
}

}  // namespace
}  // namespace fark::game
