// Audio routing and tracing, and the device facts the headless platform gives.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "platform/Audio.h"
#include "platform/WavLength.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// Gain follows 10^(dB/20), so -6 gives about 0.501 and -20 gives 0.1. By that formula -80 would
// still leave 0.0001; the exact 0 expected here is a floor.
TEST(AudioMixerTest, DecibelsBecomeLinearGainAndMinus80IsSilence) {
  AudioMixer m("music");
  EXPECT_FLOAT_EQ(m.getFloat("MusicVolume"), 0) << "never set reads 0 dB";
  EXPECT_FLOAT_EQ(m.gain("MusicVolume"), 1);
  m.setFloat("MusicVolume", -80);
  EXPECT_FLOAT_EQ(m.gain("MusicVolume"), 0);
  m.setFloat("MusicVolume", -6);
  EXPECT_NEAR(m.gain("MusicVolume"), 0.501, 1e-3);
  m.setFloat("FXVolume", -20);
  EXPECT_NEAR(m.gain("FXVolume"), 0.1, 1e-6);
  EXPECT_NEAR(m.gain("MusicVolume"), 0.501, 1e-3) << "parameters are independent";
}

// The scene's builder stores the address of the AudioSource it adds, so the tests work on a source
// that lives in a real scene. The fixture only borrows that pointer and must not delete it.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    te->registerScene(0, SceneDef{"s", [this](Scene& s) {
                                    source = &s.create("player").add<AudioSource>();
                                    source->name = "music";
                                  },
                                  {}});
    // Has to come after registerScene: source stays null until the builder has run, and the tests
    // use it without a check.
    te->loadScene(0);
  }
  // Leaves lengthSeconds at its default, which the silent device takes as an unknown length: such
  // a clip does not end by itself as time passes.
  static AudioClipPtr clip(const std::string& name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    return c;
  }
  test::TestEngine te;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysOneShotsAndStopsAreTracedWithClipAndSource) {
  test::TraceLog trace;
  source->clip = clip("music");
  source->play();
  source->playOneShot(clip("timeUp"));
  EXPECT_TRUE(source->isPlaying());
  // One stop ends both the source's own clip and the one-shot started on top of it, and gives a
  // single trace event. With the two starts that makes the three counted below.
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  source->playOneShot(nullptr);  // nothing to play: logged, not traced
  auto sounds = trace.of("sound");
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0]["clip"], "music");
  EXPECT_EQ(sounds[0]["source"], "music");
  EXPECT_EQ(sounds[1]["clip"], "timeUp");
  EXPECT_EQ(sounds[2]["action"], "stop");
  EXPECT_EQ(sounds[2]["source"], "music");
}

// The gain is a product: volume 0.5 times the mixer's 0.1 at -20 dB gives 0.05, and a zero from
// the listener or the mixer silences the source. With no mixer set that factor counts as 1, so the
// first check sees the bare volume.
TEST_F(AudioSourceTest, EffectiveGainMultipliesVolumeMixerAndListener) {
  auto mixer = std::make_shared<AudioMixer>("fx");
  source->volume = 0.5f;
  EXPECT_FLOAT_EQ(source->effectiveGain(), 0.5f);
  source->mixer = mixer;
  source->mixerParam = "FXVolume";
  mixer->setFloat("FXVolume", -20);
  EXPECT_NEAR(source->effectiveGain(), 0.05f, 1e-6);
  te->setListenerVolume(0);
  EXPECT_FLOAT_EQ(source->effectiveGain(), 0);
  // Back to full listener volume, so that the zero below can come only from the mixer's -80 dB.
  te->setListenerVolume(1);
  mixer->setFloat("FXVolume", -80);
  EXPECT_FLOAT_EQ(source->effectiveGain(), 0);
}

AudioClipPtr timedClip(const std::string& name, double seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->lengthSeconds = seconds;
  return c;
}

