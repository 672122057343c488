// Hands the local rating dialog its words in the run's language, as the store's own sheet
// would speak the device's.
#pragma once

namespace fark {
class Engine;
}

namespace fark::game {

// Does nothing before a program or test has set the services.
void giveReviewDialogItsWords(Engine& engine);

}  // namespace fark::game
