// Bringing your own pictures: small pictures drawn here, with five changes or with each way of
// getting it wrong.
#include <gtest/gtest.h>

#include <filesystem>

#include "Import.h"
#include "Png.h"
#include "Record.h"
#include "TestKit.h"
#include "Verify.h"

namespace forge {
namespace {

using test::fillCircle;
using test::fillRect;
using test::plainImage;

// Compares a plain picture with copies that have shapes painted on, and checks what the importer
// makes of them at three depths: images in memory, files on disk and the import command. A success
// must yield a record that parses back into areas the verifier accepts. A refusal must leave the
// record empty and give a message that names the cause.
const Rgb kSky = hex(0xA8DCFF), kBall = hex(0xF2545B);
constexpr int kW = 1200, kH = 800;  // one pixel a unit, so records and pixels agree

struct Spot {
    double x, y, r;
};
const Spot kFive[5] = {{160, 160, 36}, {600, 140, 24}, {1040, 180, 40}, {300, 620, 50}, {900, 600, 30}};

// Paints on a fresh plain picture on each call, so spots from an earlier call never carry over.
Image withSpots(std::initializer_list<Spot> spots) {
    Image img = plainImage(kW, kH, kSky);
    for (const Spot& s : spots) fillCircle(img, s.x, s.y, s.r, kBall);
    return img;
}

TEST(Import, FindsFiveDifferencesAndMakesARecordThatHoldsThem) {
    Image a = plainImage(kW, kH, kSky);
    Image b = withSpots({kFive[0], kFive[1], kFive[2], kFive[3], kFive[4]});
    // One change is an outline broken in two: it must still count as one difference.
    fillRect(b, 580, 400, 16, 60, kBall);
    // The bars span x 580 to 596 and 608 to 624, which leaves a 12 pixel gap that the importer
    // must bridge. Counted apart they would make seven regions with the five spots, not six.
    fillRect(b, 608, 400, 16, 60, kBall);
    ImportResult r = importImages(a, b);
    ASSERT_FALSE(r.ok);  // six regions so far: the pair of bars is one, plus five spots
    EXPECT_EQ(r.regions, 6);

    // Starting again without the fifth spot leaves four spots and the pair of bars, exactly the
    // five differences a record needs.
    b = withSpots({kFive[0], kFive[1], kFive[2], kFive[3]});
    fillRect(b, 580, 400, 16, 60, kBall);
    fillRect(b, 608, 400, 16, 60, kBall);
    r = importImages(a, b);
    ASSERT_TRUE(r.ok) << r.message;
    std::array<double, kRecordNumbers> rec{};
    std::string err;
    ASSERT_TRUE(parseRecord(r.record, rec, &err)) << err;
    auto areas = areasOf(rec, kW, kH);
    for (const Area& ar : areas) {
        // The spot of radius 24 is only 48 pixels across, so its area passes only if the importer
        // widens it to at least 100.
        EXPECT_GE(ar.w, 100);
        EXPECT_GE(ar.h, 100);
    }
    // The record's own rules hold on these pictures: every change inside exactly one area.
    EXPECT_TRUE(verifyLevelPictures(a, b, areas).empty());
}

// The pictures are given as functions, so each one is drawn when its case runs and not when the
// table is set up.
struct Refusal {
    const char* name;
    Image (*first)();
    Image (*second)();
    const char* says;
};

class ImportRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(ImportRefuses, AndSaysWhy) {
    ImportResult r = importImages(GetParam().first(), GetParam().second());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.record.empty());
    EXPECT_NE(r.message.find(GetParam().says), std::string::npos) << r.message;
}

// In too_close the first two spots end at x 176 and start at x 224. That 48 pixel gap is too wide
// to merge them, yet their centres are 80 apart, too near for two separate areas 100 wide. The
// tiny case passes two identical pictures, so the size complaint has to win over "no differences".
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefuses,
    ::testing::Values(
        Refusal{"sizes_differ", [] { return plainImage(kW, kH, kSky); }, [] { return plainImage(kW, kH + 1, kSky); }, "differ in size"},
        Refusal{"identical", [] { return plainImage(kW, kH, kSky); }, [] { return plainImage(kW, kH, kSky); }, "no differences"},
        Refusal{"four", [] { return plainImage(kW, kH, kSky); }, [] { return withSpots({kFive[0], kFive[1], kFive[2], kFive[3]}); },
                "only 4"},
        Refusal{"seven", [] { return plainImage(kW, kH, kSky); },
                [] { return withSpots({kFive[0], kFive[1], kFive[2], kFive[3], kFive[4], {400, 400, 20}, {800, 400, 20}}); },
                "found 7"},
        Refusal{"too_close", [] { return plainImage(kW, kH, kSky); },
                [] { return withSpots({{160, 160, 16}, {240, 160, 16}, {1040, 180, 40}, {300, 620, 50}, {900, 600, 30}}); }, "too close"},
        Refusal{"tiny", [] { return plainImage(120, 90, kSky); }, [] { return plainImage(120, 90, kSky); }, "too small"}),
    [](const auto& info) { return std::string(info.param.name); });

