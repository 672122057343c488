// The level menu's page backdrops and the contact sheets a person reviews the art with.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "Image.h"
#include "Record.h"

namespace forge {

constexpr int kThumbW = 400, kThumbH = 267;

struct LevelThumb {
    int level = 0;
    std::string theme;
    Image upper, lower;  // kThumbW x kThumbH
    std::array<Area, kDiffs> areas{};
};

// Page P's backdrop from the upper pictures of its levels (in page order).
Image makePagePicture(int page, const std::vector<const LevelThumb*>& levels);
Image makeContactSheet(int page, const std::vector<const LevelThumb*>& levels);
// Three box-blur passes: close enough to a gaussian for soft backdrops.
void blurImage(Image& img, int radius);

}  // namespace forge
