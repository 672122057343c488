// The clips: formats the game can load, rising find clicks, loops that join cleanly, music that
// is composed rather than repeated, and one loudness for every effect with the music under it.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <map>

#include "Loudness.h"
#include "Manifest.h"
#include "Rng.h"
#include "Synth.h"
#include "Wav.h"

namespace forge {
namespace {

struct Made {
    std::vector<int16_t> samples;
    int rate = 0;
    ClipKind kind = ClipKind::Effect;
};

// Each clip is made once for the whole run: the music takes a second or two.
const Made& clip(const std::string& name) {
    static std::map<std::string, Made> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    for (const ClipSpec& c : soundClips())
        if (name == c.name) {
            Made m;
            m.rate = c.synth(m.samples);
            m.kind = c.kind;
            return made[name] = m;
        }
    ADD_FAILURE() << "no clip " << name;
    static const Made none;
    return none;
}

int zeroCrossings(const std::vector<int16_t>& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

std::vector<double> tone(double freq, double seconds, int rate, double amplitude = 1) {
    std::vector<double> s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2 * M_PI * freq * double(i) / rate);
    return s;
}

void fft(std::vector<std::complex<double>>& a, bool inverse) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double angle = 2 * M_PI / double(len) * (inverse ? 1 : -1);
        std::complex<double> turn(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t j = 0; j < len / 2; ++j) {
                auto u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= turn;
            }
        }
    }
    if (inverse)
        for (auto& x : a) x /= double(n);
}

// How much of a loop comes back unchanged at some shift of two seconds or more: the largest
// circular autocorrelation, 1 for a phrase repeated exactly. Measured on an eighth of the
// rate, which keeps the bass, chords and most of the melody.
double largestRepeat(const std::vector<int16_t>& s, int rate) {
    const int down = 8;
    const size_t n = s.size() / down;
    size_t m = 1;
    while (m < 2 * n) m <<= 1;
    std::vector<std::complex<double>> a(m);
    for (size_t i = 0; i < n; ++i) {
        double sum = 0;
        for (int k = 0; k < down; ++k) sum += s[i * down + size_t(k)];
        a[i] = sum / down;
    }
    fft(a, false);
    for (auto& v : a) v *= std::conj(v);
    fft(a, true);
    const double perSecond = double(rate) / down, zero = a[0].real();
    double best = 0;
    for (size_t lag = size_t(2 * perSecond); lag <= n / 2; ++lag) best = std::max(best, (a[lag].real() + a[n - lag].real()) / zero);
    return best;
}

TEST(Sounds, EveryClipIsMade) {
    const char* names[] = {"click1.wav", "click2.wav", "click3.wav", "click4.wav", "click5.wav", "wrong.wav",
                           "button.wav", "win.wav",    "timeup.wav", "tick.wav",   "menu-music.wav", "level-music.wav"};
    for (const char* n : names) {
        const Made& m = clip(n);
        EXPECT_TRUE(m.rate == 44100 || m.rate == 22050) << n;
        EXPECT_GT(m.samples.size(), size_t(m.rate / 20)) << n;
    }
}

TEST(Sounds, FindClicksRiseInPitch) {
    int last = 0;
    for (int k = 1; k <= 5; ++k) {
        int z = zeroCrossings(clip("click" + std::to_string(k) + ".wav").samples);
        EXPECT_GT(z, last) << "click" << k;
        last = z;
    }
}

TEST(Sounds, MusicTracksAreLongAndLoopWithoutAClick) {
    for (const char* name : {"menu-music.wav", "level-music.wav"}) {
        SCOPED_TRACE(name);
        const Made& m = clip(name);
        const auto& s = m.samples;
        ASSERT_GE(double(s.size()) / m.rate, 90.0);
        EXPECT_EQ(m.rate, 22050);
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
        size_t sec = size_t(m.rate);
        EXPECT_GT(rms(s.size() - sec, sec), 0.5 * rms(0, sec));
        // No stretch of ten seconds goes quiet: the music lasts the whole loop.
        for (size_t from = 0; from + 10 * sec <= s.size(); from += 10 * sec) EXPECT_GT(rms(from, 10 * sec), 300) << from / sec;
    }
}

TEST(Sounds, MusicIsComposedNotAPhraseRepeated) {
    for (const char* name : {"menu-music.wav", "level-music.wav"}) {
        const Made& m = clip(name);
        EXPECT_LT(largestRepeat(m.samples, m.rate), 0.6) << name;
    }
    EXPECT_NE(clip("menu-music.wav").samples.size(), clip("level-music.wav").samples.size());
}

