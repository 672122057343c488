/*
 * Plays the game one turn at a time: each act() looks at what is on screen and takes one weighted
 * random action. The search goes from what covers the screen downwards, through overlays, end
 * menus, the running level and the main menu, and stops at the first that acts. Actions step the
 * game as they go, so time passes within a turn. Successful actions are recorded by did() for the
 * counts and the recent log, and idle_ grows only on turns where nothing could be done.
 */
#include "tests/soak/SoakPlayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/ScriptTargets.h"
#include "platform/Engine.h"

namespace fark::soak {

namespace {
using Side = app::ScriptCommand::Side;
}

// The kind is the key of the counts, while the detail goes to the log alone, so varying values
// such as coordinates belong in the detail. The log keeps 40 entries; the 41st drops the oldest.
void SoakPlayer::did(const std::string& kind, const std::string& detail) {
  ++counts_[kind];
  char at[32];
  std::snprintf(at, sizeof at, "%9.2f s  ", g_.seconds());
  recent_.push_back(at + kind + (detail.empty() ? "" : " " + detail));
  if (recent_.size() > 40) recent_.pop_front();
}

std::string SoakPlayer::recentActions() const {
  std::string s;
  for (auto& a : recent_) s += "    " + a + "\n";
  return s;
}

bool SoakPlayer::onScreen(const std::string& name) { return app::ScriptTargets::uiObject(g_.engine(), name).ok; }

// Level buttons are named by their number, so "17" is counted as "a level button" with 17 as the
// detail. A tap that fails is not recorded. The cast is needed because isdigit is undefined for
// negative char values.
bool SoakPlayer::tap(const std::string& name) {
  if (!g_.tapObject(name)) return false;
  did("tap " + (std::isdigit(static_cast<unsigned char>(name[0])) ? std::string("a level button") : name),
      std::isdigit(static_cast<unsigned char>(name[0])) ? name : "");
  return true;
}

void SoakPlayer::act() {
  // The end menus are tried only if no overlay acted, and either one resets the idle time.
  if (overlays() || endMenus()) {
    idle_ = 0;
    return;
  }
  if (g_.find(app::ScriptTargets::kLevelBuilder) && onScreen("PauseButton")) {
    idle_ = 0;
    playLevel();
    return;
  }
  if (menu()) {
    idle_ = 0;
    return;
  }
  // A loading screen, a menu still sliding: give it a moment.
  g_.stepSeconds(0.25);
  idle_ += 0.25;
}

// What covers everything else: a video, the review dialog, the Tutorial's pages.
bool SoakPlayer::overlays() {
  if (onScreen("AdCloseButton")) return tap("AdCloseButton");
  if (onScreen("AdSkipButton")) {
    // Most players sit a video out; some skip it, which must pay nothing.
    if (chance(0.15)) return tap("AdSkipButton");
    // A video is watched in half-second slices, so the choice to skip is drawn afresh on each
    // turn.
    g_.stepSeconds(0.5);
    did("watch the video");
    return true;
  }
  if (onScreen("ReviewLaterButton")) return tap("ReviewLaterButton");
  // A back key that reached the main screen asks whether to leave the game: this player stays.
  if (onScreen("QuitNoButton")) return tap("QuitNoButton");
  // When the chance fails, the turn falls through to normal play, so the player also plays with
  // the pages still up.
  if (onScreen("TutorialNextButton") && chance(0.5)) return tap("TutorialNextButton");
  return false;
}

bool SoakPlayer::endMenus() {
  if (onScreen("GameEndMenuButton")) return tap("GameEndMenuButton");
  if (onScreen("WinNextButton")) {
    // One draw decides among all three buttons: 1 to 80 is next, 81 to 90 restart, 91 to 100 menu.
    // Separate draws would change these shares.
    const int r = pick(1, 100);
    return tap(r <= 80 ? "WinNextButton" : r <= 90 ? "WinRestartButton" : "WinMenuButton");
  }
  if (onScreen("LoseRestartButton")) {
    const int r = pick(1, 100);
    return tap(r <= 45 ? "LoseRestartButton" : r <= 90 ? "LoseResumeButton" : "LoseMenuButton");
  }
  if (onScreen("LeaveYesButton")) return tap(chance(0.7) ? "LeaveYesButton" : "LeaveNoButton");
  if (onScreen("PauseContinueButton")) {
    const int r = pick(1, 100);
    if (r <= 15) {
      g_.back();
      did("back key while paused");
      return true;
    }
    return tap(r <= 70 ? "PauseContinueButton" : r <= 88 ? "PauseRestartButton" : "PauseLeaveButton");
  }
  return false;
}

// Differences are numbered from 1, which leaves 0 to mean that there is no level or nothing left
// to find. With 2 and 4 found, the list is 1, 3, 5 and one of them is drawn evenly.
int SoakPlayer::unfoundDifference() {
  GameObject* builder = g_.find(app::ScriptTargets::kLevelBuilder);
  if (!builder) return 0;
  std::vector<int> open;
  for (int k = 1; k <= 5; ++k) {
    GameObject* marker = builder->child(0).child(0).child(k).findChild("Found");
    if (marker && !marker->activeSelf()) open.push_back(k);
  }
  return open.empty() ? 0 : open[static_cast<std::size_t>(pick(0, static_cast<int>(open.size()) - 1))];
}

void SoakPlayer::zoomAround() {
  const Vec2 centre{static_cast<float>(g_.engine().screenWidth()) / 2,
                    static_cast<float>(g_.engine().screenHeight()) * (chance(0.5) ? 0.68f : 0.32f)};
  const int r = pick(1, 3);
  if (r == 1) {
    float from = static_cast<float>(pick(150, 400)), to = static_cast<float>(pick(150, 700));
    g_.pinch(centre, from, to, pick(5, 30));
    did("pinch", std::to_string(static_cast<int>(from)) + " to " + std::to_string(static_cast<int>(to)));
  } else if (r == 2) {
    float d = chance(0.5) ? 1.f : -1.f;
    g_.engine().input().push({InputEvent::Kind::Wheel, 0, centre, d});
    g_.step();
    did(d > 0 ? "wheel in" : "wheel out");
  } else {
    drag(centre, {centre.x + static_cast<float>(pick(-300, 300)), centre.y + static_cast<float>(pick(-200, 200))}, pick(4, 20));
    did("drag the pictures");
  }
}

// Steps one frame after each event, frames + 2 in all, so the game sees a moving finger rather
// than a jump. With 4 frames the moves stand at 0.25, 0.5, 0.75 and 1 of the way, so the finger is
// already at the target when it lifts.
void SoakPlayer::drag(Vec2 from, Vec2 to, int frames) {
  g_.engine().input().push({InputEvent::Kind::Down, 0, from});
  g_.step();
  for (int i = 1; i <= frames; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(frames);
    g_.engine().input().push({InputEvent::Kind::Move, 0, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}});
    g_.step();
  }
  g_.engine().input().push({InputEvent::Kind::Up, 0, to});
  g_.step();
}

