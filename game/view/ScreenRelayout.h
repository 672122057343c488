// Lays the loaded scenes out again for a new screen size (a window resized, a tablet turned)
// without touching what the player has done: the finds, the clock, the zoom and the pan, the
// open menu and its page stay as they are.
//
// Each scene's builder is the one place that says where things go on a screen of a given
// size. So the builder runs once more, into a scene that is never made live (no hook runs,
// nothing is traced), and the places, scales and rect sizes of its interface objects are
// copied onto the live objects of the same names. What the game moves while it runs — the
// bars' entrance, popups and end menus, the menu's two screens and their buttons — is then
// put where its present state says on the new screen, and the pictures' viewports are fitted
// again at once. What stands over every scene (the rating dialog, a notice, a video) has no
// builder: each of those places itself again for the new screen.
#pragma once

namespace fark {
class Engine;
}

namespace fark::game {

void relayOutLoadedScenes(Engine& engine);

}  // namespace fark::game
