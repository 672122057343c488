// Calls from level play into the scripts the other parts of the level scene bring: the hint
// (clearHint), the first-level Tutorial (clearTutorial, endTutorial, tutorialAsksToRead) and
// the Zoom (resetZoom). Each acts
// only when that script's instance exists, so level play runs the same with or without them.
#pragma once

namespace fark::game::peers {

void clearHint();
void clearTutorial();
void endTutorial();
bool tutorialAsksToRead();
void resetZoom();

}  // namespace fark::game::peers
