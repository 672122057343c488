// Settings of the outside services (ad identifiers, simulated fill), read from
// DATA/settings.json when present, else built-in defaults that mark themselves as test values.
#pragma once
#include <cstddef>
#include <string>

namespace fark {

enum class AdsMode { Always, Never, Flaky };

struct Settings {
  static constexpr const char* kFileName = "settings.json";
  static constexpr std::size_t kMaxFileBytes = 1u << 20;
  std::string rewardedAdId = "local-rewarded-hint";
  std::string rewardedRetryAdId = "local-rewarded-retry";
  std::string gameId = "0000000";
  std::string appKey = "local-app-key";
  AdsMode adsMode = AdsMode::Always;
  double adSeconds = 5;       // countdown of a shown video
  double loadDelay = 0.5;     // seconds a video takes to load
  bool internet = true;       // simulated reachability
  std::string inbox;          // push inbox folder (default DATA/inbox)

  // Reads a settings file; throws std::runtime_error naming the file and the bad entry.
  static Settings readFile(const std::string& path, Settings defaults);
  static Settings parse(const std::string& text, const std::string& where, Settings defaults);
  static Settings readFile(const std::string& path);
  static Settings parse(const std::string& text, const std::string& where);
};

inline Settings Settings::readFile(const std::string& path) { return readFile(path, Settings{}); }
inline Settings Settings::parse(const std::string& text, const std::string& where) {
  return parse(text, where, Settings{});
}

AdsMode parseAdsMode(const std::string& s);  // throws std::invalid_argument

}  // namespace fark
