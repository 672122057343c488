/*
 * Turns a JSON object into Settings, starting from the given defaults and overwriting just the
 * entries present. readFile() loads the text and passes it to parse(), which looks up each key in
 * a table of setters; these check the type and range before storing. A problem in the file ends in
 * a std::runtime_error that names the source and, for a bad entry, its key.
 */
#include "platform/services/Settings.h"

#include <functional>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/SafeRead.h"

namespace fark {

namespace {

using nlohmann::json;

// Returns the error for the caller to throw, worded like: settings.json: "internet" must be true
// or false, not string.
std::runtime_error bad(const std::string& where, const std::string& key, const std::string& what) {
  return std::runtime_error(where + ": \"" + key + "\" " + what);
}

std::string text(const json& v, const std::string& where, const std::string& key) {
  if (!v.is_string()) throw bad(where, key, std::string("must be a text, not ") + v.type_name());
  return v.get<std::string>();
}

double seconds(const json& v, const std::string& where, const std::string& key) {
  if (!v.is_number()) throw bad(where, key, std::string("must be a number of seconds, not ") + v.type_name());
  double s = v.get<double>();
  // Both 0 and 3600 are accepted. Writing the test as !(s >= 0) also rejects a NaN, which s < 0
  // would let through.
  if (!(s >= 0) || s > 3600) throw bad(where, key, "must lie between 0 and 3600 seconds, not " + v.dump());
  return s;
}

}  // namespace

// The match is exact, so "Always" with a capital is refused.
AdsMode parseAdsMode(const std::string& s) {
  if (s == "always") return AdsMode::Always;
  if (s == "never") return AdsMode::Never;
  if (s == "flaky") return AdsMode::Flaky;
  throw std::invalid_argument("ads mode must be always, never or flaky, not \"" + s + "\"");
}

// A missing file is an error here as well, so a caller for whom the file is optional must check
// for it first.
Settings Settings::readFile(const std::string& path, Settings defaults) {
  FileRead file = readRegularFile(path, kMaxFileBytes);
  if (!file.ok()) throw std::runtime_error(path + ": cannot read the settings file (" + file.reason + ")");
  return parse(file.bytes, path, std::move(defaults));
}

// The defaults come in by value and are filled in place. When an entry throws, the half-filled
// copy is dropped and the caller's settings stay as they were.
Settings Settings::parse(const std::string& textIn, const std::string& where, Settings s) {
  json j;
  try {
    j = json::parse(textIn);
  } catch (const json::exception& e) {
    // Number overflow (1e400) comes as out_of_range, not parse_error.
    throw std::runtime_error(where + ": not valid JSON: " + e.what());
  }
  if (!j.is_object()) throw std::runtime_error(where + ": expected one JSON object of settings");

  using Setter = std::function<void(const json&, const std::string&)>;
  // The setters write into s and read where by reference, so the table must not outlive this call.
  const std::map<std::string, Setter> setters = {
      {"rewardedAdId", [&](const json& v, const std::string& k) { s.rewardedAdId = text(v, where, k); }},
      {"rewardedRetryAdId", [&](const json& v, const std::string& k) { s.rewardedRetryAdId = text(v, where, k); }},
      {"gameId", [&](const json& v, const std::string& k) { s.gameId = text(v, where, k); }},
      {"appKey", [&](const json& v, const std::string& k) { s.appKey = text(v, where, k); }},
      {"adsMode",
       [&](const json& v, const std::string& k) {
         try {
           s.adsMode = parseAdsMode(text(v, where, k));
         } catch (const std::invalid_argument& e) {
           // parseAdsMode() knows neither file nor key, so its error is reworded here. The one
           // from text() already names both and is a runtime_error, so it passes this catch by.
           throw bad(where, k, e.what());
         }
       }},
      {"adSeconds", [&](const json& v, const std::string& k) { s.adSeconds = seconds(v, where, k); }},
      {"loadDelay", [&](const json& v, const std::string& k) { s.loadDelay = seconds(v, where, k); }},
      {"internet",
       [&](const json& v, const std::string& k) {
         // Numbers are not converted: 0 and 1 are refused.
         if (!v.is_boolean()) throw bad(where, k, std::string("must be true or false, not ") + v.type_name());
         s.internet = v.get<bool>();
       }},
      {"inbox", [&](const json& v, const std::string& k) { s.inbox = text(v, where, k); }},
  };
  for (auto& [key, value] : j.items()) {
    auto it = setters.find(key);
    // An unknown name stops the reading, so a misspelt key cannot quietly leave its default in
    // force. The map is sorted, so the known names are listed alphabetically.
    if (it == setters.end()) {
      std::string known;
      for (auto& [name, fn] : setters) known += (known.empty() ? "" : ", ") + name;
      throw std::runtime_error(where + ": unknown setting \"" + key + "\" (known: " + known + ")");
    }
    it->second(value, key);
  }
  return s;
}

}  // namespace fark
