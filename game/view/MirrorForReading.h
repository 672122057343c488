// Right-to-left languages read a screen from the right: the bars, buttons, rows and cards of
// a scene are mirrored left for right once it is built, left-aligned labels become right-aligned,
// and the arrows that mean "on" and "back" turn round. The pictures themselves are not mirrored.
#pragma once

namespace fark {
class Scene;
}

namespace fark::game {

// Mirrors the scene's interface when the run's language is written from right to left.
void mirrorForReading(Scene& scene);

}  // namespace fark::game