TEST(Sounds, TheRepeatMeasureCatchesAPhraseLoopedFourTimes) {
    // An eight-second phrase of random notes over a steady beat, played four times.
    const int rate = 22050;
    Synth s(rate, 32, true);
    Rng r(9);
    std::vector<std::pair<double, int>> phrase;
    for (double t = 0; t < 8; t += 0.25) phrase.push_back({t, r.irange(60, 79)});
    for (int round = 0; round < 4; ++round)
        for (auto [t, note] : phrase) {
            s.add({.start = round * 8 + t, .length = 0.2, .freq = midiFreq(note), .gain = 0.2, .wave = Wave::Bell});
            s.add({.start = round * 8 + t, .length = 0.05, .freq = 100, .gain = 0.3, .wave = Wave::Sine, .glide = 0.5});
        }
    EXPECT_GT(largestRepeat(s.finish(), rate), 0.9);
}

TEST(Sounds, EveryEffectSitsAtOneLoudnessAndTheMusicSixDecibelsUnder) {
    for (const ClipSpec& c : soundClips()) {
        SCOPED_TRACE(c.name);
        const Made& m = clip(c.name);
        Loudness l = measureLoudness(m.samples, m.rate, m.kind != ClipKind::Effect);
        EXPECT_LT(l.peakDb, -1.0) << "headroom under full scale";
        if (m.kind == ClipKind::Music) {
            EXPECT_NEAR(l.integrated, kEffectLoudness - 6, 1.0);
            // Even its loudest moment stays under the effects.
            EXPECT_LT(l.loudest, kEffectLoudness);
        } else {
            EXPECT_NEAR(l.loudest, kEffectLoudness, 3.0);
        }
    }
}

TEST(Sounds, WrongTapAndButtonAreShortAndSoft) {
    struct Case {
        const char* name;
        double maxSeconds;
    };
    for (Case c : {Case{"wrong.wav", 0.25}, Case{"button.wav", 0.15}}) {
        SCOPED_TRACE(c.name);
        const Made& m = clip(c.name);
        EXPECT_LE(double(m.samples.size()) / m.rate, c.maxSeconds);
        Loudness l = measureLoudness(m.samples, m.rate, false);
        EXPECT_LE(l.loudest, kEffectLoudness) << "no louder than the other effects";
    }
}

TEST(Loudness, ReadsTheBroadcastReferenceLevels) {
    // A full-scale 997 Hz sine reads -3.01 LUFS at any rate the game uses.
    for (int rate : {48000, 44100, 22050}) {
        SCOPED_TRACE(rate);
        Loudness l = measureLoudness(tone(997, 3, rate), rate, false);
        EXPECT_NEAR(l.loudest, -3.01, 0.1);
        EXPECT_NEAR(l.integrated, -3.01, 0.1);
        EXPECT_NEAR(l.peakDb, 0, 0.01);
        // Half the amplitude is 6 dB less.
        EXPECT_NEAR(measureLoudness(tone(997, 3, rate, 0.5), rate, false).loudest, -9.03, 0.1);
    }
}

TEST(Loudness, WeighsTheLowsDownAndTheHighsUp) {
    const int rate = 44100;
    double mid = measureLoudness(tone(997, 2, rate), rate, false).loudest;
    EXPECT_LT(measureLoudness(tone(30, 2, rate), rate, false).loudest, mid - 3);
    EXPECT_NEAR(measureLoudness(tone(5000, 2, rate), rate, false).loudest, mid + 4, 0.8);
}

TEST(Loudness, AShortSoundCountsWithTheSilenceOfItsWindow) {
    // 100 ms of tone fills a quarter of a 400 ms window: 6 dB under the tone held.
    const int rate = 44100;
    double held = measureLoudness(tone(997, 1, rate), rate, false).loudest;
    double burst = measureLoudness(tone(997, 0.1, rate), rate, false).loudest;
    EXPECT_NEAR(burst, held - 6.02, 0.3);
}

TEST(Loudness, TheMeanOfALoopLeavesItsSilenceOut) {
    const int rate = 22050;
    auto s = tone(997, 2, rate, 0.5);
    s.resize(s.size() * 2, 0.0);  // two seconds of sound, two of silence, looped
    Loudness l = measureLoudness(s, rate, true);
    EXPECT_NEAR(l.loudest, -9.03, 0.1);
    // Ungated, half the loop being silent would read 3 dB under the tone; the gate keeps all
    // but the windows that straddle the edges.
    EXPECT_GT(l.integrated, -9.03 - 1);
    EXPECT_LE(l.integrated, l.loudest);
}

TEST(Sounds, TickLoopsFromSilenceToSilenceInAboutASecond) {
    const Made& m = clip("tick.wav");
    const auto& s = m.samples;
    EXPECT_EQ(m.kind, ClipKind::EffectLoop);
    EXPECT_NEAR(double(s.size()) / m.rate, 1.0, 0.01);
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
    int tail = 0;
    for (size_t i = s.size() - size_t(m.rate) / 20; i < s.size(); ++i) tail = std::max(tail, std::abs(int(s[i])));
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
