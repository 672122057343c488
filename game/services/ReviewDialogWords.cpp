/*
 * Looks up the rating dialog's five texts in the system language and writes them over those held
 * in the services.
 */
#include "game/services/ReviewDialogWords.h"

#include "game/words/Translations.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace fark::game {

void giveReviewDialogItsWords(Engine& engine) {
  if (!engine.hasServices()) return;
  // Read once, so that all five texts are looked up in the same language.
  const std::string language = engine.systemLanguage();
  ReviewDialogTexts& words = engine.services().reviewDialogTexts;
  words.title = Translations::text("review.title", language);
  words.ask = Translations::text("review.ask", language);
  words.later = Translations::text("review.later", language);
  words.submit = Translations::text("review.submit", language);
  words.chooseStar = Translations::text("review.chooseStar", language);
}

}  // namespace fark::game
