// The command line: bad values get a clear message and exit status 2.
#include <gtest/gtest.h>

#include "TestKit.h"

namespace forge {
namespace {

// Runs levelforge with one argument string at a time and checks the exit status together with a
// fragment of its output. Each BadCall row becomes its own test and must end in status 2, while a
// well-formed verify that finds problems must end in status 1.
struct BadCall {
    const char* name;
    const char* args;
    const char* says;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadCall> {};

TEST_P(CommandLineRefuses, WithStatusTwo) {
    std::string out;
    EXPECT_EQ(test::runLevelforge(GetParam().args, &out), 2) << out;
    EXPECT_NE(out.find(GetParam().says), std::string::npos) << out;
}

// The name field becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. The values 0 and 101 for --only sit just outside the accepted levels.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    ::testing::Values(BadCall{"nothing", "", "--out DIR"}, BadCall{"only_zero", "--out /tmp/x --only 0", "--only"},
                      BadCall{"only_past_last", "--out /tmp/x --only 101", "--only"},
                      BadCall{"jobs_zero", "--out /tmp/x --jobs 0", "--jobs"},
                      BadCall{"seed_word", "--out /tmp/x --seed banana", "--seed"},
                      BadCall{"unknown", "--out /tmp/x --colour red", "--colour"},
                      BadCall{"out_and_verify", "--out /tmp/x --verify /tmp/y", "excludes"},
                      BadCall{"only_without_out", "--only 3", "--out"},
                      BadCall{"import_one_picture", "import a.png", "B"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both messages must appear in one run, so verifying has to go on to the levels after finding the
// list missing.
TEST(CommandLine, VerifyOfAnEmptyFolderFailsNamingWhatIsMissing) {
    test::ScratchDir dir("cli");
    std::string out;
    EXPECT_EQ(test::runLevelforge("--verify " + dir.path(), &out), 1);
    EXPECT_NE(out.find("levels.txt: missing"), std::string::npos) << out;
    EXPECT_NE(out.find("level 1: cannot read"), std::string::npos) << out;
}

}  // namespace
}  // namespace forge
