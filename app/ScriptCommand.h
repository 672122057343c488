// One line of an input script: `at SECONDS COMMAND ...`. Coordinates are screen pixels with the
// origin at the top-left corner, as a person reads them off a screenshot.
#pragma once
#include <string>

namespace fark::app {

struct ScriptCommand {
  enum class Kind { Tap, Drag, Pinch, Wheel, Back, TapDiff, TapPicture, TapObject, Quit };
  enum class Side { Upper, Lower };

  double at = 0;  // seconds of the run
  int line = 0;   // where it was written, for messages
  std::string text;  // the command as written, without the time
  Kind kind = Kind::Tap;
  // tap: x1 y1; drag: x1 y1 → x2 y2; pinch: centre x1 y1, finger distance from → to; tap-picture:
  // x1 y1 in the picture's space; wheel: amount.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, from = 0, to = 0, amount = 0;
  double duration = 0;
  Side side = Side::Upper;
  int area = 0;      // tap-diff: 1..5
  std::string name;  // tap-object
};

}  // namespace fark::app
