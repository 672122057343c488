/*
 * Builds an ordered list of candidate folders and stops at the first that is a directory. Places
 * already tried are kept, so the failure message can name them.
 */
#include "app/AssetFolder.h"

#include <filesystem>

namespace fark::app {

namespace fs = std::filesystem;

AssetFolder findAssetFolder(const std::string& chosen, const std::string& programDir) {
  AssetFolder found;
  std::vector<fs::path> candidates;
  if (!chosen.empty()) {
    candidates.push_back(chosen);
  } else {
    fs::path bin = programDir.empty() ? fs::path(".") : fs::path(programDir);
    // From /opt/fark/bin this gives /opt/fark/share/fark.
    candidates.push_back((bin / ".." / "share" / "fark").lexically_normal());
    candidates.push_back((bin / ".." / "assets").lexically_normal());
  }
  for (const fs::path& c : candidates) {
    found.tried.push_back(c.string());
    // With an error code, a failed lookup counts as "not a folder" instead of throwing.
    std::error_code ec;
    if (fs::is_directory(c, ec)) {
      found.path = c.string();
      break;
    }
  }
  return found;
}

std::string missingAssetsMessage(const AssetFolder& found) {
  std::string places;
  // Two places read "A or B".
  for (std::size_t i = 0; i < found.tried.size(); ++i)
    places += (i == 0 ? "" : i + 1 == found.tried.size() ? " or " : ", ") + found.tried[i];
  return "no asset folder at " + places + "; reinstall the game or name the folder with --assets DIR";
}

}  // namespace fark::app
