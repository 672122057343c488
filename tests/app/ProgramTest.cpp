// The built program, run as a child process the way a person or a CI script runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "tests/support/FileText.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

using test::slurp;
using test::put;

namespace fs = std::filesystem;

using Result = test::ProgramResult;

// Starts the program from the build's own output folder, not one found on the search path. The
// arguments travel as a single string, so a value with a space in it must bring its own quotes, as
// the push message test does.
Result runFark(const std::string& args) { return test::runProgram(std::string(FARK_BIN_DIR) + "/fark", args); }


// The trace holds one JSON object per line. parse throws on a line that is not whole JSON, so a
// torn trace fails the calling test instead of being passed over.
std::vector<nlohmann::json> traceLines(const fs::path& p) {
  std::vector<nlohmann::json> out;
  std::istringstream in(slurp(p));
  for (std::string l; std::getline(in, l);) out.push_back(nlohmann::json::parse(l));
  return out;
}

// gtest builds a new fixture for every test, so no test sees the preferences or traces another one
// left.
class ProgramTest : public ::testing::Test {
 protected:
  // Ends in a space so that callers can append further options directly.
  std::string headless() const { return "--headless --data-dir " + dir.str() + " "; }
  test::TempDir dir;
};

// Bad input of every kind ends the run with status 2 before anything runs, naming what was
// wrong. In a case's text, DIR stands for the test's data folder.
struct BadInput {
  const char* what;
  std::vector<std::pair<const char*, const char*>> files;  // written in DIR first
  const char* args;
  std::vector<const char*> said;     // each in the program's output
  std::vector<const char*> notMade;  // files in DIR the run must not leave
};

TEST_F(ProgramTest, BadInputEndsWithStatusTwoBeforeAnythingRunsAndSaysWhy) {
  // In the script case the bad line is the third, because the comment line counts too, hence ":3:
  // ". Its first line is fine, yet neither trace nor preferences may exist afterwards: the script
  // has to be checked to its end before the run begins.
  const BadInput cases[] = {
      {"an option's bad value", {}, "--screen 100", {"--screen"}, {}},
      {"a date that does not exist",
       {},
       "--headless --data-dir DIR --quit-after 0.1 --date 2026-02-30",
       {"--date", "2026-02-30"},
       {"prefs.json"}},
      {"a script's bad line",
       {{"run.script", "at 0 tap 1 1\n# fine so far\nat 1 tap-diff upper 9\n"}},
       "--headless --data-dir DIR --quit-after 1 --script DIR/run.script --trace DIR/trace.jsonl",
       {"DIR/run.script:3: "},
       {"trace.jsonl", "prefs.json"}},
      {"a bad settings value", {{"settings.json", R"({"adsMode": "maybe"})"}}, "--headless --data-dir DIR --quit-after 0.1", {"settings.json", "adsMode"}, {}},
  };
  for (const BadInput& c : cases) {
    test::TempDir data;  // a fresh one for each case
    // Searches from the start again after each replacement until no DIR is left, so the folder's
    // own path must not contain DIR. It serves the arguments and the expected words alike, since a
    // message may quote a path.
    auto inDir = [&](std::string text) {
      for (std::size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, data.str());
      return text;
    };
    for (const auto& [name, text] : c.files) put(data.path() / name, text);
    const Result r = runFark(inDir(c.args));
    EXPECT_EQ(r.status, 2) << c.what << ": " << r.output;
    for (const char* words : c.said) EXPECT_NE(r.output.find(inDir(words)), std::string::npos) << c.what << ": " << r.output;
    for (const char* name : c.notMade) EXPECT_FALSE(fs::exists(data.path() / name)) << c.what << ": " << name << " was made";
  }
  EXPECT_EQ(runFark("--help").status, 0) << "asking for help is no bad input";
}

// The program sets its services after registering the scenes: the rating dialog must still
// speak the player's language, not the service's English.
TEST_F(ProgramTest, TheRatingDialogAfterTheFirstWinSpeaksThePlayersLanguage) {
  // The script plays a level, which needs the assets; without them the test is skipped, not
  // failed.
  if (!fs::exists(fs::path(FARK_TEST_ASSETS) / "levels.txt")) GTEST_SKIP() << "no assets at " << FARK_TEST_ASSETS;
  fs::path trace = dir.path() / "trace.jsonl";
  auto r = runFark(headless() + "--ads always --lang German --quit-after 40 --script " + FARK_SOURCE_DIR +
                   "/tests/scripts/tutorial-videos-level-1.txt --trace " + trace.string());
  ASSERT_EQ(r.status, 0) << r.output;
  // Keeps the last text traced for each object. A label may be set more than once, and what the
  // player ends up seeing is what counts. An object that never got a text reads as empty and so
  // fails the comparisons below.
  std::map<std::string, std::string> said;
  for (auto& l : traceLines(trace))
    if (l["ev"] == "text" && l.contains("object")) said[l["object"]] = l["text"];
  EXPECT_EQ(said["ReviewTitle"], "Gef\u00e4llt dir Fark?");
  EXPECT_EQ(said["ReviewLaterButtonText"], "Nicht jetzt");
}

