/*
 * Puts the "ads.novideo" text, in the system language, on a Notice for kSeconds (2).
 */
#include "game/services/NoVideoNotice.h"

#include "game/words/Translations.h"
#include "platform/Engine.h"
#include "platform/ui/Notice.h"

namespace fark::game {

void NoVideoNotice::show(Engine& engine) {
  Notice::show(engine, Translations::text("ads.novideo", engine.systemLanguage()), kSeconds);
}

}  // namespace fark::game
