// Bring your own pictures: finds the differences between two pictures of the same size (drawn
// or photographed, PNG or JPEG) and turns five of them into a level record, or says why not.
// Records are in the game's units: a picture is 1200 units wide, whatever its pixels.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "Box.h"
#include "Image.h"
#include "Record.h"

namespace forge {

struct ImportOptions {
    int threshold = 0;         // channel change that counts as different; 0 = from the pair's noise
    int margin = 10;           // units added around each difference
    std::vector<int> pick;     // candidate numbers to make the level from (empty: all, when five)
    std::string candidatesPath;  // when not exactly five: the numbered candidates are drawn here
};

struct ImportResult {
    bool ok = false;
    std::string message;  // why it refused, or a one-line summary
    std::string record;
    std::array<Area, kDiffs> areas{};  // in units, top-left origin
    std::vector<Box> candidates;       // every difference found, in units, numbered from 1 in this order
    int regions = 0;                   // candidates.size()
    int noiseFloor = 0;                // channel change the pair shows where nothing was edited
    int threshold = 0;                 // the change that counted as different
};

ImportResult importImages(const Image& a, const Image& b, const ImportOptions& opt = {});
ImportResult importFiles(const std::string& pathA, const std::string& pathB, const ImportOptions& opt = {});
// The second picture with every candidate outlined and numbered, as --pick numbers them.
Image drawCandidates(const Image& b, const std::vector<Box>& candidates);

}  // namespace forge
