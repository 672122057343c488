// The built program against hostile paths and files: a trace or screenshot naming a file the
// game keeps, a second copy on the same data folder, preferences and settings that are not
// plain files, and outputs that cannot be written. In each case the player's progress stays as
// it was and the program says what happened, with an exit status that tells.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>

#include "platform/DataFolderLock.h"
#include "tests/support/FileText.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

using test::slurp;
using test::put;

namespace fs = std::filesystem;

using Result = test::ProgramResult;
using test::runProgram;

// Every case in these tests reaches the built program through its command line, so only exit
// status, printed text and files left on disk can be checked. The statuses expected here are 0 for
// a normal run, 1 for an output not written, 2 for a refused start and 3 for a data folder already
// in use.
Result runFark(const std::string& args) { return runProgram(std::string(FARK_BIN_DIR) + "/fark", args); }


// Spaced and broken over lines on purpose of comparison: the program's own saves are compact, as
// "activeLevel":1 in the pipe test shows, so even a rewrite with equal values would change these
// bytes and fail the check.
const std::string kProgress = "{\n  \"12\": 3,\n  \"activeLevel\": 13\n}\n";

// --- outputs that would write over a kept file ---------------------------------------------

struct KeptCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores. expectRefused also compares it with "log".
  const char* what;
  // Makes the fixture in (data, other, assets) and gives the path to write.
  std::function<std::string(const fs::path& data, const fs::path& other, const fs::path& assets)> target;
};

