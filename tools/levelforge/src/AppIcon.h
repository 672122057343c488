// The program's icon for desktop menus: the two pictures of a level one above the other, one
// of them with a difference, and the magnifier of the title over them. Each size is drawn
// from the shapes themselves, so the small ones stay sharp instead of being shrunk copies.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "Image.h"

namespace forge {

// The square sizes the desktop's icon theme asks for.
const std::vector<int>& appIconSizes();

// The icon at size x size pixels, transparent around its rounded tile.
Image drawAppIcon(int size);

// Writes DIR/icon-<size>.png for every size; returns the number of failures, each said on err.
int writeAppIcons(const std::string& dir, std::ostream& err);

}  // namespace forge
