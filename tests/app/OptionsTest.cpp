/*
 * Checks how a command line becomes either a set of options or an early end of the program. The
 * tests hand their arguments to one helper, which calls parseOptions in the test's own process,
 * and then look at the exit flag, the exit code, the message and the options that come back. An
 * accepted line leaves the exit flag false, help and version end with 0, and bad input ends with 2
 * and a message naming what was wrong. The tests share no state, so their order does not matter.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <vector>

namespace fark::app {
namespace {

// Puts a program name in front, because argv[0] is not read as an option. The vector is taken by
// value since it is changed here. Pointers made with c_str() need their string to outlive the
// call, which is why the tests keep such strings in named variables.
ParsedOptions parse(std::vector<const char*> args) {
  args.insert(args.begin(), "fark");
  return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, NothingGivenMeansTheDefaults) {
  auto r = parse({});
  // Stops the test on a rejection, since the checks on the options would then only add misleading
  // failures.
  ASSERT_FALSE(r.exit) << r.message;
  const Options& o = r.options;
  EXPECT_EQ(o.screenWidth, 1080);
  EXPECT_EQ(o.screenHeight, 1920);
  EXPECT_TRUE(o.dataDir.empty());
  EXPECT_TRUE(o.assetDir.empty());
  EXPECT_TRUE(o.language.empty());
  EXPECT_FALSE(o.ads.has_value()) << "the settings file decides unless --ads is given";
  EXPECT_FALSE(o.quitAfter.has_value());
  EXPECT_TRUE(o.screenshots.empty());
  EXPECT_FALSE(o.headless);
  EXPECT_DOUBLE_EQ(o.step, 1.0 / 60);
}

TEST(OptionsTest, EveryOptionIsRead) {
  // The source folder is sure to exist where the tests were built. That matters because a missing
  // assets folder, script file or screenshot folder is itself a reason for rejection.
  std::string here = FARK_SOURCE_DIR;
  std::string script = here + "/CMakeLists.txt";  // any existing file will do as a script path
  // Only the folder has to exist; parsing does not need the picture to be there.
  std::string shot = here + "/build-shot.png";
  // --screenshot takes two values, a time and a file, and --headless takes none. --headless also
  // has to be present for --step to be accepted.
  auto r = parse({"--headless", "--screen", "720x1280", "--data-dir", "/tmp/fark-data", "--assets", here.c_str(),
                  "--lang", "Turkish", "--ads", "flaky", "--script", script.c_str(), "--trace", "/tmp/t.jsonl",
                  "--quit-after", "12.5", "--screenshot", "3", shot.c_str(), "--step", "0.02", "--date", "2024-02-29"});
  ASSERT_FALSE(r.exit) << r.message;
  const Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.screenWidth, 720);
  EXPECT_EQ(o.screenHeight, 1280);
  EXPECT_EQ(o.dataDir, "/tmp/fark-data");
  EXPECT_EQ(o.assetDir, here);
  EXPECT_EQ(o.language, "Turkish");
  EXPECT_EQ(o.ads, AdsMode::Flaky);
  EXPECT_EQ(o.scriptFile, script);
  EXPECT_EQ(o.traceFile, "/tmp/t.jsonl");
  EXPECT_DOUBLE_EQ(*o.quitAfter, 12.5);
  ASSERT_EQ(o.screenshots.size(), 1u);
  EXPECT_DOUBLE_EQ(o.screenshots[0].at, 3);
  EXPECT_EQ(o.screenshots[0].file, shot);
  EXPECT_DOUBLE_EQ(o.step, 0.02);
  EXPECT_EQ(o.date, "2024-02-29");
}

TEST(OptionsTest, ScreenshotsMayBeAskedForSeveralTimesInOneRun) {
  std::string here = FARK_SOURCE_DIR;
  std::string a = here + "/a.png", b = here + "/b.png";
  auto r = parse({"--headless", "--screenshot", "2.5", a.c_str(), "--screenshot", "0.5", b.c_str()});
  ASSERT_FALSE(r.exit) << r.message;
  ASSERT_EQ(r.options.screenshots.size(), 2u);
  // The order is that of the command line, not of time: 2.5 was given first and stays ahead of
  // 0.5.
  EXPECT_DOUBLE_EQ(r.options.screenshots[0].at, 2.5);
  EXPECT_EQ(r.options.screenshots[0].file, a);
  EXPECT_DOUBLE_EQ(r.options.screenshots[1].at, 0.5);
  EXPECT_EQ(r.options.screenshots[1].file, b);
}

TEST(OptionsTest, ScreensFromTheSmallestPhoneToTheLargestTabletAreTaken) {
  // Holds both ends of the accepted range. The lower limit concerns the shorter and the longer
  // side, not width and height: 480x320 passes here, while 479x320 is rejected further down.
  for (auto [w, h] : {std::pair{320, 480}, {480, 320}, {4096, 4096}, {1920, 1080}, {1536, 2048}}) {
    std::string size = std::to_string(w) + "x" + std::to_string(h);
    auto r = parse({"--screen", size.c_str()});
    ASSERT_FALSE(r.exit) << size << ": " << r.message;
    EXPECT_EQ(r.options.screenWidth, w) << size;
    EXPECT_EQ(r.options.screenHeight, h) << size;
  }
}

TEST(OptionsTest, HelpEndsWithStatusZeroAndListsTheOptions) {
  auto r = parse({"--help"});
  EXPECT_TRUE(r.exit);
  EXPECT_EQ(r.exitCode, 0);
  // The help text comes in the same message field as an error does; the exit code tells the two
  // apart.
  for (const char* opt : {"--screen", "--data-dir", "--assets", "--lang", "--ads", "--script", "--trace",
                          "--quit-after", "--screenshot", "--headless", "--step", "--date"})
    EXPECT_NE(r.message.find(opt), std::string::npos) << opt;
}

TEST(OptionsTest, VersionEndsWithStatusZeroAndNamesTheProgram) {
  // The second line shows that --version also ends the run when another option stands before it.
  for (std::vector<const char*> args : {std::vector<const char*>{"--version"}, {"--headless", "--version"}}) {
    auto r = parse(args);
    EXPECT_TRUE(r.exit);
    EXPECT_EQ(r.exitCode, 0);
    // regex_match has to cover the whole string, so "fark 1.2.3" passes but the same text with a
    // trailing newline does not.
    EXPECT_TRUE(std::regex_match(r.message, std::regex("fark [0-9]+\\.[0-9]+\\.[0-9]+"))) << r.message;
  }
}

TEST(OptionsTest, BadCommandLinesAreRejectedWithStatusTwoNamingTheOption) {
  struct Case {
    std::vector<const char*> args;
    // Text the message must contain, mostly the option's name. For Greek it is the wording that
    // tells a known but unoffered language from an unknown one.
    const char* mentions;
  };
  // Several cases sit one step outside a limit: 319x480 and 320x479 are one pixel short, 4097x2048
  // is one too many, and 0.0009 is just too small a step. The bad steps come with --headless so
  // that the value alone is at fault. 2023-02-29 has the right form but is no real day, whereas
  // 2024-02-29 is accepted above.
  const std::vector<Case> cases = {
      {{"--screen", "1080"}, "--screen"},
      {{"--screen", "1080x"}, "--screen"},
      {{"--screen", "x1920"}, "--screen"},
      {{"--screen", "1080X1920"}, "--screen"},
      {{"--screen", "-1080x1920"}, "--screen"},
      {{"--screen", "10x1920"}, "--screen"},
      {{"--screen", "1080x99999"}, "--screen"},
      {{"--screen", "319x480"}, "--screen"},
      {{"--screen", "320x479"}, "--screen"},
      {{"--screen", "479x320"}, "--screen"},
      {{"--screen", "4097x2048"}, "--screen"},
      {{"--screen", "2048x4097"}, "--screen"},
      {{"--screen", " 1080x1920"}, "--screen"},
      {{"--lang", "english"}, "--lang"},
      {{"--lang", "Klingon"}, "--lang"},
      {{"--lang", "Greek"}, "not offered"},  // a language the platform names but the game does not speak
      {{"--ads", "sometimes"}, "--ads"},
      {{"--ads", "Always"}, "--ads"},
      {{"--quit-after", "-1"}, "--quit-after"},
      {{"--quit-after", "soon"}, "--quit-after"},
      {{"--quit-after", "nan"}, "--quit-after"},
      {{"--quit-after", "inf"}, "--quit-after"},
      {{"--quit-after", "1e999"}, "--quit-after"},
      {{"--quit-after"}, "--quit-after"},
      {{"--screenshot", "2"}, "--screenshot"},
      {{"--screenshot", "later", "a.png"}, "--screenshot"},
      {{"--screenshot", "-2", "a.png"}, "--screenshot"},
      {{"--screenshot", "2", "/no/such/folder/a.png"}, "--screenshot"},
      {{"--headless", "--step", "0"}, "--step"},
      {{"--headless", "--step", "-0.1"}, "--step"},
      {{"--headless", "--step", "2"}, "--step"},
      {{"--headless", "--step", "1e-300"}, "--step"},  // the microsecond clock would never move
      {{"--headless", "--step", "0.0009"}, "--step"},
      {{"--screenshot", "1", "a.png", "--screenshot", "later", "b.png"}, "--screenshot"},
      {{"--headless", "--step", "fast"}, "--step"},
      {{"--step", "0.01"}, "--headless"},  // a step means nothing in a window
      {{"--script", "/no/such/script.txt"}, "--script"},
      {{"--assets", "/no/such/assets"}, "--assets"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--trace", ""}, "--trace"},
      {{"--date", "2023-02-29"}, "--date"},
      {{"--date", "25.12.2026"}, "--date"},
      {{"--date", "2026-12-5"}, "--date"},
      {{"--date", ""}, "--date"},
      {{"--date"}, "--date"},
      {{"--frobnicate"}, "--frobnicate"},
      {{"stray"}, "stray"},
  };
  for (const Case& c : cases) {
    auto r = parse(c.args);
    std::string line;
    // Rebuilds the command line for the failure messages, because all cases run through the same
    // three checks.
    for (auto* a : c.args) line += std::string(a) + " ";
    EXPECT_TRUE(r.exit) << line;
    EXPECT_EQ(r.exitCode, 2) << line;
    EXPECT_NE(r.message.find(c.mentions), std::string::npos) << line << "-> " << r.message;
  }
}

}  // namespace
}  // namespace fark::app
