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

class colorAlpha : public Behaviour<colorAlpha> {
 public:
  static const char* kindName() { return "colorAlpha"; }
  const char* className() const override { return "colorAlpha"; }

  Ref<Image> image;            // the image on this object, taken on the first frame
  float lerptime = 1;          // approach rate per second
  std::vector<Color> myColor;  // cycled in order
  int indexcolor = 0;
  float t = 0;
  ReviewService* _reviewManager = nullptr;
  std::shared_ptr<ReviewInfo> _playReviewInfo;

  void onFirstFrame() override;
  void onFrame() override;

  // Bound to the rate button: every press asks again, even while an earlier request runs.
  void rate();
  Routine RequestRewievs();
};

}  // namespace fark::game
