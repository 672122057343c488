// The loader scene (build index 0): the start-up's loading screen and its `SceneSwitcher`.
#pragma once
#include "platform/Scene.h"

namespace fark::game {
SceneDef loaderScene();
}