TEST_F(AudioSourceTest, TheSilentDeviceKeepsTimeLikeAMixer) {
  // The cast to a reference throws std::bad_cast if the engine runs on another device, so the test
  // fails here instead of timing the wrong thing.
  auto& model = dynamic_cast<SilentAudioDevice&>(te->audio());
  // A one-shot ends when its length has passed, whatever the loop flag says.
  source->loop = true;
  source->playOneShot(timedClip("jingle", 2));
  // 1.9 s is just inside the 2 s clip; the 0.2 s step below brings the total to 2.1 s, just past
  // its end.
  te.stepSeconds(1.9);
  EXPECT_TRUE(source->isPlaying());
  te.stepSeconds(0.2);
  EXPECT_FALSE(source->isPlaying());
  // The source's own clip repeats while it loops, minutes on.
  source->clip = timedClip("music", 30);
  source->play();
  // Ten whole rounds of the 30 s clip, so a device that ignored the loop would have been silent
  // since the first one ended.
  te.stepSeconds(300);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(model.isLooping(*source));
  // Loop off mid-round: the round in progress still plays out, then silence.
  te.stepSeconds(5);  // 305 s: 5 s into the eleventh round
  source->setLoop(false);
  // This reaches 329.5 s, half a second before the eleventh round ends at 330 s; the next step
  // goes to 330.5 s, just after it.
  te.stepSeconds(24.5);
  EXPECT_TRUE(source->isPlaying());
  te.stepSeconds(1);
  EXPECT_FALSE(source->isPlaying());
  // Played once without a loop, it ends after one round; switching the loop on afterwards
  // starts nothing.
  source->play();
  // The loop is still off from above, so the single 30 s round has run out by now.
  te.stepSeconds(31);
  EXPECT_FALSE(source->isPlaying());
  source->setLoop(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AClipOfUnknownLengthPlaysUntilStopped) {
  source->playOneShot(clip("mystery"));
  te.stepSeconds(600);
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());
}

// SDL_mixer converts a clip to the device's rate as it loads: the header decides the memory.
TEST(WavProblemTest, OnlyHeadersTheMixerCanLoadInBoundedMemoryPass) {
  // Writes the n low bytes of v, lowest first, as WAV headers store their numbers: le(44100, 4)
  // gives the hex bytes 44 AC 00 00.
  auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // Builds a file with the plain 44-byte header: 12 bytes up to WAVE, 24 for the fmt chunk and 8
  // for the data chunk's header. The RIFF size leaves out the first 8 bytes, hence 36 plus the
  // samples. Nothing is checked here, so a case can declare nonsense such as 0 channels.
  auto wav = [&](std::uint32_t rate, int channels, int bits, std::uint32_t bytes, int format = 1) {
    int frame = channels * bits / 8;
    return "RIFF" + le(36 + bytes, 4) + "WAVE" + "fmt " + le(16, 4) + le(format, 2) + le(channels, 2) + le(rate, 4) +
           le(rate * frame, 4) + le(frame, 2) + le(bits, 2) + "data" + le(bytes, 4) + std::string(bytes, '\0');
  };
  // The rates are tested at their edges: 8000 and 96000 Hz pass, 96001 does not. Length is judged
  // too: 8000 * 360 bytes at 8000 bytes a second last 360 s and are refused, while 100 s of music
  // passes. The cut-short case keeps 30 of the 44 header bytes, so it ends inside the fmt chunk.
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;  // "" when it passes
  } cases[] = {
      {"a click at 44.1 kHz", wav(44100, 1, 16, 26000), ""},
      {"music at 22.05 kHz", wav(22050, 1, 16, 22050 * 2 * 100), ""},
      {"the lowest rate", wav(8000, 2, 8, 1000), ""},
      {"the highest rate", wav(96000, 2, 24, 6000), ""},
      {"one hertz", wav(1, 1, 8, 1000), "it declares 1 Hz"},
      {"a rate a hair too high", wav(96001, 1, 16, 1000), "it declares 96001 Hz"},
      {"six minutes", wav(8000, 1, 8, 8000 * 360), "it lasts 360 seconds"},
      {"no channels", wav(44100, 0, 16, 100), "0 channels"},
      {"twelve bits", wav(44100, 1, 12, 100), "12 bits"},
      {"compressed", wav(44100, 1, 16, 100, 2), "not PCM"},
      {"a header alone", wav(44100, 1, 16, 0).substr(0, 30), "cut short"},
      {"not a WAV", "OggS and so on", "not a WAV"},
  };
  for (const Case& c : cases) {
    std::string p = wavProblem(c.bytes);
    // An empty expectation demands an empty answer; otherwise the problem only has to contain the
    // given words, so the rest of the message may change freely.
    if (std::string(c.problem).empty())
      EXPECT_EQ(p, "") << c.what;
    else
      EXPECT_NE(p.find(c.problem), std::string::npos) << c.what << ": " << p;
  }
}

