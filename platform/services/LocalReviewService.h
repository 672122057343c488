// The store review, played locally: a request is granted unless the dialog was shown in the
// last three days (then it fails with "quota"), and a launch records when it was shown in
// DATA/review.json. Both complete on the next frame, as the store's own calls complete later.
#pragma once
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
  // An empty record path keeps the last showing in memory only.
  LocalReviewService(Engine& engine, std::string recordPath, Clock now = {});
  std::shared_ptr<ReviewOperation> requestReviewFlow() override;
  std::shared_ptr<ReviewOperation> launchReviewFlow(std::shared_ptr<ReviewInfo> info) override;

  static constexpr std::int64_t kQuotaSeconds = 3 * 24 * 3600;

 private:
  std::int64_t lastShown() const;
  void recordShown(std::int64_t when);
  Engine& engine_;
  std::string path_;
  Clock now_;
  std::int64_t memoryLastShown_ = -1;
};

}  // namespace fark
