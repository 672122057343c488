// The files the game keeps: a --trace or --screenshot that named one of them would be written
// over before the game even read it (the player's progress, gone). Paths are compared as the
// kernel reaches them, every link followed, and existing files by identity, so neither a
// symbolic nor a hard link gets past.
#pragma once
#include <string>

namespace fark::app {

struct KeptPlaces {
  std::string dataDir, assetDir, inboxDir;
};

// "" when PATH may be written; else what it would destroy ("the game's preferences file
// DATA/prefs.json").
std::string keptFileAt(const std::string& path, const KeptPlaces& places);

}  // namespace fark::app
