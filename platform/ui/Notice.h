// A short message to the player over everything for a few seconds: something the game cannot
// do in this run (save progress, open a level), said once where the player looks rather than
// only in a log file nobody reads. It catches no touches, so play goes on under it.
#pragma once
#include <string>

namespace fark {

class Engine;

struct Notice {
  static constexpr const char* kObject = "Notice";
  static constexpr const char* kTextObject = "NoticeText";
  static constexpr double kSeconds = 6;
  // Above every scene canvas and above a video.
  static constexpr int kCanvasOrder = 2000;

  // Shows `text` (replacing a notice still up) for `seconds` of game time.
  static void show(Engine& engine, const std::string& text, double seconds = kSeconds);
  // The screen changed size: a notice up is placed, sized and wrapped for the new one.
  static void layOutAgain(Engine& engine);
};

}  // namespace fark
