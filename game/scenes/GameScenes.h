// The game's four scenes, registered with the engine by build index: loader 0, menu 1,
// level 2, ad scene 3.
#pragma once

namespace fark {
class Engine;
namespace game {
void registerScenes(Engine& engine);
}  // namespace game
}  // namespace fark
