#include "app/RunPlan.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>

#include "app/AssetFolder.h"
#include "app/KeptFiles.h"
#include "app/ScriptReader.h"
#include "platform/services/Services.h"

namespace fark::app {

namespace {

namespace fs = std::filesystem;

std::string defaultDataDir() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and to be ignored: taken as it is,
  // the player's progress would depend on the folder the game happened to start in.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] != '/') {
    std::fprintf(stderr, "fark: XDG_DATA_HOME is \"%s\", not an absolute path: ignored, as the XDG rules say\n", xdg);
    ::unsetenv("XDG_DATA_HOME");
  }
  char* p = SDL_GetPrefPath(RunPlan::kOrg, RunPlan::kApp);
  if (!p) throw StartError(std::string("no per-user data folder (") + SDL_GetError() + "); name one with --data-dir");
  std::string dir = p;
  SDL_free(p);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// The folder the running program lives in; SDL resolves the links that led to it.
std::string programDir() {
  char* p = SDL_GetBasePath();
  std::string base = p ? p : "./";
  if (p) SDL_free(p);
  return base;
}

}  // namespace

RunPlan RunPlan::make(const Options& options) {
  RunPlan plan;
  plan.options = options;
  Options& o = plan.options;
  if (o.dataDir.empty()) o.dataDir = defaultDataDir();
  AssetFolder assets = findAssetFolder(o.assetDir, o.assetDir.empty() ? programDir() : std::string());
  if (assets.path.empty()) throw StartError(missingAssetsMessage(assets));
  o.assetDir = assets.path;

  std::error_code ec;
  if (fs::exists(o.dataDir, ec) && !fs::is_directory(o.dataDir, ec))
    throw StartError("--data-dir: " + o.dataDir + " is not a folder");

  std::string settingsFile = (fs::path(o.dataDir) / Settings::kFileName).string();
  if (fs::exists(settingsFile, ec)) {
    try {
      plan.settings = Settings::readFile(settingsFile);
    } catch (const std::runtime_error& e) {
      throw StartError(e.what());
    }
  }
  if (o.ads) plan.settings.adsMode = *o.ads;
  // Messages found in the inbox are read and moved aside: an inbox that is the data folder or
  // the assets would take the game's own files for messages.
  if (!plan.settings.inbox.empty()) {
    auto real = [](const std::string& p) {
      std::error_code e;
      fs::path r = fs::weakly_canonical(fs::absolute(p, e), e);
      return r.empty() ? fs::path(p) : r;
    };
    fs::path inbox = real(plan.settings.inbox), data = real(o.dataDir), assets = real(o.assetDir);
    auto inside = [](const fs::path& p, const fs::path& folder) {
      auto [f, pIt] = std::mismatch(folder.begin(), folder.end(), p.begin(), p.end());
      return f == folder.end();
    };
    std::string what = inbox == data           ? "the data folder itself"
                       : inside(inbox, assets) ? "the asset folder " + assets.string() + (inbox == assets ? "" : " or inside it")
                                               : "";
    if (!what.empty())
      throw StartError(settingsFile + ": \"inbox\" is " + plan.settings.inbox + ", " + what +
                       "; messages there are read and moved aside, and so would the game's own files be. Name a "
                       "folder of its own, or leave the key out for " + (fs::path(o.dataDir) / kInboxFolder).string());
  }

  // Refused before anything is opened: the trace is opened for writing before the preferences
  // are even read.
  KeptPlaces kept{o.dataDir, o.assetDir,
                  plan.settings.inbox.empty() ? (fs::path(o.dataDir) / kInboxFolder).string() : plan.settings.inbox};
  if (!o.traceFile.empty())
    if (std::string k = keptFileAt(o.traceFile, kept); !k.empty())
      throw StartError("--trace: " + o.traceFile + " is " + k + "; the trace would write over it. Choose another file");
  for (auto& shot : o.screenshots)
    if (std::string k = keptFileAt(shot.file, kept); !k.empty())
      throw StartError("--screenshot: " + shot.file + " is " + k + "; the picture would write over it. Choose another file");

  if (!o.scriptFile.empty()) {
    try {
      plan.script = ScriptReader(o.screenWidth, o.screenHeight).readFile(o.scriptFile);
    } catch (const ScriptError& e) {
      throw StartError(e.what());
    }
  }
  return plan;
}

}  // namespace fark::app
