// PNG in and out. Writing is done here with zlib rather than cairo's writer: cairo compresses at
// zlib's default level with one filter, which costs several times the drawing itself, and the
// asset build should stay quick on a two-core machine.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Image.h"
#include "Pool.h"

namespace forge {

struct PngOptions {
    int level = 3;      // zlib level; flat vector art compresses well even at low levels
    bool rle = true;    // run-length matching: as fast, and on filtered flat art smaller than levels 1-3
};

// With a spread, rows and bands are split into pieces it may run side by side; the bytes are
// the same.
std::vector<uint8_t> encodePng(const Image& img, const PngOptions& opt = {}, const Spread& spread = {});
// The same bytes encodePng gives for each picture, sooner when the two are mostly alike (a
// level's upper and lower picture): rows they share are filtered once, bands of rows they share
// compressed once. With a spread, rows and bands are split into pieces it may run side by side.
void encodePngPair(const Image& a, const Image& b, std::vector<uint8_t>& outA, std::vector<uint8_t>& outB,
                   const PngOptions& opt = {}, const Spread& spread = {});
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* err);
bool writePng(const std::string& path, const Image& img, std::string* err, const PngOptions& opt = {}, const Spread& spread = {});
// Reads any PNG cairo understands; on failure returns an invalid Image and says why in err.
Image readPng(const std::string& path, std::string* err);
bool readFile(const std::string& path, std::vector<uint8_t>& out);

}  // namespace forge
