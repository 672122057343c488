/*
 * Measures each reading of the stored progress against the best values earlier readings left in
 * the object, and turns every broken rule into a sentence. The win queries answer from that
 * memory, not from the store, so they report nothing won until check() has run and their marks
 * never clear. A new watch remembers only zeros, so its first reading is held mainly to the fixed
 * rules.
 */
#include "tests/soak/ProgressWatch.h"

#include <algorithm>

#include "platform/Prefs.h"

namespace fark::soak {

std::vector<std::string> ProgressWatch::check(const Prefs& p) {
  std::vector<std::string> broken;
  auto say = [&](std::string s) { broken.push_back(std::move(s)); };
  int passedNow = 0;
  for (int n = 1; n <= kLevels; ++n) {
    const std::string key = std::to_string(n);
    const int stars = p.getInt(key);
    const bool passed = p.getString(key + "passed") == "1";
    if (stars < stars_[n]) say("the stars of level " + key + " fell from " + std::to_string(stars_[n]) + " to " + std::to_string(stars));
    if (stars < 0 || stars > 3) say("level " + key + " holds " + std::to_string(stars) + " stars");
    if (passed_[n] && !passed) say("the passed mark of level " + key + " was cleared");
    // Wrong in either direction: 2 stars without the mark is reported, and so is a mark with 0
    // stars.
    if ((stars > 0) != passed)
      say("level " + key + " has " + std::to_string(stars) + " stars but is " + (passed ? "" : "not ") + "marked passed");
    // Keeps the maximum, so after 3 stars then 1 the memory stays 3 and later checks repeat the
    // complaint until the stars return.
    stars_[n] = std::max(stars_[n], stars);
    passed_[n] = passed_[n] || passed;
    passedNow += passed;
  }
  const int played = p.getInt("oynanan_Bolum"), distinct = p.getInt("tamamlanlanlevel");
  if (played < played_) say("oynanan_Bolum fell from " + std::to_string(played_) + " to " + std::to_string(played));
  if (distinct < distinct_) say("tamamlanlanlevel fell from " + std::to_string(distinct_) + " to " + std::to_string(distinct));
  if (played < distinct) say("oynanan_Bolum " + std::to_string(played) + " is below tamamlanlanlevel " + std::to_string(distinct));
  if (distinct != passedNow)
    say("tamamlanlanlevel is " + std::to_string(distinct) + " but " + std::to_string(passedNow) + " levels are marked passed");
  const int active = p.getInt("activeLevel");
  if (active < 1 || active > kLevels) say("activeLevel is " + std::to_string(active));
  played_ = std::max(played_, played);
  distinct_ = std::max(distinct_, distinct);
  return broken;
}

int ProgressWatch::levelsWon() const {
  int n = 0;
  for (int i = 1; i <= kLevels; ++i) n += passed_[static_cast<std::size_t>(i)];
  return n;
}

}  // namespace fark::soak

namespace fark::soak {

// Gaps don't matter: with levels 1, 2 and 5 won this gives 5, while firstNotWon() gives 3.
int ProgressWatch::highestWon() const {
  for (int i = kLevels; i >= 1; --i)
    if (passed_[static_cast<std::size_t>(i)]) return i;
  return 0;
}

int ProgressWatch::firstNotWon() const {
  for (int i = 1; i <= kLevels; ++i)
    if (!passed_[static_cast<std::size_t>(i)]) return i;
  return 0;
}

}  // namespace fark::soak
