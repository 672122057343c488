// The game's four scenes, registered with the engine by build index: loader 0, menu 1,
// level 2, ad scene 3. The services' own screens (the rating dialog) get the game's words
// in the same call, once the services are set.
#pragma once

namespace fark {
class Engine;
namespace game {
void registerScenes(Engine& engine);
// Starts decoding the pictures of the loader and of the scene it goes on to (the menu, or level
// 1 on a fresh install), so they are coming in while the window and the sound are set up.
void decodeFirstScenes(Engine& engine);
}  // namespace game
}  // namespace fark
