/*
 * Finds out whether writing to a path would hit something the game keeps. The path is resolved
 * through its links, then compared with the known names directly in the data folder, with those
 * same files reached by hard links, and with everything under the asset and inbox folders. The
 * first match supplies the description.
 */
#include "app/KeptFiles.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace fark::app {

namespace {

namespace fs = std::filesystem;

// PATH as the kernel would reach it: every link followed, a last one that points at nothing
// yet included (writing through it would create its target).
fs::path realPath(const fs::path& path) {
  std::error_code ec;
  fs::path cur = fs::absolute(path, ec);
  // The limit on hops ends the walk when links point at each other in a circle.
  for (int hops = 0; hops < 40; ++hops) {
    fs::path name = cur.filename();
    if (name.empty() || name == "." || name == "..") return fs::weakly_canonical(cur, ec);
    // Only the parent is made canonical here; the last name is kept as it is, so that a link with
    // no target can still be read below.
    fs::path parent = fs::weakly_canonical(cur.parent_path(), ec);
    cur = parent / name;
    if (!fs::is_symlink(fs::symlink_status(cur, ec))) break;
    fs::path target = fs::read_symlink(cur, ec);
    if (ec) break;
    // A relative target counts from the folder holding the link: /d/a pointing to ../b gives
    // /d/../b, which the next round turns into /b.
    cur = target.is_absolute() ? target : parent / target;
  }
  return cur.lexically_normal();
}

bool isInside(const fs::path& p, const fs::path& folder) {
  if (folder.empty()) return false;
  auto [f, pIt] = std::mismatch(folder.begin(), folder.end(), p.begin(), p.end());
  // Whole path elements are compared, so /a/bc is not inside /a/b, while the folder itself counts
  // as inside. A folder written /a/b/ ends in an empty element that matches nothing in /a/b/c;
  // when only that one is left, it still counts.
  return f == folder.end() || (std::next(f) == folder.end() && f->empty());
}

// What a file of the data folder is to the game, or "" when it is none of its own.
std::string roleOf(const std::string& name) {
  const std::string prefs = Prefs::kFileName;
  if (name == prefs) return "the game's preferences file";
  if (name == prefs + ".tmp") return "the preferences' temporary file";
  if (Prefs::isDamagedCopyName(name, prefs)) return "a kept copy of damaged preferences";
  if (name == kAnalyticsFile || name == std::string(kAnalyticsFile) + ".1") return "the analytics record";
  if (name == log::kFileName || name == std::string(log::kFileName) + ".1") return "the game's log";
  if (name == kReviewRecordFile || name == std::string(kReviewRecordFile) + ".tmp") return "the review record";
  if (name == Settings::kFileName) return "the settings file";
  if (name == DataFolderLock::kFileName) return "the data folder's lock";
  return "";
}

}  // namespace

std::string keptFileAt(const std::string& path, const KeptPlaces& places) {
  std::error_code ec;
  const fs::path target = realPath(path);
  const fs::path data = places.dataDir.empty() ? fs::path() : realPath(places.dataDir);
  if (!data.empty() && target.parent_path() == data) {
    std::string role = roleOf(target.filename().string());
    if (!role.empty()) return role + " " + target.string();
  }
  // A hard link under another name is the same file.
  if (!data.empty() && fs::exists(target, ec)) {
    for (auto it = fs::directory_iterator(data, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      std::string role = roleOf(it->path().filename().string());
      std::error_code same;
      // A failed comparison reports into its own error code; in ec it would end the loop before
      // the remaining files were checked.
      if (!role.empty() && fs::equivalent(it->path(), target, same)) return role + " " + it->path().string();
    }
  }
  if (!places.assetDir.empty() && isInside(target, realPath(places.assetDir)))
    return "a file of the game's asset folder " + realPath(places.assetDir).string();
  if (!places.inboxDir.empty() && isInside(target, realPath(places.inboxDir)))
    return "a file of the push inbox " + realPath(places.inboxDir).string();
  return "";
}

}  // namespace fark::app
