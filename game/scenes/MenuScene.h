// The menu scene (build index 1).
#pragma once
#include "platform/Scene.h"

namespace fark::game {
SceneDef menuScene();
}
