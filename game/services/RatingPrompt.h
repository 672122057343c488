// Asks the store for a rating after one of the first wins (levels 1 to 4), once the win
// panel and its stars have shown.
#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/services/Review.h"

namespace fark::game {

class RatingPrompt : public Behaviour<RatingPrompt> {
 public:
  static const char* kindName() { return "RatingPrompt"; }
  const char* className() const override { return "RatingPrompt"; }

  static constexpr int kLastAskingLevel = 4;

  ReviewService* reviewManager = nullptr;
  std::shared_ptr<ReviewInfo> reviewInfo;  // held from the request until the launch ends

  void onCreate() override;
  Routine requestReview();
};

}  // namespace fark::game
