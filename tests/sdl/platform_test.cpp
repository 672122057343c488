// Desktop device facts: the language comes from the system's locales unless overridden, and
// vibrating without a rumble device shakes the window's picture briefly.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/WindowShake.h"

namespace fark::sdltest {
namespace {

class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v, had_ = true;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~EnvVar() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

struct LocaleCase {
  const char* lang;
  const char* language;
  const char* expect;
};

class SystemLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguage, ComesFromThePreferredLocales) {
  EnvVar lang("LANG", GetParam().lang), language("LANGUAGE", GetParam().language), all("LC_ALL", nullptr),
      msgs("LC_MESSAGES", nullptr);
  auto p = makeSdlPlatform("");
  EXPECT_EQ(p->systemLanguage(), GetParam().expect);
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguage,
                         ::testing::Values(LocaleCase{"tr_TR.UTF-8", nullptr, "Turkish"},
                                           LocaleCase{"de_DE.UTF-8", "de:en_US", "German"},
                                           LocaleCase{"pt_BR.UTF-8", nullptr, "Portuguese"},
                                           // A locale naming no language gives way to the next one.
                                           LocaleCase{"C", "ja:en_US", "Japanese"}));

TEST(SystemLanguageOverride, WinsOverTheSystem) {
  EnvVar lang("LANG", "de_DE.UTF-8");
  EXPECT_EQ(makeSdlPlatform("Korean")->systemLanguage(), "Korean");
}

TEST(Vibration, WithoutARumbleDeviceShakesThePictureBriefly) {
  auto p = makeSdlPlatform("");
  p->vibrate();
  Uint32 now = SDL_GetTicks();
  auto& shake = sdl::WindowShake::get();
  ASSERT_TRUE(shake.active(now)) << "this machine has a rumble device; the shake is its stand-in";
  // Some frame in the first 100 ms is visibly moved, and none after 150 ms is.
  float most = 0;
  for (Uint32 t = now; t < now + 100; t += 4) most = std::max(most, shake.offset(t, 1920).length());
  EXPECT_GT(most, 5.f);
  EXPECT_EQ(shake.offset(now + 200, 1920).length(), 0.f);
  EXPECT_FALSE(shake.active(now + 200));
}

TEST(Reachability, FollowsTheNetworkInterfaces) {
  auto p = makeSdlPlatform("");
  EXPECT_EQ(p->internetReachable(), sdl::SdlPlatform::anyNetworkInterfaceUp());
}

}  // namespace
}  // namespace fark::sdltest
