// Calls from level play into scripts that other parts of the game bring to the level scene:
// the hint (clearHint), the first-level tutorial (clearTutorial) and the zoom (resetZoom). Each
// acts only when that script's instance exists, so level play runs the same with or without
// them. The bodies are the one place that names those classes.
#pragma once

namespace fark::game::peers {

void clearHint();
void clearTutorial();
void resetZoom();

}  // namespace fark::game::peers
