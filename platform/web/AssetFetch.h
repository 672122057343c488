// Asset files the page did not fetch before the game started (the pictures of later levels):
// fetched from the site when the game first asks for them, or ahead of time.
#pragma once
#include <functional>
#include <string>

namespace fark::web {

// True when the site has this file for fetching (a path in the asset folder).
bool canFetch(const std::string& file);
// Fetches the file now, waiting for it; false when the site has no such file or the fetch failed.
bool fetchNow(const std::string& file);
// Starts fetching; `done` runs on the main thread once the file is there or the fetch failed.
void fetchThen(const std::string& file, std::function<void()> done);

}  // namespace fark::web
