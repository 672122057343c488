// settings.json is written by hand by whoever runs the game; a bad one must stop the start with a
// message naming the file, never with a stray library error or with values out of range.
#include <stdexcept>

#include "fuzz/ReaderPromises.h"
#include "platform/services/Settings.h"

namespace fark::fuzz {

std::string settingsPromises(const std::string& text) {
  const std::string where = "DATA/settings.json";
  Settings s;
  try {
    s = Settings::parse(text, where);
  } catch (const std::runtime_error& e) {
    if (std::string(e.what()).find(where) == std::string::npos)
      return std::string("the error does not name the file: ") + e.what();
    return "";
  } catch (const std::exception& e) {
    return std::string("Settings::parse threw something other than std::runtime_error: ") + e.what();
  }
  if (!(s.adSeconds >= 0 && s.adSeconds <= 3600)) return "adSeconds outside 0..3600 s";
  if (!(s.loadDelay >= 0 && s.loadDelay <= 3600)) return "loadDelay outside 0..3600 s";
  if (s.adsMode != AdsMode::Always && s.adsMode != AdsMode::Never && s.adsMode != AdsMode::Flaky)
    return "adsMode is none of the three modes";
  return "";
}

}  // namespace fark::fuzz
