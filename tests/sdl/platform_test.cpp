// Desktop device facts: the language comes from the system's locales unless overridden,
// vibrating without a rumble device shakes the window's picture briefly, and the internet counts
// as reachable while some interface other than the loopback is up with an address.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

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

// Runs `body` in a child process inside a network namespace of its own, holding only the
// loopback (brought up), and hands back what it said. Empty when no namespace can be made here
// (it takes root, or an unprivileged user namespace).
std::string inANetworkOfItsOwn(const std::function<std::string()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return "";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string said;
    if (::unshare(CLONE_NEWNET) == 0 && std::system("ip link set lo up >/dev/null 2>&1") == 0) said = body();
    if (!said.empty() && ::write(fds[1], said.data(), said.size()) < 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string got;
  char buf[256];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return got;
}

TEST(Reachability, FollowsTheNetworkInterfaces) {
  const std::string said = inANetworkOfItsOwn([] {
    auto ip = [](const std::string& args) { return std::system(("ip " + args + " >/dev/null 2>&1").c_str()) == 0; };
    auto yes = [](bool b) { return std::string(b ? "yes" : "no"); };
    // A platform made now reads the interfaces afresh.
    auto fresh = [] { return sdl::SdlPlatform("").internetReachable(); };
    std::string r = "loopback only " + yes(fresh());
    if (!ip("link add fark0 type veth peer name fark1")) return r;
    ip("link set fark0 up");
    r += "; up without an address " + yes(fresh());
    ip("addr add 10.211.0.1/24 dev fark0");
    sdl::SdlPlatform asked("");
    r += "; up with IPv4 " + yes(asked.internetReachable());
    ip("link set fark0 down");
    r += "; down " + yes(fresh());
    SDL_Delay(1100);
    r += "; down, asked a second later " + yes(asked.internetReachable());
    ip("addr del 10.211.0.1/24 dev fark0");
    ip("-6 addr add fd00:fa::1/64 dev fark0 nodad");
    ip("link set fark0 up");
    r += "; up with IPv6 only " + yes(fresh());
    return r;
  });
  if (said.empty()) GTEST_SKIP() << "no network namespace of its own can be made here";
  if (said == "loopback only no") GTEST_SKIP() << "the loopback alone is not reachable; no virtual interface can be made here";
  EXPECT_EQ(said,
            "loopback only no; up without an address no; up with IPv4 yes; down no; down, asked a second later no; "
            "up with IPv6 only yes");
}

}  // namespace
}  // namespace fark::sdltest