TEST_F(ProgramTest, AScriptWinsTheDailyPuzzleOfAFixedDateFromAFreshDataFolder) {
  if (!fs::exists(fs::path(FARK_TEST_ASSETS) / "levels.txt")) GTEST_SKIP() << "no assets at " << FARK_TEST_ASSETS;
  fs::path trace = dir.path() / "trace.jsonl";
  auto r = runFark(headless() + "--date 2026-12-25 --script " + FARK_SOURCE_DIR + "/tests/scripts/win-daily.txt --trace " +
                   trace.string());
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<nlohmann::json> started, won, errors;
  std::map<std::string, nlohmann::json> prefs;
  bool menuAfterWin = false;
  for (auto& l : traceLines(trace)) {
    std::string ev = l["ev"];
    // Any daily action other than "start" lands in won, so an unexpected further action would
    // upset the count of one checked below.
    if (ev == "daily") (l["action"] == "start" ? started : won).push_back(l);
    if (ev == "error") errors.push_back(l);
    if (ev == "pref") prefs[l["key"]] = l["value"];
    // Scene 1 counts only once a win has been traced; an earlier load of it would prove nothing
    // about what follows the win.
    if (ev == "scene" && l["action"] == "loaded" && l["index"] == 1 && !won.empty()) menuAfterWin = true;
  }
  // front() is evaluated only when the check fails, which is when there is at least one error to
  // print.
  EXPECT_TRUE(errors.empty()) << errors.front().dump();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0]["date"], "2026-12-25");
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(won[0]["date"], "2026-12-25");
  // The data folder is new, so there is no earlier day to build on and the streak starts at 1.
  EXPECT_EQ(won[0]["streak"], 1);
  EXPECT_GE(won[0]["stars"].get<int>(), 1);
  EXPECT_EQ(prefs["daily-2026-12-25"], won[0]["stars"]);
  EXPECT_EQ(prefs["dailyStreak"], 1);
  EXPECT_EQ(prefs["dailyLast"], "2026-12-25");
  // count is used because operator[] would add the missing key while looking for it.
  EXPECT_EQ(prefs.count("1"), 0u) << "level 1, left through the pause, was not won";
  EXPECT_EQ(prefs.count("oynanan_Bolum"), 0u);
  EXPECT_TRUE(menuAfterWin) << "next goes to the menu";
  // And what the trace says was stored is what the data folder keeps.
  auto stored = nlohmann::json::parse(slurp(dir.path() / "prefs.json"));
  EXPECT_EQ(stored["dailyLast"], "2026-12-25");
  EXPECT_EQ(stored["activeLevel"], 1);
}

TEST_F(ProgramTest, AHeadlessRunTracesItsFramesAndQuitsOnTime) {
  fs::path trace = dir.path() / "trace.jsonl";
  fs::path script = dir.path() / "run.script";
  // The first line is well formed but names an object that is not there, so it fails only when its
  // time comes. That gives status 1, unlike a line that cannot be read, which gives 2 before the
  // run starts.
  put(script, "at 0.25 tap-object NoSuchButton\nat 0.5 tap 10 10\n");
  auto r = runFark(headless() + "--quit-after 1 --step 0.05 --script " + script.string() + " --trace " + trace.string());
  ASSERT_EQ(r.status, 1) << "a script line that could not run fails the run: " << r.output;
  auto lines = traceLines(trace);
  ASSERT_FALSE(lines.empty());
  bool loaded = false;
  for (auto& l : lines)
    if (l["ev"] == "scene" && l["action"] == "loaded" && l["index"] == 0) loaded = true;
  EXPECT_TRUE(loaded) << "scene 0 is loaded first";
  double lastT = 0;
  long lastFrame = 0;
  for (auto& l : lines) {
    lastT = std::max(lastT, l["t"].get<double>());
    lastFrame = std::max(lastFrame, l["frame"].get<long>());
  }
  // The small allowance is for rounding, since 0.05 has no exact binary form.
  EXPECT_LE(lastT, 1.0 + 1e-9);
  EXPECT_LE(lastFrame, 20) << "1 second at 0.05 s a frame";
  bool failedTap = false;
  for (auto& l : lines)
    if (l["ev"] == "error" && l["message"].get<std::string>().find("NoSuchButton") != std::string::npos) {
      failedTap = true;
      // 0.25 s is five steps of 0.05, so a frame falls on the very time the line asks for.
      EXPECT_NEAR(l["t"].get<double>(), 0.25, 1e-9) << "traced at the frame of its line";
    }
  EXPECT_TRUE(failedTap);
  EXPECT_TRUE(fs::exists(dir.path() / "fark.log"));
}

