// The store review, played locally: a request is granted unless the dialog was shown in the
// last three days (then it fails with "quota"), and a launch records when it was shown in
// DATA/review.json. A request completes on the next frame, as the store's own call completes
// later. A launch shows the rating dialog through `present` and completes when the player
// closes it; without a presenter (tests) it completes on the next frame.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/Review.h"

namespace fark {

class Engine;

class LocalReviewService : public ReviewService {
 public:
  using Clock = std::function<std::int64_t()>;  // seconds since the epoch
  // Puts the dialog up; `closed` must run once, when the player leaves it.
  using Present = std::function<void(std::function<void()> closed)>;
  // An empty record path keeps the last showing in memory only.
  LocalReviewService(Engine& engine, std::string recordPath, Clock now = {}, Present present = {});
  std::shared_ptr<ReviewOperation> requestReviewFlow() override;
  std::shared_ptr<ReviewOperation> launchReviewFlow(std::shared_ptr<ReviewInfo> info) override;

  static constexpr std::int64_t kQuotaSeconds = 3 * 24 * 3600;
  static constexpr std::size_t kMaxRecordBytes = 64u << 10;

 private:
  std::int64_t lastShown() const;
  void recordShown(std::int64_t when);
  Engine& engine_;
  std::string path_;
  Clock now_;
  Present present_;
  std::int64_t memoryLastShown_ = -1;
  // The store shows one sheet at a time. Shared with the open dialog, which may outlive us.
  std::shared_ptr<bool> showing_ = std::make_shared<bool>(false);
};

}  // namespace fark
