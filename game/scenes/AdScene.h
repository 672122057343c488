// The ad scene (build index 3), loaded beside the others for the whole run.
#pragma once
#include "platform/Scene.h"

namespace fark::game {
SceneDef adScene();
}
