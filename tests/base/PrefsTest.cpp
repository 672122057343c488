/*
 * Pins down how a preferences store loads its file, holds integers and texts in memory, and saves
 * them again. Most tests prepare a folder, open a store on it, change some values, and then open a
 * second store or read the file to see what really reached the disk. Damaged content is moved or
 * copied aside under a .bad name and play goes on with saving, while a file that cannot be read
 * stays untouched and saving is switched off. Recorded trace events show that a problem is
 * reported once and not over and over. The crash test at the end kills a saving process again and
 * again to prove that flushed values survive.
 */
#include "platform/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <random>

#include "platform/Log.h"
#include "tests/base/TempDir.h"

namespace fark {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::TraceRecorder;
using testing::writeFile;

class PrefsTest : public ::testing::Test {
 protected:
  // Many tests cause errors on purpose, so the log is silenced. The switch lies outside the
  // fixture and would stay on for later tests if TearDown did not reset it.
  void SetUp() override { log::setQuiet(true); }
  void TearDown() override { log::setQuiet(false); }
  std::string prefsFile() const { return dir.file("prefs.json"); }
  TempDir dir;
};

TEST_F(PrefsTest, AbsentKeysReadAsZeroAndEmpty) {
  Prefs p(dir.path());
  EXPECT_EQ(p.getInt("activeLevel"), 0);
  EXPECT_EQ(p.getString("12passed"), "");
  // has() tells an absent key from a stored 0. It must still say no after the reads above: reading
  // does not add the key, nor does it make the store dirty.
  EXPECT_FALSE(p.has("activeLevel"));
  EXPECT_FALSE(p.dirty());
  EXPECT_TRUE(p.loadProblem().empty());
  EXPECT_FALSE(fs::exists(prefsFile())) << "reading alone must not create the file";
}

TEST_F(PrefsTest, FlushedValuesComeBackInTheNextRun) {
  {
    // The inner scope ends the first store before the second opens the same folder, which is also
    // what triggers the save of the last write.
    Prefs p(dir.path());
    p.setInt("activeLevel", 12);
    p.setInt("min", INT_MIN);
    p.setInt("max", INT_MAX);
    p.setInt("100", 3);
    p.setString("12passed", "1");
    // Quotes, a backslash and letters outside ASCII check that escaping and UTF-8 survive the trip
    // through JSON.
    p.setString("name", "Üstkamera \"quoted\" \\ ş");
    EXPECT_TRUE(p.dirty());
    ASSERT_TRUE(p.flush());
    EXPECT_FALSE(p.dirty());
    p.setInt("activeLevel", 13);  // a write after the last flush is saved when the store goes
  }
  Prefs q(dir.path());
  EXPECT_TRUE(q.loadProblem().empty()) << q.loadProblem();
  EXPECT_EQ(q.getInt("activeLevel"), 13);
  EXPECT_EQ(q.getInt("min"), INT_MIN);
  EXPECT_EQ(q.getInt("max"), INT_MAX);
  EXPECT_EQ(q.getInt("100"), 3);
  EXPECT_EQ(q.getString("12passed"), "1");
  EXPECT_EQ(q.getString("name"), "Üstkamera \"quoted\" \\ ş");
  // The temporary file used for saving must not be left behind.
  EXPECT_FALSE(fs::exists(prefsFile() + ".tmp"));
}

TEST_F(PrefsTest, AKeyKeepsItsKindInMemoryAndOnDisk) {
  TraceRecorder trace;
  {
    Prefs p(dir.path());
    p.setString("12passed", "1");
    p.setInt("12", 2);
    // The first write fixed the kind of each key. A write of the other kind is dropped and leaves
    // the old value in place.
    p.setInt("12passed", 5);     // refused
    p.setString("12", "three");  // refused
    EXPECT_EQ(p.getString("12passed"), "1");
    EXPECT_EQ(p.getInt("12passed"), 0) << "a text key read as an integer reads as absent";
    EXPECT_EQ(p.getInt("12"), 2);
    EXPECT_EQ(p.getString("12"), "");
    ASSERT_TRUE(p.flush());
  }
  EXPECT_EQ(trace.of("error").size(), 2u) << "each refused write is reported";
  Prefs q(dir.path());
  // "1" stored as a text must not come back as the integer 1, nor 2 as the text "2".
  ASSERT_TRUE(std::holds_alternative<std::string>(q.values().at("12passed")));
  ASSERT_TRUE(std::holds_alternative<int>(q.values().at("12")));
  EXPECT_EQ(q.getString("12passed"), "1");
  EXPECT_EQ(q.getInt("12"), 2);
}

TEST_F(PrefsTest, EveryWriteIsTracedAndOnlyChangesDirtyTheStore) {
  TraceRecorder trace;
  Prefs p(dir.path());
  p.setInt("sureekle", 1);
  ASSERT_TRUE(p.flush());
  // The same value again: traced like any other write, but with nothing new to save.
  p.setInt("sureekle", 1);
  EXPECT_FALSE(p.dirty()) << "rewriting the same value needs no save";
  p.setString("0passed", "1");
  auto prefs = trace.of("pref");
  // Three writes give three events, although only the first and the last changed anything.
  ASSERT_EQ(prefs.size(), 3u);
  EXPECT_EQ(prefs[0]["key"], "sureekle");
  EXPECT_EQ(prefs[0]["value"], 1);
  EXPECT_EQ(prefs[2]["key"], "0passed");
  EXPECT_EQ(prefs[2]["value"], "1");
}

TEST_F(PrefsTest, FlushReplacesTheFileInsteadOfWritingIntoIt) {
  Prefs p(dir.path());
  p.setInt("activeLevel", 1);
  ASSERT_TRUE(p.flush());
  // A second name for the old file: if the store wrote into prefs.json in place, this would
  // change too (and a full disk would leave it empty).
  ASSERT_EQ(::link(prefsFile().c_str(), dir.file("old").c_str()), 0);
  std::string before = readFile(dir.file("old"));
  p.setInt("activeLevel", 2);
  ASSERT_TRUE(p.flush());
  EXPECT_EQ(readFile(dir.file("old")), before);
  // Parsed instead of compared as text, so this test does not depend on how the file is laid out.
  EXPECT_EQ(Prefs::parse(readFile(prefsFile())).at("activeLevel"), Prefs::Value(2));
}

TEST_F(PrefsTest, AFailedSaveKeepsTheOldFileAndTheValuesAndTriesAgain) {
  TraceRecorder trace;
  Prefs p(dir.path());
  p.setInt("activeLevel", 4);
  ASSERT_TRUE(p.flush());
  std::string good = readFile(prefsFile());

  fs::create_directory(prefsFile() + ".tmp");  // the temporary file cannot be made, even by root
  p.setInt("activeLevel", 5);
  EXPECT_FALSE(p.flush());
  // The second failure has the same cause and must add no further error event.
  EXPECT_FALSE(p.flush());
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(p.getInt("activeLevel"), 5);
  EXPECT_EQ(readFile(prefsFile()), good);
  EXPECT_EQ(trace.of("error").size(), 1u) << "a failing disk is reported once, not every frame";

  fs::remove(prefsFile() + ".tmp");
  // A direct flush is not held back by earlier failures; it tries at once, unlike flushIfDue
  // below.
  EXPECT_TRUE(p.flush());
  EXPECT_EQ(Prefs(dir.path()).getInt("activeLevel"), 5);
}

// A full disk is not asked sixty times a second: the end-of-frame save waits 1 s, then 2, 4 ...
// up to a minute; once the cause is gone the next due save goes through.
TEST_F(PrefsTest, AFailingSaveIsRetriedAfterAGrowingPauseAndToldOnce) {
  Prefs p(dir.path());
  fs::create_directory(prefsFile() + ".tmp");
  p.setInt("activeLevel", 5);
  // The time is passed in, so the growing pauses are tested without any real waiting. A failure at
  // 10.0 makes the next attempt due at 11.0.
  EXPECT_FALSE(p.flushIfDue(10.0));
  EXPECT_TRUE(p.takeNewSaveFailure());
  EXPECT_FALSE(p.takeNewSaveFailure()) << "told once";
  EXPECT_NE(p.saveProblem().find("cannot create"), std::string::npos) << p.saveProblem();
  // The obstacle is removed for a moment on purpose. Had the store tried at 10.5, the save would
  // have worked and the file would exist; its absence proves that nothing was tried.
  fs::remove(prefsFile() + ".tmp");
  // Each step: the time of an end-of-frame save, and whether the disk is asked then.
  EXPECT_FALSE(p.flushIfDue(10.5)) << "within the first second nothing is tried";
  EXPECT_FALSE(fs::exists(prefsFile()));
  // Put back so that the attempt at 11.0 fails as well.
  fs::create_directory(prefsFile() + ".tmp");
  EXPECT_FALSE(p.flushIfDue(11.0));  // tried, refused: the pause grows to 2 s
  fs::remove(prefsFile() + ".tmp");
  // The failure at 11.0 plus 2 s makes 13.0 the next due time, so 12.9 is still too early and 13.0
  // goes through.
  EXPECT_FALSE(p.flushIfDue(12.9));
  EXPECT_FALSE(fs::exists(prefsFile()));
  EXPECT_TRUE(p.flushIfDue(13.0));
  EXPECT_TRUE(p.saveProblem().empty());
  // Neither the second refusal nor the recovery leaves a new notice to fetch.
  EXPECT_FALSE(p.takeNewSaveFailure());
  EXPECT_EQ(Prefs(dir.path()).getInt("activeLevel"), 5);
}

TEST_F(PrefsTest, WhatIsSavedIsCompactAndNeverOverTheLimitItIsReadUnder) {
  Prefs p(dir.path());
  p.setInt("a", 1);
  p.setString("b", "x");
  ASSERT_TRUE(p.flush());
  EXPECT_EQ(readFile(prefsFile()), "{\"a\":1,\"b\":\"x\"}\n");
  // This text alone is as long as the whole file may be, so the key, the quotes and the braces
  // take it over the limit.
  p.setString("big", std::string(Prefs::kMaxFileBytes, 'x'));
  EXPECT_FALSE(p.flush());
  // The number is 4 * 1024 * 1024 written out; changing kMaxFileBytes means changing this text
  // too.
  EXPECT_NE(p.saveProblem().find("over the 4194304 the game reads back"), std::string::npos) << p.saveProblem();
  EXPECT_EQ(readFile(prefsFile()), "{\"a\":1,\"b\":\"x\"}\n") << "the good file stays";
}

TEST_F(PrefsTest, ASaveGuardThatSaysNoKeepsTheFileAsItWas) {
  Prefs p(dir.path());
  std::string verdict = "the data folder was replaced";
  // The guard returns the reason not to save, and an empty text means go ahead. It is asked again
  // at each flush: once the verdict is cleared, the value set earlier can still be written.
  p.setSaveGuard([&] { return verdict; });
  p.setInt("activeLevel", 3);
  EXPECT_FALSE(p.flush());
  EXPECT_FALSE(fs::exists(prefsFile()));
  EXPECT_EQ(p.saveProblem(), verdict);
  verdict.clear();
  EXPECT_TRUE(p.flush());
}

TEST(PrefsSaturatingAdd, HoldsAtTheThirtyTwoBitLimits) {
  struct Case {
    // INT_MAX - 1 plus 5 would be 2147483651, which an int cannot hold, so the result stops at
    // 2147483647. Overflow of a signed int is undefined in C++, so a plain addition could not be
    // relied on to do this. Sums within range, such as -5 + 3, stay as they are.
    int a, b, sum;
  } cases[] = {{1, 1, 2}, {INT_MAX, 1, INT_MAX}, {INT_MAX - 1, 5, INT_MAX}, {INT_MIN, -1, INT_MIN}, {-5, 3, -2}};
  for (auto c : cases) EXPECT_EQ(Prefs::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST_F(PrefsTest, InMemoryStoreNeverTouchesTheDisk) {
  // An empty folder name means a store without a file. flush still reports success and clears the
  // dirty mark, so callers need no special case.
  Prefs p("");
  p.setInt("a", 1);
  EXPECT_TRUE(p.flush());
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(p.getInt("a"), 1);
  EXPECT_TRUE(p.path().empty());
}

// --- damaged files ---------------------------------------------------------------------------

struct Damage {
  const char* what;
  // A std::string with its own length, because some of the contents include zero bytes.
  std::string bytes;
};

// Each Damage value becomes a test of its own, with its own folder from PrefsTest.
class DamagedPrefsTest : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPrefsTest, StartsFromDefaultsAndKeepsTheBadBytesAside) {
  const std::string bytes = GetParam().bytes;
  writeFile(prefsFile(), bytes);
  // Has to exist before the store, because the file is loaded, and its damage reported, in the
  // constructor.
  TraceRecorder trace;
  {
    Prefs p(dir.path());
    EXPECT_FALSE(p.loadProblem().empty());
    EXPECT_TRUE(p.values().empty());
    EXPECT_EQ(p.getInt("activeLevel"), 0);
    ASSERT_EQ(trace.of("error").size(), 1u) << "reported exactly once";
    std::string message = trace.of("error")[0]["message"];
    EXPECT_NE(message.find(prefsFile()), std::string::npos) << message;
    EXPECT_EQ(readFile(prefsFile() + ".bad"), bytes);
    // The damaged file was moved and not copied, so the name is free for the next save.
    EXPECT_FALSE(fs::exists(prefsFile()));

    // Saving stays on after damage: the bad bytes are kept elsewhere, so nothing is lost by
    // writing a new file.
    p.setInt("activeLevel", 1);
    ASSERT_TRUE(p.flush());
  }
  Prefs q(dir.path());
  EXPECT_TRUE(q.loadProblem().empty());
  EXPECT_EQ(q.getInt("activeLevel"), 1);
  EXPECT_EQ(readFile(prefsFile() + ".bad"), bytes) << "saving again must not touch the kept bytes";
}

// The garbage case gives its length of 15 because a zero byte inside would end a plain C string
// early. An array and a bare number are valid JSON but hold no keys. 1e400 is too large for a
// double and costs the whole file, whereas 4294967296 in the key tests further down costs only its
// own key.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPrefsTest,
    ::testing::Values(Damage{"empty", ""}, Damage{"torn", "{\n  \"activeLevel\": 12,\n  \"12pas"},
                      Damage{"garbage", std::string("\x89PNG\0\xff\xfe garbage", 15)},
                      Damage{"zeros", std::string(64, '\0')}, Damage{"array", "[1, 2, 3]"},
                      Damage{"number", "42"}, Damage{"overflowing", "{\"activeLevel\": 1e400}"},
                      Damage{"trailing", "{\"activeLevel\": 1} {"}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in these names, so a space in a label is
      // replaced.
      std::string n = info.param.what;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

TEST_F(PrefsTest, ASecondDamagedFileDoesNotOverwriteTheFirstOneKept) {
  writeFile(prefsFile(), "first {");
  { Prefs p(dir.path()); }
  writeFile(prefsFile(), "second {");
  { Prefs p(dir.path()); }
  // The first copy takes the plain .bad name and the next one gets a number, so the earliest
  // evidence is not lost.
  EXPECT_EQ(readFile(prefsFile() + ".bad"), "first {");
  EXPECT_EQ(readFile(prefsFile() + ".bad.1"), "second {");
}

TEST_F(PrefsTest, ExtremeIntegersAreAcceptedAtTheirLimits) {
  // The last values an int can hold on either side. One step below the lower one, -2147483649, is
  // treated as damage in the key tests.
  auto v = Prefs::parse("{\"a\": 2147483647, \"b\": -2147483648, \"c\": \"x\"}");
  EXPECT_EQ(v.at("a"), Prefs::Value(INT_MAX));
  EXPECT_EQ(v.at("b"), Prefs::Value(INT_MIN));
  EXPECT_EQ(v.at("c"), Prefs::Value(std::string("x")));
  // Writing the values out and reading them again has to give the same keys, values and kinds.
  EXPECT_EQ(Prefs::parse(Prefs::serialize(v)), v);
}

// --- damage to one key --------------------------------------------------------------------

// One value of the wrong kind for how the game uses its key. Only that key is lost: the others
// stay, the whole file is kept aside once, and the next write of the key is saved.
struct KeyDamage {
  const char* what;
  std::string bytes;  // always holds "12": 3 besides the damaged key
  std::string key;
  bool isText;        // how the game uses the key
  bool readFirst;     // the game reads it before writing it (else it only writes)
};

// Runs once for each entry of the Values list, each time in a fresh folder.
class KeyDamageTest : public PrefsTest, public ::testing::WithParamInterface<KeyDamage> {};

TEST_P(KeyDamageTest, DropsOnlyThatKeyAndLetsItsNextWriteThrough) {
  const KeyDamage& c = GetParam();
  writeFile(prefsFile(), c.bytes);
  TraceRecorder trace;
  {
    Prefs p(dir.path());
    // The damage has to come to light on either path, whether the key is read first or written
    // straight away. A read gives the same zero or empty text as an absent key.
    if (c.readFirst) {
      if (c.isText)
        EXPECT_EQ(p.getString(c.key), "");
      else
        EXPECT_EQ(p.getInt(c.key), 0);
    }
    EXPECT_EQ(p.getInt("12"), 3) << "the rest of the progress stays";
    // A key set during the run refuses a write of the other kind, but a wrong kind that came from
    // the file has to give way. Otherwise the player could never store this key again.
    if (c.isText)
      p.setString(c.key, "1");
    else
      p.setInt(c.key, 7);
    ASSERT_TRUE(p.flush());
  }
  auto errors = trace.of("error");
  // Reading and then writing the key touches the damage twice, yet only one error may come of it.
  ASSERT_EQ(errors.size(), 1u) << "one line for the damaged key";
  std::string message = errors[0]["message"];
  EXPECT_NE(message.find("\"" + c.key + "\""), std::string::npos) << message;
  EXPECT_NE(message.find("prefs.json.bad"), std::string::npos) << message;
  EXPECT_EQ(readFile(prefsFile() + ".bad"), c.bytes) << "the whole file is kept as it was";

  Prefs q(dir.path());
  EXPECT_EQ(q.loadProblem(), "");
  EXPECT_EQ(q.getInt("12"), 3);
  if (c.isText)
    EXPECT_EQ(q.getString(c.key), "1") << "the write after the damage is saved";
  else
    EXPECT_EQ(q.getInt(c.key), 7) << "the write after the damage is saved";
  // A second copy would mean that the load just above had found damage again.
  EXPECT_FALSE(fs::exists(prefsFile() + ".bad.1")) << "the saved file is sound again";
}

// Each entry pairs a file with the kind the game expects of its key. 4294967296 is 2 to the power
// of 32 and would become 0 if it were cut down to 32 bits, so it has to be dropped and not
// converted. The entries ending in "unread" skip the read, so the write has to deal with the
// damage by itself.
INSTANTIATE_TEST_SUITE_P(
    Values, KeyDamageTest,
    ::testing::Values(
        KeyDamage{"text_level", R"({"activeLevel": "abc", "12": 3})", "activeLevel", false, true},
        KeyDamage{"text_stars", R"({"2": "x", "12": 3})", "2", false, true},
        KeyDamage{"integer_passed", R"({"5passed": 1, "12": 3})", "5passed", true, true},
        KeyDamage{"text_counter", R"({"tamamlanlanlevel": "x", "12": 3})", "tamamlanlanlevel", false, true},
        KeyDamage{"text_written_unread", R"({"lastLevel": "nine", "12": 3})", "lastLevel", false, false},
        KeyDamage{"integer_written_unread", R"({"7passed": 1, "12": 3})", "7passed", true, false},
        KeyDamage{"float", R"({"activeLevel": 1.5, "12": 3})", "activeLevel", false, true},
        KeyDamage{"too_big", R"({"activeLevel": 4294967296, "12": 3})", "activeLevel", false, true},
        KeyDamage{"too_small", R"({"activeLevel": -2147483649, "12": 3})", "activeLevel", false, true},
        KeyDamage{"null", R"({"activeLevel": null, "12": 3})", "activeLevel", false, true},
        KeyDamage{"bool", R"({"vibration": true, "12": 3})", "vibration", false, true},
        KeyDamage{"nested", R"({"activeLevel": {"x": 1}, "12": 3})", "activeLevel", false, true},
        KeyDamage{"array", R"({"3passed": ["1"], "12": 3})", "3passed", true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// --- files that cannot be read -----------------------------------------------------------

// Not damage: the file may be whole and merely out of reach. It must never be replaced, the
// run goes on without saving, and the reason is the system's own.
struct Unreadable {
  const char* what;
  // A function and not a text, since pipes, links and folders are made by system calls.
  std::function<void(const std::string& prefs)> make;
  std::string reason;  // part of the message
};

class UnreadablePrefsTest : public PrefsTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadablePrefsTest, PlaysWithoutSavingAndNeverReplacesTheFile) {
  GetParam().make(prefsFile());
  struct stat before {};
  // lstat looks at the link itself. stat would follow it to the device, and on a loop of links it
  // would fail.
  ASSERT_EQ(::lstat(prefsFile().c_str(), &before), 0);
  TraceRecorder trace;
  {
    Prefs p(dir.path());  // returns at once: a pipe or a device is never waited on
    EXPECT_NE(p.notSavingReason().find(GetParam().reason), std::string::npos) << p.notSavingReason();
    ASSERT_EQ(trace.of("error").size(), 1u);
    std::string message = trace.of("error")[0]["message"];
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    EXPECT_NE(message.find("without saving"), std::string::npos) << message;
    p.setInt("activeLevel", 5);
    EXPECT_EQ(p.getInt("activeLevel"), 5) << "the run still plays";
    // With saving switched off flush still reports success, so the game does not treat every frame
    // as a failed save.
    EXPECT_TRUE(p.flush());
  }
  struct stat after {};
  ASSERT_EQ(::lstat(prefsFile().c_str(), &after), 0);
  // A new inode number would show that another file had taken over the name; the modification time
  // is there to show writing into the old one.
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
  EXPECT_EQ(after.st_mtime, before.st_mtime);
  // The file is not moved aside either, because nothing shows that its content is bad.
  EXPECT_FALSE(fs::exists(prefsFile() + ".bad"));
  EXPECT_FALSE(fs::exists(prefsFile() + ".tmp"));
}

// Opening a named pipe for reading normally waits for a writer, and /dev/zero never comes to an
// end, so the store has to recognise both before it reads.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadablePrefsTest,
    ::testing::Values(
        Unreadable{"named_pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "named pipe"},
        Unreadable{"link_to_dev_zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "device"},
        Unreadable{"folder", [](const std::string& p) { fs::create_directory(p); }, "folder"},
        // Root reads past permissions; a loop of links is refused by the system for anyone.
        Unreadable{"link_loop", [](const std::string& p) { fs::create_symlink(p, p); }, "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PrefsTest, AFileThePlayerCannotReadIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  writeFile(prefsFile(), R"({"activeLevel": 40})");
  ::chmod(prefsFile().c_str(), 0);
  Prefs p(dir.path());
  EXPECT_NE(p.notSavingReason().find("Permission denied"), std::string::npos) << p.notSavingReason();
  p.setInt("activeLevel", 1);
  // The result is not looked at; what counts is the content of the file, read below once its
  // permissions are back.
  p.flush();
  ::chmod(prefsFile().c_str(), 0644);
  EXPECT_EQ(readFile(prefsFile()), R"({"activeLevel": 40})");
}

TEST_F(PrefsTest, AFileOverTheSizeLimitIsKeptAsideWithoutBeingRead) {
  {
    // The braces close the stream, so all bytes are on disk before the size is taken.
    std::ofstream out(prefsFile(), std::ios::binary);
    // Valid JSON apart from its length, so size is the only possible reason to turn it down.
    out << "{\"activeLevel\": \"" << std::string(Prefs::kMaxFileBytes, 'x') << "\"}";
  }
  const auto size = fs::file_size(prefsFile());
  Prefs p(dir.path());
  EXPECT_NE(p.loadProblem().find("limit"), std::string::npos) << p.loadProblem();
  EXPECT_EQ(fs::file_size(prefsFile() + ".bad"), size);
  // Too large counts as damage and not as unreadable, so this run can still save.
  EXPECT_EQ(p.notSavingReason(), "");
}

TEST_F(PrefsTest, OnlyTheNewestTenDamagedCopiesAreKept) {
  // Twelve earlier copies, the last with a number the old naming never reached.
  writeFile(prefsFile() + ".bad", "copy 0");
  // With .bad and .bad.999 this makes twelve copies, and the load below adds a thirteenth. Ten are
  // kept, so the three oldest go: .bad, .bad.1 and .bad.2.
  for (int n = 1; n <= 10; ++n) writeFile(prefsFile() + ".bad." + std::to_string(n), "copy " + std::to_string(n));
  writeFile(prefsFile() + ".bad.999", "copy 999");
  writeFile(prefsFile(), "newest {");
  { Prefs p(dir.path()); }
  // The new number is one above the highest in use, 999, and not the first gap at 11. That way a
  // higher number is always a newer copy.
  EXPECT_EQ(readFile(prefsFile() + ".bad.1000"), "newest {") << "never written over an older copy";
  std::vector<std::string> kept;
  // Uses the store's own rule for what counts as a copy, so other files in the folder do not
  // disturb the number.
  for (auto& e : fs::directory_iterator(dir.path()))
    if (Prefs::isDamagedCopyName(e.path().filename().string(), "prefs.json")) kept.push_back(e.path().filename().string());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept.size(), static_cast<std::size_t>(Prefs::kDamagedCopiesKept));
  EXPECT_FALSE(fs::exists(prefsFile() + ".bad")) << "the oldest goes first";
  EXPECT_FALSE(fs::exists(prefsFile() + ".bad.1"));
  EXPECT_FALSE(fs::exists(prefsFile() + ".bad.2"));
  EXPECT_TRUE(fs::exists(prefsFile() + ".bad.3"));
  EXPECT_TRUE(fs::exists(prefsFile() + ".bad.999"));
}

// --- a crash in the middle of saving ---------------------------------------------------------

// The child saves a growing set of values as fast as it can and reports each completed flush
// through a pipe; the parent kills it at a random moment. Whatever moment it dies, the next run
// must find a whole file holding every value whose flush had completed.
TEST_F(PrefsTest, KilledInTheMiddleOfSavingNeverTearsOrLosesAFlushedValue) {
  // A fixed seed repeats the same delays on every run, though the exact point of the kill still
  // depends on the system.
  std::mt19937 rng(20240501);
  const std::string payload(48 * 1024, 'p');  // big enough that a write takes several syscalls
  // Highest counter known to be saved, carried from round to round; -1 until the first report
  // arrives.
  int lastAcked = -1;
  for (int round = 0; round < 25; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      Prefs p(dir.path());
      // _exit leaves the child at once, without the cleanup of the test program it was copied
      // from. The codes 3, 4 and 5 tell the parent which step went wrong.
      if (!p.loadProblem().empty()) ::_exit(3);
      // Carries on from the counter the last round left behind, so the set of values keeps growing
      // over all rounds.
      for (int i = p.getInt("counter") + 1;; ++i) {
        p.setInt("counter", i);
        p.setString("k" + std::to_string(i), std::to_string(i * 7));
        p.setString("payload", payload + std::to_string(i));
        if (!p.flush()) ::_exit(4);
        // Sent only after flush has returned true, so a number in the pipe proves that its values
        // were saved.
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(5);
      }
    }
    ::close(fds[1]);
    // Let the child get going, then kill it at a moment that varies from round to round.
    int first = 0;
    // Waits for one completed flush, so no round ends before the child has saved something.
    ASSERT_EQ(::read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    ::usleep(std::uniform_int_distribution<int>(0, 20000)(rng));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The child loops until it is killed, so a normal end means that one of its own checks failed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status);
    // Reports still in the pipe outlive the child. The loop ends at end of file, which comes only
    // because the parent closed its own writing end earlier.
    for (int i; ::read(fds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i);) lastAcked = std::max(lastAcked, i);
    lastAcked = std::max(lastAcked, first);
    ::close(fds[0]);

    ASSERT_FALSE(fs::exists(prefsFile() + ".bad")) << "round " << round << ": the file was torn";
    Prefs q(dir.path());
    ASSERT_TRUE(q.loadProblem().empty()) << "round " << round << ": " << q.loadProblem();
    int counter = q.getInt("counter");
    ASSERT_GE(counter, lastAcked) << "round " << round << ": a flushed value was lost";
    // If 7 was the last report and the kill fell between the flush of 8 and its report, the file
    // holds 8. It cannot hold 9, because the child reports 8 before it goes on.
    ASSERT_LE(counter, lastAcked + 1) << "at most the flush in flight may have landed unacknowledged";
    // Every key from all rounds so far must be there with its own value, for example "21" for k3.
    for (int i = 1; i <= counter; ++i) ASSERT_EQ(q.getString("k" + std::to_string(i)), std::to_string(i * 7)) << i;
    // The payload ends in the same number as the counter, which shows that both came from one and
    // the same flush.
    ASSERT_EQ(q.getString("payload"), payload + std::to_string(counter));
    // A flush that landed without a report counts from here on too, so the next round may not lose
    // it.
    lastAcked = counter;
  }
}

}  // namespace
}  // namespace fark
