#include "game/services/colorAlpha.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace fark::game {

void colorAlpha::onFirstFrame() { image = gameObject().get<Image>(); }

void colorAlpha::onFrame() {
  if (myColor.empty()) return;  // nothing to cycle through
  float k = std::clamp(lerptime * static_cast<float>(engine().deltaTime()), 0.f, 1.f);
  Image& img = image.get();
  img.color = lerp(img.color, myColor.at(static_cast<std::size_t>(indexcolor)), k);
  t = lerp(t, 1, k);
  // The colour and t close in by the same factor, so the target moves on once the colour has
  // covered nine tenths of its way, never snapping onto it.
  if (t > 0.9f) {
    indexcolor = (indexcolor + 1) % static_cast<int>(myColor.size());
    t = 0;
  }
}

void colorAlpha::rate() { startRoutine(RequestRewievs(), "RequestRewievs"); }

Routine colorAlpha::RequestRewievs() {
  ReviewService* review = engine().services().review.get();
  if (!review) throw MissingObject("no review service");
  _reviewManager = review;
  std::shared_ptr<ReviewOperation> request = _reviewManager->requestReviewFlow();
  while (!request->done()) co_await nextFrame();
  if (!request->error().empty()) co_return;
  _playReviewInfo = request->result();
  std::shared_ptr<ReviewOperation> launch = _reviewManager->launchReviewFlow(_playReviewInfo);
  while (!launch->done()) co_await nextFrame();
  _playReviewInfo.reset();
  if (!launch->error().empty()) co_return;
  co_await nextFrame();
}

}  // namespace fark::game
