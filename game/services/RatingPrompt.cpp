/*
 * Runs the store's review flow after an early win in two steps: request a ReviewInfo, then launch
 * the dialog with it, polling each operation once a frame.
 */
#include "game/services/RatingPrompt.h"

#include "game/events/LevelEvents.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace fark::game {

void RatingPrompt::onCreate() {
  // Asked once the win panel's stars have shown, so the store's sheet never covers them.
  engine().events().subscribe<WinStarsShown>(*this, [this](const WinStarsShown& e) {
    // Level 4 still asks and level 5 does not; a daily win never asks, whatever its level.
    if (!e.played.daily && e.played.level <= kLastAskingLevel) startRoutine(requestReview(), "requestReview");
  });
}

Routine RatingPrompt::requestReview() {
  co_await endOfFrame();
  reviewManager = engine().services().review.get();
  if (!reviewManager) throw MissingObject("no review service");
  auto request = reviewManager->requestReviewFlow();
  while (!request->done()) co_await nextFrame();
  // A failed request ends quietly before its result is read.
  if (!request->error().empty()) co_return;
  reviewInfo = request->result();
  auto launch = reviewManager->launchReviewFlow(reviewInfo);
  while (!launch->done()) co_await nextFrame();
  // Released before the error check, so a failed launch drops it too.
  reviewInfo.reset();
  if (!launch->error().empty()) co_return;
  co_await nextFrame();
}

}  // namespace fark::game
