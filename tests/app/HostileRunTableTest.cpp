// Whole runs of the built program against hostile progress, one row a case: a value nested too
// deep to print, saves the disk refuses, an inbox that is the data folder, a lock whose file or
// folder is deleted, a file written too big to read back, counters at the 32-bit top, sounds
// whose header asks for gigabytes, a log flood, numbers past the float range, level records
// that parse but cannot be won, a relative XDG_DATA_HOME. Each row says what the player must
// keep and what the program must say; no row may crash, hang or lose stored progress.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <fstream>
#include <functional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "tests/support/FileText.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

using test::slurp;

namespace fs = std::filesystem;

void put(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What a row's check sees of its run.
struct RunSeen {
  int status = -1;
  std::string output;  // the shell's stdout and stderr
  fs::path dir, data;
  std::string log() const { return slurp(data / "fark.log"); }
  std::string trace() const { return slurp(dir / "trace.jsonl"); }
  nlohmann::json prefs() const { return nlohmann::json::parse(slurp(data / "prefs.json")); }
};

struct HostileRun {
  const char* name;
  // Makes the fixture in DIR (the data folder is DIR/data).
  std::function<void(const fs::path& dir)> prepare;
  // A bash script; @FARK, @DIR, @DATA and @ASSETS stand for the program, the test's folder,
  // the data folder and the built assets. @WINDOW runs the program in a real (invisible) window,
  // paced at 60 frames a second, with SDL's dummy drivers.
  std::string script;
  std::function<void(const RunSeen&)> check;
};

// ctest lists each row by its name, not as a dump of the struct's bytes.
void PrintTo(const HostileRun& run, std::ostream* out) { *out << run.name; }

// A copy of the built assets made of links, with some entries of its own.
void assetsWith(const fs::path& dir, const std::function<void(const fs::path&)>& change) {
  fs::path a = dir / "assets";
  fs::create_directories(a);
  for (auto& e : fs::directory_iterator(FARK_TEST_ASSETS))
    if (e.path().filename() != "Sounds" && e.path().filename() != "levels.txt")
      fs::create_directory_symlink(e.path(), a / e.path().filename());
  fs::create_directories(a / "Sounds");
  for (auto& e : fs::directory_iterator(fs::path(FARK_TEST_ASSETS) / "Sounds"))
    fs::create_symlink(e.path(), a / "Sounds" / e.path().filename());
  fs::copy_file(fs::path(FARK_TEST_ASSETS) / "levels.txt", a / "levels.txt");
  change(a);
}

// A PCM WAV header claiming `rate` Hz over `bytes` of 8-bit mono samples.
std::string wav(std::uint32_t rate, std::uint32_t bytes) {
  auto le32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  std::string s = "RIFF" + le32(36 + bytes) + "WAVEfmt " + le32(16) + std::string("\1\0\1\0", 4) + le32(rate) +
                  le32(rate) + std::string("\1\0\x08\0", 4) + "data" + le32(bytes);
  return s + std::string(bytes, '\x80');
}

const std::string kStored = R"({"1":3,"1passed":"1","12":2,"12passed":"1","activeLevel":2,"oynanan_Bolum":2})";

// From the menu into level 1 and a win there.
const char* kWinLevelOneFromTheMenu =
    "at 3 tap-object PlayButton\nat 6 tap-object 1\n"
    "at 9 tap-diff upper 1\nat 9.3 tap-diff upper 2\nat 9.6 tap-diff upper 3\nat 9.9 tap-diff upper 4\n"
    "at 10.2 tap-diff upper 5\n";

// The first run opens level 1 and its tutorial guides the finds one at a time.
const char* kFirstRunWin =
    "at 1.5 tap-diff upper 1\nat 2.5 tap-diff lower 2\nat 3.5 tap-diff upper 3\nat 4.5 tap-diff upper 4\n"
    "at 5.5 tap-diff lower 5\n";

std::string deeplyNested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

class HostileRunTable : public ::testing::TestWithParam<HostileRun> {};

TEST_P(HostileRunTable, KeepsTheProgressAndSaysWhatHappened) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "data");
  GetParam().prepare(dir.path());
  std::string script = GetParam().script;
  const std::string fark = std::string(FARK_BIN_DIR) + "/fark";
  const std::string window = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + fark;
  for (auto [from, to] : {std::pair<std::string, std::string>{"@WINDOW", window}, {"@FARK", fark},
                          {"@DATA", (dir.path() / "data").string()}, {"@DIR", dir.str()}, {"@ASSETS", FARK_TEST_ASSETS}})
    for (std::size_t at; (at = script.find(from)) != std::string::npos;) script.replace(at, from.size(), to);
  put(dir.path() / "run.sh", "set -u\n" + script);
  // A hang is a failure too: nothing here takes a minute.
  RunSeen r;
  auto result = test::runProgram("timeout -k 5 90 bash", (dir.path() / "run.sh").string());
  r.status = result.status;
  r.output = result.output;
  r.dir = dir.path();
  r.data = dir.path() / "data";
  ASSERT_NE(r.status, 124) << "the run hung: " << r.output;
  GetParam().check(r);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileRunTable,
    ::testing::Values(
        // Printing the dropped value whole recursed once per level and crashed every start.
        HostileRun{"a_value_nested_fifty_thousand_deep",
                   [](const fs::path& d) { put(d / "data/prefs.json", R"({"12": 3, "deep": )" + deeplyNested(50000) + "}"); },
                   "@FARK --headless --data-dir @DATA --quit-after 1",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 0) << r.output;
                     auto saved = r.prefs();
                     EXPECT_EQ(saved["12"], 3) << "the rest of the progress stays";
                     EXPECT_FALSE(saved.contains("deep"));
                     EXPECT_GT(slurp(r.data / "prefs.json.bad").size(), 100000u) << "the file as it was is kept";
                     EXPECT_NE(r.log().find("\"deep\" holds an array of 1 value"), std::string::npos) << r.log();
                   }},
        // Every save refused: told on screen once, the log says it once, the run plays on.
        HostileRun{"a_folder_where_the_temporary_file_goes",
                   [](const fs::path& d) { put(d / "data/prefs.json.tmp/keep", "x"); },
                   "@FARK --headless --data-dir @DATA --quit-after 30 --trace @DIR/trace.jsonl",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 0) << r.output;
                     EXPECT_EQ(count(r.trace(), "Your progress could not be saved. The game keeps trying. (cannot create"), 1)
                         << "told on screen, once";
                     EXPECT_EQ(count(r.log(), "cannot save preferences"), 1) << r.log();
                   }},
        HostileRun{"an_inbox_that_is_the_data_folder",
                   [](const fs::path& d) {
                     put(d / "data/prefs.json", kStored);
                     put(d / "data/settings.json", nlohmann::json{{"inbox", (d / "data").string()}}.dump());
                   },
                   "@FARK --headless --data-dir @DATA --quit-after 1",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 2) << r.output;
                     EXPECT_NE(r.output.find("settings.json: \"inbox\" is " + r.data.string() + ", the data folder itself"),
                               std::string::npos)
                         << r.output;
                     EXPECT_EQ(slurp(r.data / "prefs.json"), kStored);
                     EXPECT_FALSE(fs::exists(r.data / "prefs.json.bad"));
                     EXPECT_FALSE(fs::exists(r.data / "settings.json.bad"));
                   }},
        // The lock file only names the holder: deleting it must not let a second copy in.
        HostileRun{"the_lock_file_deleted_under_a_running_copy", [](const fs::path& d) { put(d / "data/prefs.json", kStored); },
                   "@WINDOW --data-dir @DATA --quit-after 6 --trace @DIR/trace.jsonl >@DIR/first.out 2>&1 &\n"
                   "first=$!\n"
                   "for i in $(seq 400); do grep -q '\"ev\":\"scene\"' @DIR/trace.jsonl 2>/dev/null && break; sleep 0.05; done\n"
                   "rm -f @DATA/fark.lock\n"
                   "@FARK --headless --data-dir @DATA --quit-after 0.5; echo \"second=$?\"\n"
                   "wait $first; echo \"first=$?\"\n",
                   [](const RunSeen& r) {
                     EXPECT_NE(r.output.find("already running on the data folder"), std::string::npos) << r.output;
                     EXPECT_NE(r.output.find("second=3"), std::string::npos) << r.output;
                     EXPECT_NE(r.output.find("first=0"), std::string::npos) << r.output << slurp(r.dir / "first.out");
                   }},
        // The whole folder replaced: the first copy's win must not land on whoever holds it now.
        HostileRun{"the_data_folder_replaced_under_a_running_copy",
                   [](const fs::path& d) { put(d / "first-run.txt", kFirstRunWin); },
                   "@WINDOW --data-dir @DATA --quit-after 7 --script @DIR/first-run.txt --trace @DIR/trace.jsonl >@DIR/first.out 2>&1 &\n"
                   "first=$!\n"
                   "for i in $(seq 400); do grep -q '\"ev\":\"pref\"' @DIR/trace.jsonl 2>/dev/null && break; sleep 0.05; done\n"
                   "mv @DATA @DIR/old && mkdir @DATA && echo '{\"50\":2,\"activeLevel\":51}' >@DATA/prefs.json\n"
                   "wait $first; echo \"first=$?\"\n",
                   [](const RunSeen& r) {
                     EXPECT_EQ(slurp(r.data / "prefs.json"), "{\"50\":2,\"activeLevel\":51}\n") << "the other progress stays";
                     EXPECT_NE(r.trace().find("\"key\":\"1\",\"value\":3"), std::string::npos) << "the first copy did win";
                     EXPECT_NE(r.trace().find("was replaced by another while the game ran"), std::string::npos)
                         << slurp(r.dir / "first.out");
                     EXPECT_EQ(count(r.trace(), "Your progress could not be saved"), 1) << "told on screen, once";
                   }},
        // A compact file near the limit must still read back after the game writes it.
        HostileRun{"a_compact_file_of_three_and_a_half_megabytes",
                   [](const fs::path& d) {
                     std::string s = "{\"activeLevel\":\"x\"";
                     for (int i = 0; s.size() < 3'400'000; ++i) s += ",\"k" + std::to_string(1000000 + i) + "\":1";
                     put(d / "data/prefs.json", s + "}");
                   },
                   "@FARK --headless --data-dir @DATA --quit-after 0.5 && @FARK --headless --data-dir @DATA --quit-after 0.5",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 0) << r.output;
                     EXPECT_LE(fs::file_size(r.data / "prefs.json"), 4u << 20);
                     EXPECT_FALSE(fs::exists(r.data / "prefs.json.bad.1")) << "the second start found the file damaged";
                     EXPECT_EQ(r.prefs()["k1000000"], 1);
                     EXPECT_EQ(r.prefs()["activeLevel"], 1);
                   }},
        HostileRun{"counters_at_the_32_bit_top",
                   [](const fs::path& d) {
                     put(d / "data/prefs.json", R"({"activeLevel":1,"oynanan_Bolum":2147483647,"tamamlanlanlevel":2147483647})");
                     put(d / "win.txt", kWinLevelOneFromTheMenu);
                   },
                   "@FARK --headless --data-dir @DATA --quit-after 14 --script @DIR/win.txt",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 0) << r.output;
                     EXPECT_EQ(r.prefs()["1"], 3) << "the level was won";
                     EXPECT_EQ(r.prefs()["oynanan_Bolum"], INT_MAX);
                     EXPECT_EQ(r.prefs()["tamamlanlanlevel"], INT_MAX);
                   }},
        // Loaded as they declare, these would take gigabytes.
        HostileRun{"sounds_that_declare_one_hertz",
                   [](const fs::path& d) {
                     assetsWith(d, [](const fs::path& a) {
                       std::vector<fs::path> sounds;
                       for (auto& e : fs::directory_iterator(a / "Sounds")) sounds.push_back(e.path());
                       for (auto& p : sounds) {
                         fs::remove(p);
                         put(p, wav(1, 3000));
                       }
                     });
                     put(d / "tap.txt", "at 4 tap-diff upper 1\nat 5 tap-diff lower 2\n");
                   },
                   "@WINDOW --data-dir @DATA --assets @DIR/assets --quit-after 7 --script @DIR/tap.txt",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 0) << r.output;
                     EXPECT_NE(r.log().find("click1.wav cannot be played: skipped: it declares 1 Hz"), std::string::npos) << r.log();
                     rusage use{};
                     ::getrusage(RUSAGE_CHILDREN, &use);
                     EXPECT_LT(use.ru_maxrss, 400 * 1024) << "kilobytes at the peak";
                   }},
        // 270,000 dropped keys wrote 68 MB of log in one start.
        HostileRun{"a_quarter_million_keys_of_the_wrong_kind",
                   [](const fs::path& d) {
                     std::string s = "{\"12\":3";
                     for (int i = 0; i < 270000; ++i) s += ",\"k" + std::to_string(i) + "\":null";
                     put(d / "data/prefs.json", s + "}");
                     put(d / "data/fark.log", std::string(3u << 20, 'x') + "\n");
                   },
                   "@FARK --headless --data-dir @DATA --quit-after 0.5",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 0);
                     EXPECT_LT(fs::file_size(r.data / "fark.log"), 64u << 10);
                     EXPECT_LT(r.output.size(), 64u << 10);
                     EXPECT_NE(r.log().find("269980 more keys hold neither an integer nor a text"), std::string::npos);
                     EXPECT_EQ(fs::file_size(r.data / "fark.log.1"), (3u << 20) + 1) << "the old log is kept, once";
                     EXPECT_EQ(r.prefs()["12"], 3);
                   }},
        HostileRun{"a_pinch_past_the_float_range",
                   [](const fs::path& d) { put(d / "pinch.txt", "at 1 pinch 540 600 1 3e38 0.5\n"); },
                   "@FARK --headless --data-dir @DATA --quit-after 2 --script @DIR/pinch.txt",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 2) << r.output;
                     EXPECT_NE(r.output.find("pinch.txt:1: pinch: TO 3e38 is out of range"), std::string::npos) << r.output;
                   }},
        HostileRun{"a_step_too_small_for_the_clock", [](const fs::path&) {},
                   "@FARK --headless --data-dir @DATA --quit-after 1 --step 1e-300",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 2) << r.output;
                     EXPECT_NE(r.output.find("--step: expected at least 0.001"), std::string::npos) << r.output;
                   }},
        HostileRun{"a_level_record_with_its_five_areas_at_one_point",
                   [](const fs::path& d) {
                     assetsWith(d, [](const fs::path& a) {
                       std::string all = slurp(a / "levels.txt");
                       std::string one;
                       for (int k = 0; k < 5; ++k) one += (k ? " " : "") + std::string("10 20 80 60 1 1 1");
                       put(a / "levels.txt", one + all.substr(all.find('\n')));
                     });
                   },
                   "@FARK --headless --data-dir @DATA --assets @DIR/assets --quit-after 4 --trace @DIR/trace.jsonl",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 0) << r.output;
                     EXPECT_NE(r.log().find("levels.txt:1: level 1 cannot be played: area 2 lies on top of area 1"),
                               std::string::npos)
                         << r.log();
                     EXPECT_EQ(count(r.trace(), "Level 1 cannot be played"), 1) << "told on screen, once";
                   }},
        HostileRun{"a_relative_xdg_data_home",
                   [](const fs::path& d) { fs::create_directories(d / "elsewhere"); },
                   "cd @DIR/elsewhere && HOME=@DIR/home XDG_DATA_HOME=saves @FARK --headless --quit-after 0.5",
                   [](const RunSeen& r) {
                     EXPECT_EQ(r.status, 0) << r.output;
                     EXPECT_NE(r.output.find("XDG_DATA_HOME is \"saves\", not an absolute path: ignored"), std::string::npos);
                     EXPECT_TRUE(fs::exists(r.dir / "home/.local/share/Fark/Fark/prefs.json"));
                     EXPECT_FALSE(fs::exists(r.dir / "elsewhere/saves"));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fark
