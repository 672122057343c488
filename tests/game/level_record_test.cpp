// Reading the numbers of a level record: the same text gives the same value on every machine,
// whichever decimal mark it was written with.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "game/level/LevelRecord.h"
#include "platform/Log.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

using game::LevelRecord;

// A comma or a point is the decimal mark, and a minus may stand before or after the digits, on
// either side of the dollar sign, or be written as parentheses. So "(4,5)" reads as 4.5 and then
// turns to -4.5, and "2,5E-1" is 2.5 times 0.1, which is 0.25.
TEST(LevelRecordNumber, AcceptsTheLenientForms) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"12", 12},        {"12.5", 12.5f},   {"12,5", 12.5f},  {"-3,25", -3.25f}, {"+7", 7},
      {"7-", -7},        {"(4,5)", -4.5f},  {" 9 ", 9},       {"\t9", 9},        {"1e2", 100},
      {"2,5E-1", 0.25f}, {"$3", 3},         {"3$", 3},        {".5", 0.5f},      {"5.", 5},
      {"-0", 0},         {"$-2", -2},       {"-$2", -2},
  };
  for (auto c : cases) {
    auto v = LevelRecord::parseNumber(c.text);
    // Stops the test at the first refused text, because the next line reads the value and an empty
    // result has none.
    ASSERT_TRUE(v.has_value()) << c.text;
    // Compares as floats within a few units in the last place, and a negative zero equals zero, so
    // "-0" passes with either sign.
    EXPECT_FLOAT_EQ(*v, c.value) << c.text;
  }
}

// Each text breaks one form that is accepted alone: a second decimal mark, a second sign, half a
// pair of parentheses, a minus inside parentheses, or an exponent without digits. "1e50" is well
// formed but lies beyond the largest float, about 3.4e38, so it has to be refused instead of
// becoming infinity.
TEST(LevelRecordNumber, RefusesWhatIsNoNumber) {
  for (const char* text : {"", " ", "-", "abc", "1.2.3", "1,2,3", "--1", "-1-", "(1", "1)", "(-1)", "1e", "1e+",
                           "e5", "12a", "$$1", "1e50", "nan", "inf", "1 2"})
    EXPECT_FALSE(LevelRecord::parseNumber(text).has_value()) << '"' << text << '"';
}

