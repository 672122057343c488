// What a player hears, written down: SDL's "disk" audio driver stores the very samples the
// sound card would get. The game's own music with its effects over it, at full volume as a new
// install plays them, must never reach full scale (a click over the menu music and the
// tick-tock over the level music both used to clip).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/sdl/MixLimiter.h"
#include "platform/sdl/MixerAudioDevice.h"
#include "tests/sdl/SdlTestSupport.h"

namespace fark::sdltest {
namespace {

struct Mix {
  const char* what;
  const char* music;
  std::vector<const char*> effects;  // started together, again and again, over the music
};

struct Heard {
  float peak = 0;
  int atFullScale = 0;  // samples at or past ±1
  std::size_t samples = 0;
};

// Plays `m` on the disk driver and reads back what it wrote.
Heard record(const Mix& m, const std::string& file) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Heard heard;
  {
    EngineConfig cfg;
    cfg.assetDir = FARK_TEST_ASSETS;
    Engine engine(cfg);
    auto device = sdl::MixerAudioDevice::open();
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the other tests of this program stay silent
    if (!device) ADD_FAILURE() << "the disk audio driver did not open";
    if (!device) return heard;
    const char* driver = SDL_GetCurrentAudioDriver();
    EXPECT_STREQ(driver ? driver : "", "disk");
    engine.setAudioDevice(std::move(device));
    AudioSource* music = nullptr;
    std::vector<AudioSource*> effects;
    engine.registerScene(0, SceneDef{"mix", [&](Scene& s) {
                                       music = &s.create("music").add<AudioSource>();
                                       for (std::size_t k = 0; k < m.effects.size(); ++k)
                                         effects.push_back(&s.create("fx" + std::to_string(k)).add<AudioSource>());
                                     }, {}});
    engine.loadScene(0);
    auto track = std::make_shared<AudioClip>(AudioClip{"music", m.music});
    track->stream = true;
    music->clip = track;
    music->loop = true;
    music->play();
    auto frameAfter = [&](int ms) {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      engine.iterate(ms * 1000);
    };
    frameAfter(400);
    // Whether a click clips depends on the music under it: uneven gaps land the effects on
    // many different moments of the track (before the limiter, 40 Play clicks over the menu
    // music put 154 samples at full scale, the tick-tock over the level music 566).
    for (int round = 0; round < 12; ++round) {
      for (std::size_t k = 0; k < m.effects.size(); ++k)
        effects[k]->playOneShot(std::make_shared<AudioClip>(AudioClip{"fx", m.effects[k]}));
      frameAfter(150 + 29 * round);
    }
    frameAfter(300);
  }  // the device closes and the driver's file is complete
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float x = 0;
  while (in.read(reinterpret_cast<char*>(&x), sizeof x)) samples.push_back(x);
  heard.samples = samples.size();
  for (float s : samples) {
    heard.peak = std::max(heard.peak, std::fabs(s));
    heard.atFullScale += std::fabs(s) >= 1.f ? 1 : 0;
  }
  return heard;
}

TEST(HeardMix, NoSampleReachesFullScaleWhereEffectsMeetTheMusic) {
  if (!std::filesystem::exists(std::string(FARK_TEST_ASSETS) + "/Sounds/menu-music.wav"))
    GTEST_SKIP() << "no game sounds in " << FARK_TEST_ASSETS;
  TempDir dir;
  for (const Mix& m : {Mix{"the Play click over the menu music", "Sounds/menu-music.wav", {"Sounds/button.wav"}},
                       Mix{"the tick-tock over the level music", "Sounds/level-music.wav", {"Sounds/tick.wav"}},
                       Mix{"a wrong tap, a find, the tick-tock and a click at once over the level music",
                           "Sounds/level-music.wav",
                           {"Sounds/wrong.wav", "Sounds/click5.wav", "Sounds/tick.wav", "Sounds/button.wav"}}}) {
    const Heard h = record(m, dir.file("heard.raw"));
    // The driver writes what the mixer opened with: 32-bit float, two channels, 44.1 kHz.
    // Well over a second of it must be there, or this measured nothing.
    EXPECT_GT(h.samples, 44100u * 2) << m.what;
    EXPECT_EQ(h.atFullScale, 0) << m.what << ": peak " << h.peak;
    EXPECT_LE(h.peak, sdl::MixLimiter::kCeiling * 1.0001f) << m.what;
    EXPECT_GT(h.peak, 0.3f) << m.what << ": the music and the effects are heard, not silenced";
  }
}

}  // namespace
}  // namespace fark::sdltest
