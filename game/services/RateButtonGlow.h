// The rate button: its image drifts through a list of colours to draw the eye, and a press
// asks the store for its rating dialog.
#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/services/Review.h"
#include "platform/ui/Image.h"

namespace fark::game {

class RateButtonGlow : public Behaviour<RateButtonGlow> {
 public:
  static const char* kindName() { return "RateButtonGlow"; }
  const char* className() const override { return "RateButtonGlow"; }

  Ref<Image> image;            // the image on this object, taken on the first frame
  float approachRate = 1;      // approach rate per second
  std::vector<Color> palette;  // cycled in order
  int colorIndex = 0;
  float t = 0;
  ReviewService* reviewManager = nullptr;
  std::shared_ptr<ReviewInfo> reviewInfo;

  void onFirstFrame() override;
  void onFrame() override;

  // Bound to the rate button: every press asks again, even while an earlier request runs.
  void rate();
  Routine requestReview();
};

}  // namespace fark::game
