/*
 * Checks how a JSON text becomes a Settings value, first from text in memory and then from a file
 * on disk. Good texts are compared field by field, with missing keys falling back to a base. Bad
 * texts must end in a std::runtime_error whose message leads the reader to the file and, where one
 * entry is at fault, to its key. The helper problemWith turns that exception into a string, so
 * tables of bad texts can be checked in a loop.
 */
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include "tests/base/TempDir.h"

namespace fark {
namespace {

using testing::TempDir;
using testing::writeFile;

// The message a bad settings text gets, or "" when it parses.
std::string problemWith(const std::string& text) {
  // Only std::runtime_error is caught, so an exception of another kind fails the test. A bad text
  // that parses gives "", in which the searches below find nothing, so that fails too.
  try {
    Settings::parse(text, "DATA/settings.json");
    return "";
  } catch (const std::runtime_error& e) {
    return e.what();
  }
}

TEST(SettingsTest, EveryKeyIsReadAndMissingKeysKeepTheirDefaults) {
  Settings s = Settings::parse(R"({"rewardedAdId": "hint-unit", "rewardedRetryAdId": "retry-unit",
      "gameId": "1234567", "appKey": "key", "adsMode": "flaky", "adSeconds": 2.5, "loadDelay": 0,
      "internet": false, "inbox": "/tmp/in"})",
                               "settings.json");
  EXPECT_EQ(s.rewardedAdId, "hint-unit");
  EXPECT_EQ(s.rewardedRetryAdId, "retry-unit");
  EXPECT_EQ(s.gameId, "1234567");
  EXPECT_EQ(s.appKey, "key");
  EXPECT_EQ(s.adsMode, AdsMode::Flaky);
  EXPECT_DOUBLE_EQ(s.adSeconds, 2.5);
  EXPECT_DOUBLE_EQ(s.loadDelay, 0);
  EXPECT_FALSE(s.internet);
  EXPECT_EQ(s.inbox, "/tmp/in");

  // The third argument supplies the values for keys the text leaves out: gameId comes from it, and
  // adSeconds, untouched in base, stays at the built-in default.
  Settings base;
  base.gameId = "from-defaults";
  Settings partial = Settings::parse(R"({"adsMode": "never"})", "settings.json", base);
  EXPECT_EQ(partial.adsMode, AdsMode::Never);
  EXPECT_EQ(partial.gameId, "from-defaults");
  EXPECT_DOUBLE_EQ(partial.adSeconds, Settings{}.adSeconds);
}

TEST(SettingsTest, BadEntriesAreRejectedNamingTheFileAndTheKey) {
  struct Case {
    const char* text;
    const char* key;  // must appear in the message
  };
  const Case cases[] = {
      {R"({"adUnit": "x"})", "adUnit"},          // unknown key
      {R"({"gameID": "1"})", "gameID"},          // case matters
      {R"({"gameId": 1234567})", "gameId"},      // digits, but not a text
      {R"({"rewardedAdId": null})", "rewardedAdId"},
      {R"({"adsMode": "sometimes"})", "adsMode"},
      {R"({"adsMode": true})", "adsMode"},
      {R"({"adSeconds": "5"})", "adSeconds"},
      {R"({"adSeconds": -1})", "adSeconds"},
      {R"({"loadDelay": 1e9})", "loadDelay"},
      {R"({"internet": 1})", "internet"},
      {R"({"inbox": ["a"]})", "inbox"},
  };
  for (const Case& c : cases) {
    std::string msg = problemWith(c.text);
    EXPECT_NE(msg.find("DATA/settings.json"), std::string::npos) << c.text << " -> " << msg;
    // The key is looked for with its quotes and in its own case, so a message naming "gameId"
    // would not do for "gameID".
    EXPECT_NE(msg.find(std::string("\"") + c.key + "\""), std::string::npos) << c.text << " -> " << msg;
  }
}

TEST(SettingsTest, ATextThatIsNotOneJsonObjectIsRejectedNamingTheFile) {
  // 1e400 overflows inside the JSON reader itself, before any key is looked at.
  for (const char* text : {"", "{", "[]", "\"always\"", "{\"adsMode\": \"always\",}", "{\"adSeconds\": 1e400}"}) {
    std::string msg = problemWith(text);
    // Searching backwards from position 0 can match only at the start, so the message has to begin
    // with the file name.
    EXPECT_EQ(msg.rfind("DATA/settings.json: ", 0), 0u) << text << " -> " << msg;
  }
}

TEST(SettingsTest, ReadFileNamesAMissingFileAndReadsAPresentOne) {
  TempDir dir;
  std::string path = dir.file("settings.json");
  try {
    Settings::readFile(path);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  writeFile(path, R"({"adSeconds": 1})");
  EXPECT_DOUBLE_EQ(Settings::readFile(path).adSeconds, 1);
  // The same number as before, now as a text: the error has to carry the full path given to
  // readFile.
  writeFile(path, R"({"adSeconds": "1"})");
  try {
    Settings::readFile(path);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

TEST(SettingsTest, AdsModeNamesAreExact) {
  EXPECT_EQ(parseAdsMode("always"), AdsMode::Always);
  EXPECT_EQ(parseAdsMode("never"), AdsMode::Never);
  EXPECT_EQ(parseAdsMode("flaky"), AdsMode::Flaky);
  // std::invalid_argument is not a std::runtime_error, so the adsMode cases above also show that
  // parse reports a bad mode in its own way, with file and key.
  for (const char* bad : {"", "Always", "NEVER", "flaky ", "sometimes"}) EXPECT_THROW(parseAdsMode(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace fark
