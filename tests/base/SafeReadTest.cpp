// Reading a file whose path may hold anything: every special file is refused at once, without
// blocking, and a regular file only up to its limit.
#include "platform/SafeRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "tests/base/TempDir.h"

namespace fark {
namespace {

namespace fs = std::filesystem;

// The name in `what` becomes the end of the test's name, so it may hold only letters, digits and
// underscores and must differ between cases. `make` puts something at the path, and `bytes` stays
// empty for each refusal.
struct ReadCase {
  const char* what;
  std::function<void(const std::string&)> make;
  FileRead::Status status;
  std::string bytes;
};

class SafeReadTest : public ::testing::TestWithParam<ReadCase> {
 protected:
  testing::TempDir dir;
};

TEST_P(SafeReadTest, GivesTheBytesOfARegularFileOnlyAndNeverWaits) {
  const std::string path = dir.file("f");
  GetParam().make(path);
  // The limit of 16 is what the sizes below lean on: a file of 16 bytes comes back whole, while
  // one of 17 gives TooLarge and no partial bytes. Change them together.
  FileRead r = readRegularFile(path, 16);
  EXPECT_EQ(static_cast<int>(r.status), static_cast<int>(GetParam().status)) << r.reason;
  EXPECT_EQ(r.bytes, GetParam().bytes);
  // A reason must be given exactly when the read fails, so callers can print it without looking at
  // the status first.
  EXPECT_EQ(r.ok(), r.reason.empty()) << r.reason;
}

// The pipe has no writer, so a plain blocking open would hang here, and /dev/zero has no end.
INSTANTIATE_TEST_SUITE_P(
    Paths, SafeReadTest,
    ::testing::Values(
        ReadCase{"regular", [](const std::string& p) { testing::writeFile(p, "hello"); }, FileRead::Status::Ok, "hello"},
        ReadCase{"at_the_limit", [](const std::string& p) { testing::writeFile(p, std::string(16, 'a')); },
                 FileRead::Status::Ok, std::string(16, 'a')},
        ReadCase{"over_the_limit", [](const std::string& p) { testing::writeFile(p, std::string(17, 'a')); },
                 FileRead::Status::TooLarge, ""},
        ReadCase{"missing", [](const std::string&) {}, FileRead::Status::Missing, ""},
        ReadCase{"dangling_link", [](const std::string& p) { fs::create_symlink(p + ".nowhere", p); },
                 FileRead::Status::Missing, ""},
        ReadCase{"named_pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                 FileRead::Status::NotRegular, ""},
        ReadCase{"link_to_dev_zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
                 FileRead::Status::NotRegular, ""},
        ReadCase{"folder", [](const std::string& p) { fs::create_directory(p); }, FileRead::Status::NotRegular, ""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace fark