void SoakPlayer::playLevel() {
  // Shares in percent: 45 find, 12 tap the picture, 8 wait, 6 pause or back, 6 hint, 5 more time,
  // 10 zoom or drag, 8 nothing. A choice that cannot be carried out ends in the short wait at the
  // bottom, so every turn advances the game.
  const int r = pick(1, 100);
  const Side side = chance(0.5) ? Side::Upper : Side::Lower;
  if (r <= 45) {
    const int k = unfoundDifference();
    if (k && g_.tapDifference(side, k)) {
      did("find a difference", std::string(side == Side::Upper ? "upper " : "lower ") + std::to_string(k));
      g_.stepSeconds(seconds(0.05, 1.5));
      return;
    }
    if (k) {
      // Panned away from it: drag the pictures back toward it, as a player would.
      auto at = app::ScriptTargets::differenceArea(g_.engine(), side, k);
      const float h = static_cast<float>(g_.engine().screenHeight());
      const Vec2 from{static_cast<float>(g_.engine().screenWidth()) / 2, h * (side == Side::Upper ? 0.71f : 0.29f)};
      // The finger moves against the target's offset, so the picture brings the target toward the
      // start point. From x = 540 with the target at 1100, the difference of -560 is clamped to
      // -300 and the drag ends at 240. A distant target takes several turns.
      const Vec2 to{from.x + std::clamp(from.x - at.screen.x, -300.f, 300.f),
                    from.y + std::clamp(from.y - at.screen.y, -200.f, 200.f)};
      drag(from, to, 10);
      did("drag toward a difference");
      return;
    }
  } else if (r <= 57) {
    // Anywhere on the picture: usually wrong, now and then a find by luck.
    Vec2 p{static_cast<float>(pick(-580, 580)), static_cast<float>(pick(-380, 380))};
    if (g_.tapPicture(side, p)) {
      did("tap the picture", "at " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
      g_.stepSeconds(seconds(0.05, 0.8));
      return;
    }
  } else if (r <= 65) {
    // One wait in ten may last up to 60 seconds, the others up to 6.
    const double s = seconds(0.5, chance(0.1) ? 60 : 6);
    g_.stepSeconds(s);
    did("wait", std::to_string(static_cast<int>(s)) + " s");
    return;
  } else if (r <= 71) {
    if (chance(0.3)) {
      g_.back();
      did("back key");
      return;
    }
    if (tap("PauseButton")) return;
  } else if (r <= 77) {
    if (tap("HintButton")) return;
  } else if (r <= 82) {
    if (tap("TimeButton")) return;
  } else if (r <= 92) {
    zoomAround();
    return;
  }
  g_.stepSeconds(0.2);
}

// The menu scene: into level selection, to the page of the level to play, and in.
bool SoakPlayer::menu() {
  if (onScreen("SettingsCloseButton")) return tap("SettingsCloseButton");
  if (onScreen("PlayButton")) {
    if (chance(0.08) && tap("SettingsButton")) return true;
    return tap("PlayButton");
  }
  if (!onScreen("LevelSelectBackButton")) return false;
  // The draw is kept across turns until its button is tapped. A new draw each turn would change
  // the target while the pages are being turned.
  if (replayAnyLevel && !choice_) choice_ = pick(1, 100);
  const int level = choice_         ? choice_
                    : menuLevel > 0 ? menuLevel
                                    : std::max(1, g_.engine().prefs().getInt("activeLevel"));
  if (onScreen(std::to_string(level)) && tap(std::to_string(level))) {
    choice_ = 0;
    return true;
  }
  // Which page is up is read off the buttons it shows.
  for (int n = 1; n <= 100; ++n)
    if (onScreen(std::to_string(n))) return tap(n < level ? "NextPageButton" : "PrevPageButton");
  // No level button is up yet, so the turn just waits; returning true still counts as activity and
  // resets the idle time.
  g_.stepSeconds(0.25);
  return true;
}

}  // namespace fark::soak