// Keeps the data, asset and unrelated folders as siblings under one temporary folder. That lets a
// case reach a kept file by a relative path, a symbolic link or a hard link, which needs both
// names on one file system.
class KeptFileOutput : public ::testing::TestWithParam<KeptCase> {
 protected:
  // Runs before each case's target function, so links can be made to a prefs.json and a levels.txt
  // that already exist. The log, analytics, review and temporary files are left out, so those
  // names are tested while nothing is there yet.
  void SetUp() override {
    fs::create_directories(data());
    fs::create_directories(other());
    fs::create_directories(assets());
    put(data() / "prefs.json", kProgress);
    put(assets() / "levels.txt", "1 2 3\n");
  }
  fs::path data() const { return dir.path() / "data"; }
  fs::path other() const { return dir.path() / "other"; }
  fs::path assets() const { return dir.path() / "assets"; }
  // Builds the case's path, runs the program with it, then checks the refusal and that the files
  // are as before. The option is passed twice because args may carry more than its name:
  // "--screenshot 0.1" is run, but the message must begin with "--screenshot".
  void expectRefused(const std::string& option, const std::string& args) {
    std::string target = GetParam().target(data(), other(), assets());
    // An absent target, or a link whose end is absent, gives an empty text, and the later
    // comparison is then skipped. This must be read before the run, or there would be nothing to
    // compare with.
    std::string before = fs::exists(target) ? slurp(target) : "";
    auto r = runFark("--headless --data-dir " + data().string() + " --assets " + assets().string() +
                     " --quit-after 0.2 " + args + " " + target);
    EXPECT_EQ(r.status, 2) << r.output;
    // The message must repeat the path as it was given, not its resolved form: the dotted case
    // expects the "/./../data/" part to be printed too.
    EXPECT_NE(r.output.find(option + ": " + target), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Choose another file"), std::string::npos) << r.output;
    EXPECT_EQ(slurp(data() / "prefs.json"), kProgress) << "the progress was touched";
    if (!before.empty()) {
      EXPECT_EQ(slurp(target), before);
    }
    // A fark.log would show that the run got as far as logging. The log case is exempt because its
    // own fixture creates that file.
    EXPECT_FALSE(fs::exists(data() / "fark.log") && GetParam().what != std::string("log")) << "nothing ran";
  }
  test::TempDir dir;
};

TEST_P(KeptFileOutput, IsRefusedAsATraceBeforeAnythingIsWritten) { expectRefused("--trace", "--trace"); }
// The screenshot option takes a time before its path, so 0.1 goes into args and the target follows
// it. The run lasts 0.2 seconds, long enough for the shot to fall due if the path were accepted.
TEST_P(KeptFileOutput, IsRefusedAsAScreenshotBeforeAnythingIsWritten) {
  expectRefused("--screenshot", "--screenshot 0.1");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, KeptFileOutput,
    ::testing::Values(
        KeptCase{"prefs", [](auto& d, auto&, auto&) { return (d / "prefs.json").string(); }},
        KeptCase{"prefs_tmp", [](auto& d, auto&, auto&) { return (d / "prefs.json.tmp").string(); }},
        KeptCase{"damaged_copy", [](auto& d, auto&, auto&) { return (d / "prefs.json.bad.3").string(); }},
        KeptCase{"log",
                 [](auto& d, auto&, auto&) {
                   // Gives the log some content, so that the before and after texts are compared
                   // for this case as well.
                   put(d / "fark.log", "info: earlier run\n");
                   return (d / "fark.log").string();
                 }},
        KeptCase{"analytics", [](auto& d, auto&, auto&) { return (d / "analytics.jsonl").string(); }},
        KeptCase{"review", [](auto& d, auto&, auto&) { return (d / "review.json").string(); }},
        KeptCase{"dotted_path", [](auto& d, auto&, auto&) { return (d / "." / ".." / "data" / "prefs.json").string(); }},
        KeptCase{"link_elsewhere",
                 [](auto& d, auto& o, auto&) {
                   // Neither the folder nor the name looks like a kept file; only following the
                   // link shows that writing here would replace the progress.
                   fs::create_symlink(d / "prefs.json", o / "trace.jsonl");
                   return (o / "trace.jsonl").string();
                 }},
        KeptCase{"dangling_link_to_the_temporary_file",
                 [](auto& d, auto& o, auto&) {
                   // The link's end does not exist yet, so a check that only resolves existing
                   // files would miss it, while opening the link for writing would create
                   // prefs.json.tmp in the data folder.
                   fs::create_symlink(d / "prefs.json.tmp", o / "trace.jsonl");
                   return (o / "trace.jsonl").string();
                 }},
        KeptCase{"hard_link",
                 [](auto& d, auto& o, auto&) {
                   // A hard link has no target to follow: both names are equal entries for one
                   // file, so comparing resolved paths finds no match and only the file's identity
                   // gives it away.
                   fs::create_hard_link(d / "prefs.json", o / "copy.json");
                   return (o / "copy.json").string();
                 }},
        KeptCase{"through_a_linked_folder",
                 [](auto& d, auto& o, auto&) {
                   // Here the last part of the path is a plain file and the link is a folder in
                   // the middle, so testing only the final name for being a link is not enough.
                   fs::create_directory_symlink(d, o / "saves");
                   return (o / "saves" / "prefs.json").string();
                 }},
        KeptCase{"level_records", [](auto&, auto&, auto& a) { return (a / "levels.txt").string(); }}),
    [](const auto& info) { return std::string(info.param.what); });

// Unlike the kept-file cases, the data folder is the temporary folder itself, so fixtures are put
// straight into it. Tests that need assets or a copied program beside it choose a "data" subfolder
// and do not use headless().
class HostileProgram : public ::testing::Test {
 protected:
  // Ends in a space so that callers can append their options directly.
  std::string headless() const { return "--headless --data-dir " + dir.str() + " "; }
  test::TempDir dir;
};

TEST_F(HostileProgram, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheFirstAlone) {
  put(dir.path() / "prefs.json", kProgress);
  // Must stay alive until the program has finished; the lock is what makes the second start fail.
  DataFolderLock first(dir.str());  // this test process plays the first copy
  ASSERT_TRUE(first.held()) << first.problem();
  auto r = runFark(headless() + "--quit-after 0.2 --trace " + (dir.path() / "trace.jsonl").string());
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("already running on the data folder " + dir.str()), std::string::npos) << r.output;
  // The holder named in the message has to be this test process, since it took the lock, and not
  // the program that was just refused.
  EXPECT_NE(r.output.find("process " + std::to_string(::getpid())), std::string::npos) << r.output;
  EXPECT_EQ(slurp(dir.path() / "prefs.json"), kProgress);
  EXPECT_FALSE(fs::exists(dir.path() / "trace.jsonl")) << "the second copy started nothing";
}

TEST_F(HostileProgram, ATextWhereTheLevelBelongsCostsOnlyThatKey) {
  // Text is wrong only for activeLevel: "12passed" also holds a text and must come through
  // unchanged, so the repair cannot simply drop every text.
  const std::string bytes = R"({"activeLevel": "abc", "12": 3, "12passed": "1"})";
  put(dir.path() / "prefs.json", bytes);
  auto r = runFark(headless() + "--quit-after 1");
  ASSERT_EQ(r.status, 0) << r.output;
  auto saved = nlohmann::json::parse(slurp(dir.path() / "prefs.json"));
  // With its value unusable the level falls back to 1, stored as a number, while the neighbouring
  // keys keep theirs.
  EXPECT_EQ(saved["activeLevel"], 1) << "the level is stored as a number again: " << saved.dump();
  EXPECT_EQ(saved["12"], 3) << "the rest of the progress stays";
  EXPECT_EQ(saved["12passed"], "1");
  EXPECT_EQ(slurp(dir.path() / "prefs.json.bad"), bytes) << "the file as it was is kept";
  std::string log = slurp(dir.path() / "fark.log");
  EXPECT_NE(log.find("\"activeLevel\" holds the text \"abc\""), std::string::npos) << log;
}

