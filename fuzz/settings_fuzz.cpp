// settings.json is hand-written by whoever runs the game; a bad one must stop the start with a
// message naming the file, never with a stray library error or nonsense values.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fark;
  using namespace fark::fuzz;
  const std::string text(reinterpret_cast<const char*>(data), size);
  expectOnly<std::runtime_error>("Settings::parse", [&] {
    Settings s = Settings::parse(text, "settings.json");
    require(s.adSeconds >= 0 && s.adSeconds <= 3600, "adSeconds outside 0..3600 s");
    require(s.loadDelay >= 0 && s.loadDelay <= 3600, "loadDelay outside 0..3600 s");
    require(s.adsMode == AdsMode::Always || s.adsMode == AdsMode::Never || s.adsMode == AdsMode::Flaky,
            "adsMode is not one of the three modes");
  });
  return 0;
}
