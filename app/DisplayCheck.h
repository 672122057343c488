// Whether a windowed run has a screen to show on. Without one SDL falls back to a window that
// nobody sees, and the game then plays on, unseen, until it is killed: the program says so in
// one line and stops instead.
#pragma once
#include <string>

namespace fark::app {

// Opens SDL's video subsystem. "" when a display took it; otherwise the one line to print.
// A run under SDL_VIDEODRIVER is taken as asked for, whatever driver it names.
std::string openDisplay();

}  // namespace fark::app
