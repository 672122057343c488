// The sound device opening on its own thread: what plays meanwhile is remembered as the silent
// device remembers it, music still looping when it opens starts then, and a device that cannot
// open leaves the game silent. The opener here waits for the test's word, so no timing matters.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/sdl/OpeningAudioDevice.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// What the opened device was asked to do.
struct Recording : AudioDevice {
  static inline std::vector<std::string> asked;
  void play(const AudioSource& src, const AudioClip& clip, bool loop, bool oneShot) override {
    asked.push_back(src.name + " " + clip.name + (loop ? " loop" : "") + (oneShot ? " once" : ""));
  }
  void stop(const AudioSource& src) override { asked.push_back("stop " + src.name); }
  void setLoop(const AudioSource&, bool) override {}
  bool isPlaying(const AudioSource&) const override { return true; }
  void update() override {}
  void forget(const AudioSource&) override {}
};

std::promise<void>* g_go = nullptr;
bool g_opens = true;
std::unique_ptr<AudioDevice> openWhenTold() {
  g_go->get_future().wait();
  if (!g_opens) return nullptr;
  return std::make_unique<Recording>();
}

void settle(sdl::OpeningAudioDevice& d) {
  while (!d.settled()) {
    d.update();
    std::this_thread::yield();
  }
}

struct OpeningAudio : ::testing::Test {
  OpeningAudio() {
    Recording::asked.clear();
    g_go = &go;
    g_opens = true;
    auto m = std::make_shared<AudioClip>();
    m->name = "music";
    music = m;
    auto c = std::make_shared<AudioClip>();
    c->name = "click";
    click = c;
  }
  AudioSource& source(const char* name, AudioClipPtr clip) {
    AudioSource& s = te->activeScene().create(name).add<AudioSource>();
    s.name = name;
    s.clip = std::move(clip);
    return s;
  }
  std::promise<void> go;
  test::TestEngine te;
  AudioClipPtr music, click;
};

TEST_F(OpeningAudio, LoopsStartedWhileOpeningPlayOnceOpenOthersDoNot) {
  sdl::OpeningAudioDevice d(openWhenTold);
  AudioSource& a = source("A", music);
  AudioSource& b = source("B", click);
  AudioSource& c = source("C", music);
  d.play(a, *music, true, false);
  d.play(b, *click, false, true);
  d.play(c, *music, true, false);
  d.stop(c);
  d.update();
  EXPECT_FALSE(d.settled());
  EXPECT_TRUE(d.isPlaying(a)) << "answers as the silent device until open";
  go.set_value();
  settle(d);
  EXPECT_EQ(Recording::asked, (std::vector<std::string>{"A music loop"}));
  d.play(b, *click, false, true);
  EXPECT_EQ(Recording::asked.back(), "B click once") << "once open, everything goes to the device";
}

TEST_F(OpeningAudio, NoDeviceLeavesTheGameSilentAndAnswering) {
  g_opens = false;
  sdl::OpeningAudioDevice d(openWhenTold);
  AudioSource& a = source("A", music);
  d.play(a, *music, true, false);
  go.set_value();
  settle(d);
  EXPECT_TRUE(d.isPlaying(a));
  d.stop(a);
  EXPECT_FALSE(d.isPlaying(a));
  EXPECT_TRUE(Recording::asked.empty());
}

TEST_F(OpeningAudio, GoingAwayBeforeTheDeviceOpensWaitsForTheOpener) {
  auto d = std::make_unique<sdl::OpeningAudioDevice>(openWhenTold);
  std::thread later([&] { go.set_value(); });
  d.reset();  // joins the opener, which frees what it opened
  later.join();
  EXPECT_TRUE(Recording::asked.empty());
}

}  // namespace
}  // namespace fark
