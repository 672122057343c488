// Where the program looks for its assets: a folder named on the command line, else the
// installed layout beside the program, else the build tree's.
#include "app/AssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TestEngine.h"

namespace fark::app {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  std::vector<const char*> folders;  // made under the root before looking
  const char* chosen;                // --assets, relative to the root; "" for none
  const char* expected;              // relative to the root; "" for not found
  const char* file = "";             // a plain file made under the root, where a folder might be
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AssetFolderTest : public ::testing::TestWithParam<Case> {
 protected:
  test::TempDir root;
};

TEST_P(AssetFolderTest, FindsTheRightFolder) {
  const Case& c = GetParam();
  for (const char* f : c.folders) fs::create_directories(root.path() / f);
  if (*c.file) {
    fs::create_directories((root.path() / c.file).parent_path());
    std::ofstream(root.path() / c.file) << "not a folder";
  }
  fs::create_directories(root.path() / "bin");
  std::string chosen = *c.chosen ? (root.path() / c.chosen).string() : std::string();
  // SDL gives the program's folder with a trailing slash.
  AssetFolder found = findAssetFolder(chosen, (root.path() / "bin").string() + "/");
  if (*c.expected) {
    EXPECT_EQ(found.path, (root.path() / c.expected).string());
  } else {
    EXPECT_TRUE(found.path.empty()) << found.path;
    std::string message = missingAssetsMessage(found);
    for (const std::string& place : found.tried) EXPECT_NE(message.find(place), std::string::npos) << message;
    EXPECT_NE(message.find("--assets"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, AssetFolderTest,
    ::testing::Values(Case{"installed", {"share/fark"}, "", "share/fark"},
                      Case{"build_tree", {"assets"}, "", "assets"},
                      Case{"installed_before_build_tree", {"share/fark", "assets"}, "", "share/fark"},
                      Case{"chosen_wins_over_installed", {"share/fark", "mine"}, "mine", "mine"},
                      // A folder named by the player is never swapped for another behind their back.
                      Case{"chosen_but_missing", {"share/fark", "assets"}, "gone", ""},
                      Case{"nothing_anywhere", {}, "", ""},
                      Case{"a_file_is_not_a_folder", {}, "", "", "share/fark"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetFolderMessage, NamesBothPlacesLookedAt) {
  AssetFolder found = findAssetFolder("", "/nowhere/bin/");
  ASSERT_EQ(found.tried.size(), 2u);
  EXPECT_EQ(found.tried[0], "/nowhere/share/fark");
  EXPECT_EQ(found.tried[1], "/nowhere/assets");
  EXPECT_EQ(missingAssetsMessage(found),
            "no asset folder at /nowhere/share/fark or /nowhere/assets; reinstall the game or name the folder with "
            "--assets DIR");
}

}  // namespace
}  // namespace fark::app
