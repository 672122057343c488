/*
 * Picks a title key from the reward, then writes title, note and skip caption into the services'
 * video screen texts. Only the title depends on the reward.
 */
#include "game/services/VideoScreenWords.h"

#include "game/words/Translations.h"
#include "game/services/AdManager.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace fark::game {

namespace {

// Compares by content: "time" gives "ads.timeAfter", while an empty or unlisted name falls through
// to "video.title".
const char* titleKeyFor(const std::string& reward) {
  if (reward == AdManager::kHintReward) return "ads.hintAfter";
  if (reward == AdManager::kTimeReward) return "ads.timeAfter";
  if (reward == AdManager::kResumeReward) return "ads.resumeAfter";
  return "video.title";
}

}  // namespace

void giveVideoScreenItsWords(Engine& engine, const std::string& reward) {
  if (!engine.hasServices()) return;
  const std::string language = engine.systemLanguage();
  VideoScreenTexts& words = engine.services().videoScreenTexts;
  words.title = Translations::text(titleKeyFor(reward), language);
  words.note = Translations::text("video.skipNote", language);
  words.skip = Translations::text("video.skip", language);
}

}  // namespace fark::game
