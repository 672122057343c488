// The clips: formats the game can load, rising find clicks, and loops that join cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Manifest.h"
#include "Wav.h"

namespace forge {
namespace {

std::vector<int16_t> clip(const std::string& name, int& rate) {
    for (const ClipSpec& c : soundClips())
        if (name == c.name) {
            std::vector<int16_t> s;
            rate = c.synth(s);
            return s;
        }
    ADD_FAILURE() << "no clip " << name;
    return {};
}

int zeroCrossings(const std::vector<int16_t>& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST(Sounds, EveryClipIsMade) {
    const char* names[] = {"click1.wav", "click2.wav", "click3.wav", "click4.wav", "click5.wav", "wrong.wav",
                           "win.wav",    "timeup.wav", "tick.wav",   "music.wav"};
    for (const char* n : names) {
        int rate = 0;
        auto s = clip(n, rate);
        EXPECT_TRUE(rate == 44100 || rate == 22050) << n;
        EXPECT_GT(s.size(), size_t(rate / 10)) << n;
    }
}

TEST(Sounds, FindClicksRiseInPitch) {
    int last = 0;
    for (int k = 1; k <= 5; ++k) {
        int rate;
        int z = zeroCrossings(clip("click" + std::to_string(k) + ".wav", rate));
        EXPECT_GT(z, last) << "click" << k;
        last = z;
    }
}

TEST(Sounds, MusicIsLongAndLoopsWithoutAClick) {
    int rate;
    auto s = clip("music.wav", rate);
    ASSERT_GE(double(s.size()) / rate, 30.0);
    // Across the loop point the wave moves no more than it does between ordinary neighbours.
    double typical = 0;
    for (size_t i = 1; i < s.size(); ++i) typical += std::abs(s[i] - s[i - 1]);
    typical /= double(s.size() - 1);
    EXPECT_LT(std::abs(s.front() - s.back()), 4 * typical + 50);
    EXPECT_LT(std::abs(s.front()), 600) << "starts at a zero crossing";
    // And nothing was faded out: the last second is about as loud as the first.
    auto rms = [&](size_t from, size_t n) {
        double e = 0;
        for (size_t i = from; i < from + n; ++i) e += double(s[i]) * s[i];
        return std::sqrt(e / double(n));
    };
    size_t sec = size_t(rate);
    EXPECT_GT(rms(s.size() - sec, sec), 0.5 * rms(0, sec));
}

TEST(Sounds, TickLoopsFromSilenceToSilenceInAboutASecond) {
    int rate;
    auto s = clip("tick.wav", rate);
    EXPECT_NEAR(double(s.size()) / rate, 1.0, 0.01);
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
    int tail = 0;
    for (size_t i = s.size() - size_t(rate) / 20; i < s.size(); ++i) tail = std::max(tail, std::abs(int(s[i])));
    EXPECT_LT(tail, 200) << "the tock has died away before the seam";
}

TEST(Sounds, WavFilesReadBackAsSixteenBitPcm) {
    std::vector<int16_t> s = {0, 1000, -1000, 32767, -32767};
    auto bytes = encodeWav(s, 22050);
    std::string path = ::testing::TempDir() + "/lf-test.wav";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    WavInfo info;
    std::string err;
    ASSERT_TRUE(readWavInfo(path, info, &err)) << err;
    EXPECT_EQ(info.bits, 16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.rate, 22050);
    EXPECT_EQ(info.frames, 5);
    std::vector<int16_t> back;
    int rate;
    ASSERT_TRUE(readWavMono(path, back, rate, &err));
    EXPECT_EQ(back, s);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace forge