TEST_F(ProgramTest, APushMessageGivenOnTheCommandLineReachesTheGameOnceItListens) {
  fs::path trace = dir.path() / "trace.jsonl";
  auto r = runFark(headless() + "--quit-after 1 --push \"hello players\" --trace " + trace.string());
  ASSERT_EQ(r.status, 0) << r.output;
  int delivered = 0;
  for (auto& l : traceLines(trace))
    if (l["ev"] == "push" && l.value("body", "") == "hello players") ++delivered;
  // Exactly one: the message is neither lost while nothing listens yet nor handed over twice.
  EXPECT_EQ(delivered, 1);
}

TEST_F(ProgramTest, TheSameInputsGiveTheSameTraceByteForByte) {
  if (!fs::exists(fs::path(FARK_TEST_ASSETS) / "levels.txt")) GTEST_SKIP() << "no generated assets in " << FARK_TEST_ASSETS;
  std::string script = std::string(FARK_SOURCE_DIR) + "/tests/scripts/win-level-1.txt";
  std::string traces[2];
  for (int run = 0; run < 2; ++run) {
    // Each run gets its own data folder, because preferences saved by the first would change the
    // second. Folder and trace name therefore differ between the runs, so neither may show up in
    // the trace.
    test::TempDir data;
    fs::path trace = dir.path() / ("trace" + std::to_string(run) + ".jsonl");
    auto r = runFark("--headless --data-dir " + data.str() + " --assets " + FARK_TEST_ASSETS + " --script " + script +
                     " --trace " + trace.string());
    ASSERT_EQ(r.status, 0) << r.output;
    traces[run] = slurp(trace);
  }
  // Two empty traces would be equal as well, so the size and a tap are checked before the
  // comparison.
  EXPECT_GT(traces[0].size(), 1000u) << "a whole level's story";
  EXPECT_NE(traces[0].find("\"ev\":\"tap\""), std::string::npos);
  // Compared inside EXPECT_TRUE so that a difference does not print both traces in full.
  EXPECT_TRUE(traces[0] == traces[1]) << "two runs of the same script differ";
}

TEST_F(ProgramTest, ADamagedPreferencesFileIsKeptAsideAndTheRunGoesOn) {
  // Cut off after a comma, as a half-written file would be.
  put(dir.path() / "prefs.json", "{\"activeLevel\": 4,");
  auto r = runFark(headless() + "--quit-after 0.1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(slurp(dir.path() / "prefs.json.bad"), "{\"activeLevel\": 4,");
  EXPECT_NE(slurp(dir.path() / "fark.log").find("prefs.json"), std::string::npos);
}

TEST_F(ProgramTest, AScreenshotIsAPngOfTheScreensSize) {
  fs::path shot = dir.path() / "shot.png";
  auto r = runFark(headless() + "--screen 320x480 --quit-after 0.5 --screenshot 0.2 " + shot.string());
  // Asked before the status, so that a build without a renderer leads to a skip and not to a
  // failure.
  if (r.output.find("screenshots are not available") != std::string::npos) GTEST_SKIP() << "no renderer in this build";
  ASSERT_EQ(r.status, 0) << r.output;
  std::string png = slurp(shot);
  // A PNG starts with 8 signature bytes, then 4 for the chunk length and 4 for the chunk type. The
  // width follows at byte 16 and the height at byte 20, so 24 bytes are needed to read both.
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Reads a big-endian number. The casts matter because char may be signed: 480 is stored as 00 00
  // 01 E0, and a negative E0 would spread ones over the higher bytes.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(be32(16), 320u);
  EXPECT_EQ(be32(20), 480u);
}

}  // namespace
}  // namespace fark