TEST_F(HostileProgram, PreferencesThatAreAPipeAreNeitherWaitedOnNorReplacedAndThePlayerIsTold) {
  // Nothing ever writes to this pipe, so an ordinary blocking open for reading would never return.
  ASSERT_EQ(::mkfifo((dir.path() / "prefs.json").c_str(), 0644), 0);
  fs::path trace = dir.path() / "trace.jsonl";
  auto r = runFark(headless() + "--quit-after 1 --trace " + trace.string());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(fs::is_fifo(dir.path() / "prefs.json")) << "the file was replaced";
  int told = 0;
  std::istringstream in(slurp(trace));
  for (std::string l; std::getline(in, l);) {
    auto j = nlohmann::json::parse(l);
    // The event kind is tested first because get<std::string>() throws on the null that a line
    // without a text would give.
    if (j["ev"] == "text" && j["text"].get<std::string>().find("cannot be saved") != std::string::npos) ++told;
  }
  EXPECT_EQ(told, 1) << "told on screen, once";
  EXPECT_NE(slurp(dir.path() / "fark.log").find("named pipe"), std::string::npos);
}

// Settings are treated more strictly than preferences: a piped prefs.json lets the game play on
// with a warning, a piped settings.json ends the start with status 2.
TEST_F(HostileProgram, ASettingsFileThatIsAPipeStopsTheRunAtOnceNamingIt) {
  ASSERT_EQ(::mkfifo((dir.path() / "settings.json").c_str(), 0644), 0);
  auto r = runFark(headless() + "--quit-after 0.2");
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("settings.json"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("named pipe"), std::string::npos) << r.output;
}

// Pipes planted where the game writes its own files: opening one for writing would wait for a
// reader forever. The run must go on, and progress be saved as usual.
class PipeInTheDataFolder : public HostileProgram, public ::testing::WithParamInterface<const char*> {};

TEST_P(PipeInTheDataFolder, DoesNotHoldTheGameUp) {
  ASSERT_EQ(::mkfifo((dir.path() / GetParam()).c_str(), 0644), 0);
  auto r = runFark(headless() + "--quit-after 1");
  ASSERT_EQ(r.status, 0) << r.output;
  // No prefs.json existed before the run, so finding level 1 in it proves that a save was
  // completed, even where the pipe sits on the temporary name.
  EXPECT_NE(slurp(dir.path() / "prefs.json").find("\"activeLevel\":1"), std::string::npos) << "progress saved";
}

INSTANTIATE_TEST_SUITE_P(Names, PipeInTheDataFolder, ::testing::Values("fark.log", "analytics.jsonl", "prefs.json.tmp"),
                         [](const auto& info) {
                           std::string n = info.param;
                           // Test names may not contain dots, so "prefs.json.tmp" becomes
                           // "prefs_json_tmp".
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });

// An install whose level records are missing or broken: the game says what is wrong as it
// starts (file, line, fault), and the first run's level 1 is not opened blank with its clock
// running: the player is told and lands on the menu.
struct BrokenAssets {
  const char* what;
  std::function<void(const fs::path& assets)> make;
  std::string startMessage;  // in the log; ASSETS stands for the folder
};

class BrokenAssetFolder : public HostileProgram, public ::testing::WithParamInterface<BrokenAssets> {};

TEST_P(BrokenAssetFolder, IsNamedAtStartAndNoLevelOpensBlank) {
  // The data folder is only named here, not created; the program has to make it, since its log is
  // read from there afterwards.
  fs::path assets = dir.path() / "assets", data = dir.path() / "data", trace = dir.path() / "trace.jsonl";
  GetParam().make(assets);
  // A copy of the program finds DIR/assets beside its own folder, as an installed game does,
  // whether or not that folder is there.
  fs::create_directories(dir.path() / "bin");
  // The copy is run without --assets, so the folder is found from where the program lies. Running
  // the original would find the build's own intact assets.
  fs::copy_file(fs::path(FARK_BIN_DIR) / "fark", dir.path() / "bin" / "fark");
  auto r = runProgram((dir.path() / "bin" / "fark").string(),
                      "--headless --data-dir " + data.string() + " --quit-after 4 --trace " + trace.string());
  ASSERT_EQ(r.status, 0) << r.output;
  std::string expected = GetParam().startMessage;
  // Replaces each marker in turn. The loop ends because the search is case-sensitive and the
  // inserted path ends in lower-case "assets"; a temporary path containing "ASSETS" would make it
  // run forever.
  for (std::size_t at; (at = expected.find("ASSETS")) != std::string::npos;) expected.replace(at, 6, assets.string());
  std::string log = slurp(data / "fark.log");
  EXPECT_NE(log.find(expected), std::string::npos) << log;
  // Names beginning with _M_ are internals of the GNU C++ library and turn up in its exception
  // texts, so one here means an exception's text was passed on raw instead of a message about the
  // file.
  EXPECT_EQ(log.find("_M_"), std::string::npos) << "a library's own words reached the log: " << log;
  EXPECT_EQ(r.output.find("_M_"), std::string::npos) << r.output;
  int told = 0, ticks = 0;
  bool menu = false;
  std::istringstream in(slurp(trace));
  for (std::string l; std::getline(in, l);) {
    auto j = nlohmann::json::parse(l);
    if (j["ev"] == "text" && j["text"].get<std::string>().find("Level 1 cannot be played") != std::string::npos) ++told;
    // 03:00 and 03:01 count as a clock that has not started. Any other Timer text is a tick:
    // "03:00" followed by "02:59" gives one, which fails the check below.
    if (j["ev"] == "text" && j["object"] == "Timer" && j["text"] != "03:00" && j["text"] != "03:01") ++ticks;
    if (j["ev"] == "scene" && j["action"] == "loaded" && j["index"] == 1) menu = true;
  }
  EXPECT_EQ(told, 1) << "told on screen, once";
  EXPECT_EQ(ticks, 0) << "the clock of a level that cannot be played ran";
  EXPECT_TRUE(menu) << "back on the menu";
}