// The missing file is passed second and the junk file first, so a bad file is named in either
// position.
TEST(ImportFiles, RefusesUnreadableFilesNamingThem) {
    test::ScratchDir dir("import");
    std::string err;
    ASSERT_TRUE(writePng(dir / "a.png", plainImage(kW, kH, kSky), &err));
    ASSERT_TRUE(writeFile(dir / "junk.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'}, &err));
    ImportResult missing = importFiles(dir / "a.png", dir / "nowhere.png");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("nowhere.png"), std::string::npos) << missing.message;
    ImportResult junk = importFiles(dir / "junk.png", dir / "a.png");
    EXPECT_FALSE(junk.ok);
    EXPECT_NE(junk.message.find("junk.png"), std::string::npos) << junk.message;
}

TEST(ImportCommand, PrintsTheRecordOrRefusesWithNonZeroStatus) {
    test::ScratchDir dir("importcli");
    std::string err;
    ASSERT_TRUE(writePng(dir / "a.png", plainImage(kW, kH, kSky), &err));
    ASSERT_TRUE(writePng(dir / "b.png", withSpots({kFive[0], kFive[1], kFive[2], kFive[3], kFive[4]}), &err));
    ASSERT_TRUE(writePng(dir / "c.png", withSpots({kFive[0], kFive[1]}), &err));
    std::string out;
    EXPECT_EQ(test::runLevelforge("import " + (dir / "a.png") + " " + (dir / "b.png"), &out), 0) << out;
    std::array<double, kRecordNumbers> rec{};
    // The record is the first line of the output, so only the text before the first line break is
    // parsed.
    EXPECT_TRUE(parseRecord(out.substr(0, out.find('\n')), rec, &err)) << out;
    EXPECT_EQ(test::runLevelforge("import " + (dir / "a.png") + " " + (dir / "c.png"), &out), 1);
    EXPECT_NE(out.find("only 2"), std::string::npos) << out;
    // The sheet takes its name from the second picture: c.png gives c-candidates.png in the same
    // folder.
    EXPECT_TRUE(std::filesystem::exists(dir / "c-candidates.png")) << "the candidates are drawn beside B";
    // Picking reorders the differences; a bad pick is refused.
    std::string picked;
    EXPECT_EQ(test::runLevelforge("import " + (dir / "a.png") + " " + (dir / "b.png") + " --pick 5,4,3,2,1", &picked), 0) << picked;
    std::array<double, kRecordNumbers> rev{};
    ASSERT_TRUE(parseRecord(picked.substr(0, picked.find('\n')), rev, &err)) << picked;
    // Each difference takes seven numbers in the record, and the pick 5,4,3,2,1 must reverse these
    // groups without altering them. For k = 0, numbers 0 to 6 of the picked record must equal
    // numbers 28 to 34 of the first one.
    for (int k = 0; k < kDiffs; ++k)
        for (int j = 0; j < 7; ++j) EXPECT_EQ(rev[size_t(7 * k + j)], rec[size_t(7 * (kDiffs - 1 - k) + j)]);
    // There are only five candidates here, so 9 is out of range although the five numbers are all
    // different.
    EXPECT_EQ(test::runLevelforge("import " + (dir / "a.png") + " " + (dir / "b.png") + " --pick 1,2,3,4,9", &out), 1);
    EXPECT_NE(out.find("five different candidates from 1 to 5"), std::string::npos) << out;
}

}  // namespace
}  // namespace forge
