// Bring your own pictures: finds the five differences between two same-sized pictures and
// turns them into a level record, or says why it cannot.
#pragma once
#include <array>
#include <string>

#include "Image.h"
#include "Record.h"

namespace forge {

struct ImportOptions {
    int threshold = 32;   // a channel must move by more than this to count as different
    int margin = 10;      // pixels added around each difference
    int minSpeck = 4;     // smaller connected specks are noise (JPEG, resampling)
    int joinGap = 24;     // fragments closer than this form one difference
};

struct ImportResult {
    bool ok = false;
    std::string message;  // why it refused, or a one-line summary
    std::string record;
    std::array<Area, kDiffs> areas{};
    int regions = 0;
};

ImportResult importImages(const Image& a, const Image& b, const ImportOptions& opt = {});
ImportResult importFiles(const std::string& pathA, const std::string& pathB, const ImportOptions& opt = {});

}  // namespace forge
