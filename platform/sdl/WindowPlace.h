// Where the desktop window stood and how large it was when the game last closed, kept in the
// preferences so the next run opens it there; and the game's screen for a window of a given
// size.
#pragma once
#include <optional>

namespace fark {
class Prefs;
}

namespace fark::sdl {

struct WindowPlace {
  int x = 0, y = 0;           // the top-left corner, in desktop units
  int width = 0, height = 0;  // in desktop units, without the frame
  bool fullScreen = false;
};

// The stored place, when there is one the window can use: a value missing, of the wrong kind
// or out of range (a damaged or hand-edited file) gives none, and the window opens as on a
// first run.
std::optional<WindowPlace> readWindowPlace(const Prefs& prefs);
void writeWindowPlace(Prefs& prefs, const WindowPlace& place);

// The game's screen, in its own pixels, for a window of windowW x windowH desktop units at
// `pixelsPerUnit` game pixels a unit: the window's shape, kept between 9:21 and 21:9 (the
// renderer bars what lies beyond), and at most 4096 pixels a side. The window's own minimum
// size keeps the screen from getting too small to play.
void gameScreenForWindow(int windowW, int windowH, float pixelsPerUnit, int& gameW, int& gameH);

}  // namespace fark::sdl