// Builds a record of five groups of seven when asked for 35 numbers. The first two numbers of each
// group grow with their position, giving 0 10, then 70 80, up to 280 290, so that no two areas
// share a place; the rest are 1. Asking for 34 just leaves off the last 1.
std::string record(int numbers) {
  std::string r;
  for (int i = 0; i < numbers; ++i) r += (i ? " " : "") + std::to_string(i % 7 < 2 ? 10 * i : 1);
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Installs, BrokenAssetFolder,
    ::testing::Values(
        BrokenAssets{"records_a_folder", [](const fs::path& a) { fs::create_directories(a / "levels.txt"); },
                     "ASSETS/levels.txt cannot be read (a folder"},
        BrokenAssets{"thirty_four_numbers",
                     [](const fs::path& a) {
                       fs::create_directories(a);
                       std::ofstream out(a / "levels.txt");
                       out << record(34) << "\n";
                       for (int n = 2; n <= 100; ++n) out << record(35) << "\n";
                     },
                     "ASSETS/levels.txt:1: level 1 cannot be played: it has 34 numbers, 35 are needed"}),
    [](const auto& info) { return std::string(info.param.what); });

// With no asset folder at all there is no menu to go back to either: the program says where it
// looked and stops before anything is written.
TEST_F(HostileProgram, AMissingAssetFolderStopsTheStartWithOneMessage) {
  fs::path data = dir.path() / "data";
  fs::create_directories(dir.path() / "bin");
  // Only bin/fark exists under the temporary folder. The message is expected to name share/fark
  // beside bin, which shows that the search starts from the program's own place.
  fs::copy_file(fs::path(FARK_BIN_DIR) / "fark", dir.path() / "bin" / "fark");
  auto r = runProgram((dir.path() / "bin" / "fark").string(), "--headless --data-dir " + data.string() + " --quit-after 1");
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("no asset folder at " + (dir.path() / "share" / "fark").string()), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(data / "prefs.json")) << "nothing of the player's is touched";
}

// --- outputs that were not written ----------------------------------------------------------

struct Unwritten {
  const char* what;
  std::string args;   // DIR stands for the test's folder
  std::string named;  // the file the message must name
};

class UnwrittenOutput : public HostileProgram, public ::testing::WithParamInterface<Unwritten> {};

TEST_P(UnwrittenOutput, IsAnErrorNamingTheFile) {
  std::string args = GetParam().args, named = GetParam().named;
  // The parameter is constant and shared, so local copies are changed, through pointers because
  // both strings need the same replacement.
  for (std::string* s : {&args, &named})
    for (std::size_t at; (at = s->find("DIR")) != std::string::npos;) s->replace(at, 3, dir.str());
  auto r = runFark(headless() + args);
  // Status 1 sets this apart from the refusals: the run itself was accepted and only its output
  // failed.
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find(named), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("not written"), std::string::npos) << r.output;
}

// The late screenshot is due at 2 seconds in a run that ends at 0.5, so it never gets taken.
// /dev/full opens normally and fails each write for lack of space, so the error appears only when
// data is written or flushed, not at opening.
INSTANTIATE_TEST_SUITE_P(
    Files, UnwrittenOutput,
    ::testing::Values(Unwritten{"screenshot_after_the_end", "--quit-after 0.5 --screenshot 2 DIR/late.png", "DIR/late.png"},
                      Unwritten{"screenshot_to_a_full_disk", "--quit-after 0.3 --screenshot 0.1 /dev/full", "/dev/full"},
                      Unwritten{"trace_to_a_full_disk", "--quit-after 0.3 --trace /dev/full", "/dev/full"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace fark
