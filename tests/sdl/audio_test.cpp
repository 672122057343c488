// Sound over SDL_mixer (on SDL's dummy audio driver): a source's clip on its own channel,
// one-shots layered on more, stop ending them all, looping, and gains brought to the channels
// every frame from the source, its mixer parameter and the listener.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include "platform/Engine.h"
#include "platform/sdl/MixerAudioDevice.h"
#include "tests/sdl/SdlTestSupport.h"

namespace fark::sdltest {
namespace {

// A mono 16-bit tone of the given length.
void writeWav(const std::string& path, double seconds) {
  // The length is cut to whole frames: 3.0 seconds gives 66150, and 0.05 seconds gives 1102 from
  // 1102.5.
  const int rate = 22050;
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream f(path, std::ios::binary);
  // Both writers dump the number's bytes as they lie in memory, so the header is right only where
  // the machine is little-endian, as RIFF requires.
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The RIFF size counts what follows this field: 36 bytes of headers and two bytes per frame. For
  // 1102 frames that is 36 + 2204 = 2240.
  u32(36 + frames * 2);
  f.write("WAVEfmt ", 8);
  // The format block is 16 bytes: PCM, one channel, the sample rate, bytes per second (44100),
  // bytes per frame, bits per sample. Comma operators run left to right, so the fields land in
  // this order.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  f.write("data", 4);
  u32(frames * 2);
  // The sine goes through a signed 16-bit value first, because converting a negative double
  // straight to an unsigned type is undefined.
  for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
}

class MixerDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    writeWav(dir.file("long.wav"), 3.0);
    writeWav(dir.file("short.wav"), 0.05);
    EngineConfig cfg;
    cfg.assetDir = dir.path().string();
    engine = std::make_unique<Engine>(cfg);
    auto dev = sdl::MixerAudioDevice::open();
    // Skipping here leaves SetUp at once and the test body does not run, so no test sees the null
    // `device` or `src`. TearDown still runs.
    if (!dev) GTEST_SKIP() << "SDL_mixer cannot open even the dummy audio driver here";
    // The raw pointer has to be taken before the move below, which empties `dev`.
    device = dev.get();
    engine->setAudioDevice(std::move(dev));
    // The builder fills `src` when the scene is built, not when it is registered. Tests use `src`
    // without running a frame first, so loadScene must have built the scene by the time it
    // returns.
    engine->registerScene(0, SceneDef{"audio", [this](Scene& s) {
                                        auto& o = s.create("speaker");
                                        src = &o.add<AudioSource>();
                                        src->name = "speaker";
                                      }, {}});
    engine->loadScene(0);
  }
  void TearDown() override { engine.reset(); }

  AudioClipPtr clip(const std::string& file, double len) {
    auto c = std::make_shared<AudioClip>();
    c->name = file;
    c->path = file;
    c->lengthSeconds = len;
    return c;
  }
  void frame() { engine->iterate(16667); }
  void waitAndFrame(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    frame();
  }
  // Frames until the sound is over, for as long as a starved mixer thread could need: a sound
  // that ends is seen to end, on a slow machine later. False when it never ended.
  bool framesUntilSilent(const AudioSource& s, std::chrono::seconds limit = std::chrono::seconds(30)) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
      if (!s.isPlaying()) return true;
      waitAndFrame(10);
    }
    return !s.isPlaying();
  }

  TempDir dir;
  std::unique_ptr<Engine> engine;
  sdl::MixerAudioDevice* device = nullptr;
  AudioSource* src = nullptr;
};

TEST_F(MixerDevice, OneShotsLayerAndStopEndsEverything) {
  src->clip = clip("long.wav", 3);
  src->play();
  auto main = device->channelsOf(*src);
  ASSERT_EQ(main.size(), 1u);
  src->playOneShot(clip("long.wav", 3));
  src->playOneShot(clip("long.wav", 3));
  // `auto` makes this a copy, so the channel numbers are still at hand after stop() has emptied
  // the device's own list.
  auto all = device->channelsOf(*src);
  EXPECT_EQ(all.size(), 3u);
  // A set drops duplicates, so three entries left means that no two layers share a channel.
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 3u) << "each layer on its own channel";
  // Playing the source's clip again restarts it where it plays, without another layer.
  src->play();
  EXPECT_EQ(device->channelsOf(*src), all);
  for (int ch : all) EXPECT_TRUE(Mix_Playing(ch)) << "channel " << ch;
  EXPECT_TRUE(src->isPlaying());
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(device->channelsOf(*src).empty());
  for (int ch : all) EXPECT_FALSE(Mix_Playing(ch)) << "channel " << ch;
}

