#include "game/services/RateButtonGlow.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace fark::game {

void RateButtonGlow::onFirstFrame() { image = gameObject().get<Image>(); }

void RateButtonGlow::onFrame() {
  if (palette.empty()) return;  // nothing to cycle through
  float k = std::clamp(approachRate * static_cast<float>(engine().deltaTime()), 0.f, 1.f);
  Image& img = image.get();
  img.color = lerp(img.color, palette.at(static_cast<std::size_t>(colorIndex)), k);
  t = lerp(t, 1, k);
  // The colour and t close in by the same factor, so the target moves on once the colour has
  // covered nine tenths of its way, never snapping onto it.
  if (t > 0.9f) {
    colorIndex = (colorIndex + 1) % static_cast<int>(palette.size());
    t = 0;
  }
}

void RateButtonGlow::rate() { startRoutine(requestReview(), "requestReview"); }

Routine RateButtonGlow::requestReview() {
  ReviewService* review = engine().services().review.get();
  if (!review) throw MissingObject("no review service");
  reviewManager = review;
  std::shared_ptr<ReviewOperation> request = reviewManager->requestReviewFlow();
  while (!request->done()) co_await nextFrame();
  if (!request->error().empty()) co_return;
  reviewInfo = request->result();
  std::shared_ptr<ReviewOperation> launch = reviewManager->launchReviewFlow(reviewInfo);
  while (!launch->done()) co_await nextFrame();
  reviewInfo.reset();
  if (!launch->error().empty()) co_return;
  co_await nextFrame();
}

}  // namespace fark::game
