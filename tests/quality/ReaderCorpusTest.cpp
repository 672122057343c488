// Replays every input kept in fuzz/corpus through the same promise checks the fuzzers make, so
// each fault a fuzzer ever found stays fixed in every build, sanitizers or not, without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/ReaderPromises.h"

namespace fark {
namespace {

namespace fs = std::filesystem;

struct Reader {
  const char* corpus;
  std::string (*promises)(const std::string&);
};

const Reader kReaders[] = {
    {"prefs", fuzz::prefsPromises},
    {"settings", fuzz::settingsPromises},
    {"script", fuzz::scriptPromises},
    {"level_record", fuzz::levelRecordPromises},
};

// The inputs on which a fuzzer once caught a reader breaking its promise.
const char* const kFaultInputs[] = {
    "prefs/crash-number-overflow.json",
    "settings/crash-number-overflow.json",
    "script/crash-formfeed-line.txt",
    "script/crash-float-overflow.txt",
};

struct CorpusInput {
  Reader reader;
  fs::path file;
};
void PrintTo(const CorpusInput& c, std::ostream* os) { *os << c.file.filename().string(); }

std::vector<CorpusInput> corpusInputs() {
  std::vector<CorpusInput> out;
  for (const Reader& r : kReaders) {
    fs::path dir = fs::path(FARK_SOURCE_DIR) / "fuzz" / "corpus" / r.corpus;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec))
      if (e.is_regular_file()) out.push_back({r, e.path()});
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.file < b.file; });
  return out;
}

class ReaderCorpus : public ::testing::TestWithParam<CorpusInput> {};

TEST_P(ReaderCorpus, KeepsEveryPromise) {
  std::ifstream in(GetParam().file, std::ios::binary);
  ASSERT_TRUE(in) << GetParam().file;
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(GetParam().reader.promises(text), "") << "input: " << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(Kept, ReaderCorpus, ::testing::ValuesIn(corpusInputs()),
                         [](const ::testing::TestParamInfo<CorpusInput>& info) {
                           std::string name = std::string(info.param.reader.corpus) + "_" + info.param.file.stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(ReaderCorpusSeeds, EveryReaderHasSeedsAndEveryFaultItsInput) {
  // A corpus folder emptied by mistake would make the replay above pass vacuously.
  for (const Reader& r : kReaders) {
    int seeds = 0;
    for (auto& in : corpusInputs())
      if (std::string(in.reader.corpus) == r.corpus && in.file.filename().string().rfind("crash-", 0) != 0) ++seeds;
    EXPECT_GE(seeds, 2) << r.corpus;
  }
  for (const char* f : kFaultInputs)
    EXPECT_TRUE(fs::exists(fs::path(FARK_SOURCE_DIR) / "fuzz" / "corpus" / f)) << f << " is gone from the corpus";
}

}  // namespace
}  // namespace fark
