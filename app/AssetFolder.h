// Where the generated pictures, levels and sounds are. An installed program has them in
// ../share/fark beside its bin/ folder, a build tree in ../assets; --assets names any other
// place and always wins, so a player can try a different set without moving the program.
#pragma once
#include <string>
#include <vector>

namespace fark::app {

struct AssetFolder {
  std::string path;                  // empty when no candidate exists
  std::vector<std::string> tried;    // every place looked at, in order
};

// Looks in `chosen` alone when it is given, else beside `programDir` (the folder holding the
// program): the installed layout first, then the build tree's.
AssetFolder findAssetFolder(const std::string& chosen, const std::string& programDir);

// The one line a person reads when nothing was found.
std::string missingAssetsMessage(const AssetFolder& found);

}  // namespace fark::app
