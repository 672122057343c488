/*
 * Turns level and page numbers into relative picture paths.
 */
#include "Manifest.h"

namespace forge {

std::string levelPicturePath(int level, int which) {
    return "Levels/new" + std::to_string(level) + "/" + std::to_string(which) + ".png";
}

std::string pagePicturePath(int page) { return "fakeLevels/sayfa" + std::to_string(page) + ".png"; }

// Both count from 1: level 9 gives 1, level 10 gives 2.
int pageOfLevel(int level) { return (level - 1) / kLevelsPerPage + 1; }

}  // namespace forge
