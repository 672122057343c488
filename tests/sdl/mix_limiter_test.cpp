// The limiter where the effects meet the music: what leaves it never passes its ceiling, a
// quiet mix passes only lowered by the headroom, and after a loud burst the level comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/MixLimiter.h"

namespace fark::sdl {
namespace {

constexpr int kRate = 44100;

// Stereo frames of a sine at `amplitude`, both sides alike.
std::vector<float> tone(float amplitude, double seconds, double hz = 440) {
  std::vector<float> v;
  const int frames = static_cast<int>(seconds * kRate);
  for (int i = 0; i < frames; ++i) {
    float x = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * i / kRate));
    v.push_back(x);
    v.push_back(x);
  }
  return v;
}

float peakOf(const std::vector<float>& v, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float p = 0;
  for (std::size_t i = from; i < v.size() && i < to; ++i) p = std::max(p, std::fabs(v[i]));
  return p;
}

TEST(MixLimiter, NothingLeavesAboveTheCeilingHoweverLoudTheSum) {
  struct Case {
    const char* what;
    float amplitude;
  };
  for (Case c : {Case{"a click over the music, 1.6 of full scale", 1.6f}, Case{"just over the ceiling after headroom", 1.3f},
                 Case{"five sounds at once", 4.2f}, Case{"a single-sample spike", 30.f}}) {
    MixLimiter limiter(kRate, 2);
    std::vector<float> mix = tone(c.amplitude, 0.2);
    if (c.amplitude > 10) {
      mix.assign(mix.size(), 0.f);
      mix[1000] = c.amplitude;
    }
    limiter.process(mix.data(), mix.size());
    EXPECT_LE(peakOf(mix), MixLimiter::kCeiling * 1.00001f) << c.what;
    EXPECT_LT(peakOf(mix), 1.f) << c.what;
  }
}

TEST(MixLimiter, AQuietMixIsOnlyLoweredByTheHeadroomAndKeepsItsShape) {
  MixLimiter limiter(kRate, 2);
  std::vector<float> mix = tone(0.8f, 0.1), before = mix;
  limiter.process(mix.data(), mix.size());
  EXPECT_FLOAT_EQ(limiter.gain(), 1.f) << "0.8 lowered by the headroom stays under the ceiling";
  for (std::size_t i = 0; i < mix.size(); ++i) ASSERT_NEAR(mix[i], before[i] * MixLimiter::kHeadroom, 1e-6) << i;
}

TEST(MixLimiter, AfterALoudBurstTheLevelComesBackWithinAFewReleaseTimes) {
  MixLimiter limiter(kRate, 2);
  std::vector<float> burst = tone(2.5f, 0.1);
  limiter.process(burst.data(), burst.size());
  EXPECT_LT(limiter.gain(), 0.6f) << "turned down during the burst";
  std::vector<float> after = tone(0.5f, 0.5);
  limiter.process(after.data(), after.size());
  EXPECT_GT(limiter.gain(), 0.99f);
  // The last tenth of a second plays at the headroom's level again.
  const std::size_t tail = after.size() - static_cast<std::size_t>(0.1 * kRate) * 2;
  EXPECT_NEAR(peakOf(after, tail), 0.5f * MixLimiter::kHeadroom, 0.01f);
}

TEST(MixLimiter, ALoudSideTurnsBothSidesDownAlike) {
  // The stereo picture holds: one gain for a whole frame.
  MixLimiter limiter(kRate, 2);
  std::vector<float> mix;
  for (int i = 0; i < 2000; ++i) {
    mix.push_back(1.8f);
    mix.push_back(0.4f);
  }
  limiter.process(mix.data(), mix.size());
  for (std::size_t i = 0; i + 1 < mix.size(); i += 2) ASSERT_NEAR(mix[i] / mix[i + 1], 4.5f, 1e-3) << i;
}

}  // namespace
}  // namespace fark::sdl