// A text with n spaces gives n + 1 entries, so even the empty text gives one. Keeping the empty
// entry leaves the later numbers at their own positions, and since parseNumber refuses an empty
// text the gap can be reported.
TEST(LevelRecordSplit, EverySpaceSeparatesSoDoubledSpacesLeaveAnEmptyNumber) {
  EXPECT_EQ(LevelRecord::split("1 2"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(LevelRecord::split("1  2"), (std::vector<std::string>{"1", "", "2"}));
  EXPECT_EQ(LevelRecord::split("1 "), (std::vector<std::string>{"1", ""}));
  EXPECT_EQ(LevelRecord::split(""), (std::vector<std::string>{""}));
}

TEST(LevelRecordFile, LinesLoseTheirLineEndsAndTheByteOrderMark) {
  test::TempDir dir;
  auto path = dir.path() / "levels.txt";
  // Binary mode keeps the "\r\n" exactly as written on every platform. The byte order mark is a
  // literal of its own because a hex escape takes every hex digit after it, and would swallow the
  // 1 of "1 2". The last line has no line end and must still count.
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" << "1 2\r\n3 4\n\n5";
  EXPECT_EQ(LevelRecord::readFile(path.string()), (std::vector<std::string>{"1 2", "3 4", "", "5"}));
  test::TraceLog trace;
  log::setQuiet(true);
  // A missing file comes back as no lines together with a problem text, not as an exception.
  LevelRecord::File none = LevelRecord::read((dir.path() / "none.txt").string());
  EXPECT_TRUE(none.lines.empty());
  EXPECT_EQ(none.problem, "no such file");
  EXPECT_TRUE(trace.of("error").empty()) << "the start-up check and the level speak for a missing file";
}

// The check the game makes as it starts: each fault one message naming the file and, for a bad
// record, its line, in words a person can act on.
struct RecordsCase {
  // Becomes the test's name, so it may hold only letters, digits and underscores and must differ
  // from case to case.
  const char* what;
  // Gets a path that does not exist yet. The no_asset_folder case depends on this and creates
  // nothing.
  std::function<void(const std::filesystem::path& assets)> make;
  std::vector<std::string> messages;  // each must appear, in order, in one message of its own
};

// Five areas of seven numbers make the 35 a record needs. The areas start at 0, 50, 100, 150 and
// 200, and the sound case shows that such neighbours are accepted. No space goes before the first
// area, as split would read it as an empty first number.
std::string goodRecord() {
  std::string r;
  for (int k = 0; k < 5; ++k) r += (k ? " " : "") + std::to_string(50 * k) + " 7 100 100 1 1 1";
  return r;
}

// Lines count from 1, so the default badLine of 0 matches none and every record is good. A count
// of 0 still creates the file, only empty, which differs from having no file.
void writeRecords(const std::filesystem::path& assets, int count, int badLine = 0, const std::string& bad = "") {
  std::filesystem::create_directories(assets);
  std::ofstream out(assets / "levels.txt", std::ios::binary);
  for (int n = 1; n <= count; ++n) out << (n == badLine ? bad : goodRecord()) << "\n";
}

class RecordsCheck : public ::testing::TestWithParam<RecordsCase> {};

TEST_P(RecordsCheck, NamesTheFileTheLineAndTheFault) {
  test::TempDir dir;
  std::filesystem::path assets = dir.path() / "assets";
  GetParam().make(assets);
  auto faults = LevelRecord::check(assets.string(), 100);
  // The loop below indexes the messages by fault number, so the counts must agree before it
  // starts.
  ASSERT_EQ(faults.size(), GetParam().messages.size()) << ::testing::PrintToString(faults);
  for (std::size_t i = 0; i < faults.size(); ++i) {
    for (std::string part : {GetParam().messages[i]}) {
      // Puts the test's own folder in place of each ASSETS in a copy of the message. It goes on
      // until none is left, so it ends only if the folder's path does not contain that word
      // itself.
      for (std::size_t at; (at = part.find("ASSETS")) != std::string::npos;) part.replace(at, 6, assets.string());
      EXPECT_NE(faults[i].find(part), std::string::npos) << faults[i];
    }
    // Names with _M_ come from inside the GNU C++ library and show up in the texts of its
    // exceptions, for example from a range check.
    EXPECT_EQ(faults[i].find("_M_"), std::string::npos) << "a library's own words: " << faults[i];
  }
}

// In the doubled_space case substr(2) drops "0 ", so the line begins "0  7" and its second entry
// is empty. The last case has two faults, and the short file is expected before the bad line.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordsCheck,
    ::testing::Values(
        RecordsCase{"sound", [](auto& a) { writeRecords(a, 100); }, {}},
        RecordsCase{"no_asset_folder", [](auto&) {}, {"the asset folder ASSETS is missing"}},
        RecordsCase{"no_records_file", [](auto& a) { std::filesystem::create_directories(a); },
                    {"ASSETS/levels.txt cannot be read (no such file)"}},
        RecordsCase{"records_file_is_a_folder", [](auto& a) { std::filesystem::create_directories(a / "levels.txt"); },
                    {"ASSETS/levels.txt cannot be read (a folder"}},
        RecordsCase{"empty", [](auto& a) { writeRecords(a, 0); }, {"ASSETS/levels.txt: no records for 100 levels"}},
        RecordsCase{"too_short", [](auto& a) { writeRecords(a, 99); },
                    {"ASSETS/levels.txt: 99 records for 100 levels: level 100 cannot be played"}},
        RecordsCase{"thirty_four_numbers",
                    [](auto& a) { writeRecords(a, 100, 12, goodRecord().substr(0, goodRecord().rfind(' '))); },
                    {"ASSETS/levels.txt:12: level 12 cannot be played: it has 34 numbers, 35 are needed"}},
        RecordsCase{"not_a_number",
                    [](auto& a) {
                      std::string r = goodRecord();
                      // Only the text before the first space is replaced, so the line still has 35
                      // entries and number 1 is its one fault.
                      writeRecords(a, 100, 7, "nan" + r.substr(r.find(' ')));
                    },
                    {"ASSETS/levels.txt:7: level 7 cannot be played: number 1 (\"nan\") is not a number"}},
        RecordsCase{"text",
                    [](auto& a) {
                      std::string r = goodRecord();
                      writeRecords(a, 100, 30, r.substr(0, r.rfind(' ')) + " one");
                    },
                    {"ASSETS/levels.txt:30: level 30 cannot be played: number 35 (\"one\") is not a number"}},
        RecordsCase{"doubled_space",
                    [](auto& a) { writeRecords(a, 100, 2, "0  " + goodRecord().substr(2)); },
                    {"ASSETS/levels.txt:2: level 2 cannot be played: number 2 is missing"}},
        // Numbers that parse, yet place nothing that can be won.
        RecordsCase{"huge_finite_numbers",
                    [](auto& a) {
                      // 1e38 still fits a float, so all 35 numbers parse and only the check of the
                      // areas can refuse the record.
                      std::string r;
                      for (int i = 0; i < 35; ++i) r += (i ? " " : "") + std::string("1e38");
                      writeRecords(a, 100, 9, r);
                    },
                    {"ASSETS/levels.txt:9: level 9 cannot be played: area 1 lies outside the 1200x800 picture"}},
        RecordsCase{"five_areas_at_one_point",
                    [](auto& a) {
                      std::string r;
                      for (int k = 0; k < 5; ++k) r += (k ? " " : "") + std::string("10 20 80 60 1 1 1");
                      writeRecords(a, 100, 4, r);
                    },
                    {"ASSETS/levels.txt:4: level 4 cannot be played: area 2 lies on top of area 1"}},
        RecordsCase{"area_past_the_edge",
                    [](auto& a) { writeRecords(a, 100, 60, goodRecord().substr(0, goodRecord().rfind(" 200 7")) + " 200 380 100 100 1 1 1"); },
                    {"ASSETS/levels.txt:60: level 60 cannot be played: area 5 lies outside the 1200x800 picture"}},
        RecordsCase{"area_of_no_size",
                    [](auto& a) { writeRecords(a, 100, 61, "0 7 100 0 1 1 1" + goodRecord().substr(goodRecord().find(" 50 7"))); },
                    {"ASSETS/levels.txt:61: level 61 cannot be played: area 1 is less than a unit across"}},
        RecordsCase{"blank_line_and_short_file",
                    [](auto& a) { writeRecords(a, 50, 5, ""); },
                    {"50 records for 100 levels: levels 51 to 100 cannot be played",
                     "ASSETS/levels.txt:5: level 5 cannot be played: the record is empty"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace fark