TEST(WavLengthTest, ReadsTheLengthFromTheHeaderAndZeroFromAnythingElse) {
  test::TempDir dir;
  auto write = [&](const std::string& name, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // its path goes to the reader.
    std::ofstream((dir.path() / name).string(), std::ios::binary) << bytes;
    return (dir.path() / name).string();
  };
  auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // 22050 Hz mono 16-bit, an odd-sized extra chunk before the data, 1.5 s of samples.
  std::uint32_t dataLen = 22050 * 2 * 3 / 2;
  // The LIST chunk declares 1 byte but takes 2, because RIFF pads chunks to an even size; a reader
  // that skipped only the declared size would look for the data chunk one byte early. 66150 bytes
  // of samples at 44100 bytes a second make the 1.5 s.
  std::string wav = "RIFF" + le(4 + 24 + 10 + 8 + dataLen, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) +
                    le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "LIST" + le(1, 4) + "x" + std::string(1, '\0') +
                    "data" + le(dataLen, 4) + std::string(dataLen, '\0');
  EXPECT_NEAR(wavSeconds(write("a.wav", wav)), 1.5, 1e-9);
  EXPECT_EQ(wavSeconds(write("b.wav", "RIFF....WAVEjunk")), 0);
  EXPECT_EQ(wavSeconds(write("c.wav", "not a sound at all")), 0);
  EXPECT_EQ(wavSeconds((dir.path() / "missing.wav").string()), 0);
  std::string compressed = wav;
  // The format field starts at byte 20, after 12 bytes of RIFF header and 8 of fmt chunk header.
  compressed[20] = 3;  // format 3 is not PCM
  EXPECT_EQ(wavSeconds(write("d.wav", compressed)), 0);
  // A pipe at a sound's path is not waited on.
  std::string pipe = (dir.path() / "pipe.wav").string();
  // Opening a pipe for reading normally blocks until something opens it for writing. Nothing does
  // so here, so a reader that simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(wavSeconds(pipe), 0);
}

TEST(LanguageTest, LocalesMapOntoTheLabelsLanguageNames) {
  // For Chinese a script tag outranks the region: zh_HK is Traditional, but zh-Hans-HK is
  // Simplified, as is a bare zh. Case is ignored, and the language code must match as a whole, so
  // "english" does not pass for "en".
  const std::pair<const char*, const char*> cases[] = {
      {"en", "English"},         {"en_US", "English"},        {"en-GB", "English"},
      {"tr_TR.UTF-8", "Turkish"}, {"de", "German"},           {"de_DE@euro", "German"},
      {"fr_CA", "French"},       {"es-419", "Spanish"},       {"pt_BR", "Portuguese"},
      {"it", "Italian"},         {"ru_RU", "Russian"},        {"ja_JP", "Japanese"},
      {"ko", "Korean"},          {"zh", "ChineseSimplified"}, {"zh_CN", "ChineseSimplified"},
      {"zh-Hans", "ChineseSimplified"}, {"zh-Hans-HK", "ChineseSimplified"},
      {"zh_TW", "ChineseTraditional"}, {"zh-Hant", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
      {"ar_EG", "Arabic"},       {"af", "Afrikaans"},         {"eu", "Basque"},
      {"be", "Belarusian"},      {"bg", "Bulgarian"},         {"ca", "Catalan"},
      {"cs_CZ", "Czech"},        {"da", "Danish"},            {"nl_BE", "Dutch"},
      {"et", "Estonian"},        {"fo", "Faroese"},           {"fi", "Finnish"},
      {"el", "Greek"},           {"he", "Hebrew"},            {"iw", "Hebrew"},
      {"hu", "Hungarian"},       {"is", "Icelandic"},         {"id", "Indonesian"},
      {"lv", "Latvian"},         {"lt", "Lithuanian"},        {"no", "Norwegian"},
      {"nb_NO", "Norwegian"},    {"nn", "Norwegian"},         {"pl", "Polish"},
      {"ro", "Romanian"},        {"sr", "SerboCroatian"},     {"hr_HR", "SerboCroatian"},
      {"bs", "SerboCroatian"},   {"sk", "Slovak"},            {"sl", "Slovenian"},
      {"sv_SE", "Swedish"},      {"th", "Thai"},              {"uk_UA", "Ukrainian"},
      {"vi", "Vietnamese"},      {"EN_us", "English"},        {"xx", "Unknown"},
      {"", "Unknown"},           {"C", "Unknown"},            {"POSIX", "Unknown"},
      {"english", "Unknown"},
  };
  for (auto [locale, name] : cases) EXPECT_EQ(languageNameForLocale(locale), name) << locale;
  // Ties the mapping to the label list: each name expected above, Unknown included, must also be
  // in languageNames().
  for (auto [locale, name] : cases) {
    const auto& all = languageNames();
    EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name << " is not a label language";
  }
}

TEST(HeadlessPlatformTest, AnswersFromItsSettingsAndVibratesIntoTheTrace) {
  test::TraceLog trace;
  // Built without arguments, the platform answers English and online; the two arguments below
  // replace those answers.
  HeadlessPlatform plain;
  EXPECT_EQ(plain.systemLanguage(), "English");
  EXPECT_TRUE(plain.internetReachable());
  HeadlessPlatform turkish("Turkish", false);
  EXPECT_EQ(turkish.systemLanguage(), "Turkish");
  EXPECT_FALSE(turkish.internetReachable());
  turkish.vibrate();
  EXPECT_EQ(trace.of("vibrate").size(), 1u);
}

}  // namespace
}  // namespace fark
