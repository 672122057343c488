// The menu's question before leaving the game: a small panel in the settings panel's style,
// the scene's second popup, with the question and a Yes and a No.
#pragma once
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace fark::game {

class QuitConfirm;

struct QuitConfirmDef {
  float scale = 1;   // screen pixels per layout unit
  float width = 0;   // the layout's width, in its units
  Vec2 centre;       // where the panel stands when it is down, in screen pixels
};

// Builds "QuitConfirm" on `canvas` (above the dark background) and its answering component.
QuitConfirm& addQuitConfirm(Scene& scene, GameObject& canvas, const QuitConfirmDef& def);

}  // namespace fark::game