// SDL_mixer starts with eight mixing channels, so forty overlapping sounds pass only if more are
// allocated as needed. The long clip keeps the early ones from ending before the count.
TEST_F(MixerDevice, ManyOneShotsGrowTheChannels) {
  auto c = clip("long.wav", 3);
  for (int i = 0; i < 40; ++i) src->playOneShot(c);
  auto all = device->channelsOf(*src);
  EXPECT_EQ(all.size(), 40u);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 40u);
  src->stop();
}

TEST_F(MixerDevice, FinishedSoundsGiveBackTheirChannels) {
  src->clip = clip("short.wav", 0.05);
  src->play();
  src->playOneShot(clip("short.wav", 0.05));
  EXPECT_TRUE(src->isPlaying());
  EXPECT_TRUE(framesUntilSilent(*src));
  EXPECT_TRUE(device->channelsOf(*src).empty());
}

TEST_F(MixerDevice, LoopKeepsPlayingUntilTurnedOff) {
  src->clip = clip("short.wav", 0.05);
  src->loop = true;
  src->play();
  waitAndFrame(300);
  EXPECT_TRUE(src->isPlaying()) << "a 50 ms loop still plays after 300 ms";
  // Off: the round playing now is the last.
  src->setLoop(false);
  EXPECT_TRUE(framesUntilSilent(*src));
  // And on again while a single round plays: it carries on past its end.
  src->play();
  src->setLoop(true);
  for (int i = 0; i < 10; ++i) waitAndFrame(30);
  EXPECT_TRUE(src->isPlaying());
  src->stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(MixerDevice, AStreamedClipPlaysThroughTheMusicStreamLoopsAndFollowsItsGain) {
  auto music = std::make_shared<AudioClip>(*clip("short.wav", 0.05));
  music->stream = true;
  auto mixer = std::make_shared<AudioMixer>("Music");
  src->mixer = mixer;
  src->mixerParam = "MusicVolume";
  src->clip = music;
  src->loop = true;
  src->play();
  EXPECT_TRUE(device->streams(*src));
  EXPECT_TRUE(device->channelsOf(*src).empty()) << "no channel holds the stream";
  waitAndFrame(300);
  EXPECT_TRUE(src->isPlaying()) << "a 50 ms streamed loop still plays after 300 ms";
  mixer->setFloat("MusicVolume", -6.0206f);
  frame();
  EXPECT_EQ(device->streamVolume(), 64);
  // A one-shot of the same clip is a layer on a channel, beside the stream.
  src->playOneShot(music);
  EXPECT_EQ(device->channelsOf(*src).size(), 1u);
  EXPECT_TRUE(device->streams(*src));
  // Another source streaming takes the one stream over.
  AudioSource& other = engine->sceneByIndex(0)->create("other").add<AudioSource>();
  other.clip = music;
  other.loop = true;
  other.play();
  EXPECT_FALSE(device->streams(*src));
  EXPECT_TRUE(device->streams(other));
  // Loop off: the round in progress is the last.
  other.setLoop(false);
  EXPECT_TRUE(framesUntilSilent(other));
  src->stop();
  EXPECT_FALSE(src->isPlaying());
}

// `volume` and `listener` are linear factors from 0 to 1, while `mixerDb` is in decibels, where 0
// leaves the sound unchanged.
struct GainCase {
  float volume, mixerDb, listener;
};

class MixerGains : public MixerDevice, public ::testing::WithParamInterface<GainCase> {};

TEST_P(MixerGains, ReachEveryChannelOfTheSourceEachFrame) {
  auto mixer = std::make_shared<AudioMixer>("Master");
  src->mixer = mixer;
  src->mixerParam = "sfx";
  src->clip = clip("long.wav", 3);
  src->play();
  src->playOneShot(clip("long.wav", 3));
  frame();
  // Nothing has set "sfx" yet, so an unset parameter must count as 0 dB and leave the channels at
  // SDL_mixer's maximum, 128.
  for (int ch : device->channelsOf(*src)) EXPECT_EQ(device->channelVolume(ch), 128);
  const GainCase& g = GetParam();
  src->volume = g.volume;
  mixer->setFloat("sfx", g.mixerDb);
  engine->setListenerVolume(g.listener);
  frame();
  // The three gains multiply, with -80 dB and below taken as full silence. For volume 0.8, -20 dB
  // and listener 0.5 the gain is 0.8 * 0.5 * 0.1 = 0.04, and 128 * 0.04 = 5.12 rounds to 5.
  double gain = g.volume * g.listener * (g.mixerDb <= -80 ? 0 : std::pow(10.0, g.mixerDb / 20));
  for (int ch : device->channelsOf(*src))
    EXPECT_EQ(device->channelVolume(ch), std::lround(128 * gain)) << "channel " << ch;
  src->stop();
}

INSTANTIATE_TEST_SUITE_P(Gains, MixerGains,
                         ::testing::Values(GainCase{0.5f, 0, 1}, GainCase{1, -6.0206f, 1}, GainCase{1, 0, 0.25f},
                                           GainCase{0.8f, -20, 0.5f}, GainCase{1, -80, 1}, GainCase{0, 0, 1}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // fractions become percentages and the decibels lose their minus sign:
                           // volume 1 at -6.0206 dB gives "volume100_mixer6dB_listener100".
                           const GainCase& g = info.param;
                           std::string n = "volume" + std::to_string(std::lround(g.volume * 100)) + "_mixer" +
                                           std::to_string(std::lround(-g.mixerDb)) + "dB_listener" +
                                           std::to_string(std::lround(g.listener * 100));
                           return n;
                         });

TEST_F(MixerDevice, TheClipVolumeTurnsDownTheSourcesOwnClipAndNotItsOneShots) {
  // The music fading under a panel while the buzzer on the same source sounds whole.
  auto music = std::make_shared<AudioClip>(*clip("long.wav", 3));
  music->stream = true;
  src->clip = music;
  src->loop = true;
  src->play();
  src->playOneShot(clip("long.wav", 3));
  src->clipVolume = 0.25f;
  frame();
  EXPECT_EQ(device->streamVolume(), 32) << "the streamed clip";
  ASSERT_EQ(device->channelsOf(*src).size(), 1u);
  EXPECT_EQ(device->channelVolume(device->channelsOf(*src)[0]), 128) << "the one-shot";
  // The same on a channel: the own clip of a source that does not stream.
  AudioSource& other = engine->sceneByIndex(0)->create("other").add<AudioSource>();
  other.clip = clip("long.wav", 3);
  other.clipVolume = 0.5f;
  other.play();
  other.playOneShot(clip("short.wav", 0.05));
  frame();
  const std::vector<int> channels = device->channelsOf(other);
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(device->channelVolume(channels[0]), 64) << "own clip";
  EXPECT_EQ(device->channelVolume(channels[1]), 128) << "one-shot";
  other.clipVolume = 1;
  frame();
  EXPECT_EQ(device->channelVolume(channels[0]), 128) << "back up";
  src->stop();
  other.stop();
}

TEST_F(MixerDevice, AMissingClipIsSilentAndReportedOnce) {
  LogCapture log;
  auto missing = clip("nothere.wav", 1);
  // Three plays of one missing file must add up to a single log line.
  for (int i = 0; i < 3; ++i) src->playOneShot(missing);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(log.linesContaining("nothere.wav"), 1);
}

TEST(MixerWithoutDevice, GivesNothingAndSaysSoOnce) {
  // The warning is given once a process: a process of its own, so no earlier test has used it
  // up, tries twice and tells how often it was said.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int said = 0;
        {
          LogCapture log;
          SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
          auto a = sdl::MixerAudioDevice::open();
          auto b = sdl::MixerAudioDevice::open();
          said = a || b ? -1 : log.linesContaining("no audio device: running silent");
        }
        std::fprintf(stderr, "opened %s, said so %d times\n", said < 0 ? "a device" : "nothing", said);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "opened nothing, said so 1 times");
  // The program keeps going with the engine's silent device.
  Engine e(EngineConfig{});
  e.setAudioDevice(nullptr);
  e.iterate(16667);
}

}  // namespace
}  // namespace fark::sdltest
