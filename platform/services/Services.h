// Every outside service the game reaches, each behind an interface with a local implementation.
#pragma once
#include <memory>
#include <string>

#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/Push.h"
#include "platform/services/Review.h"
#include "platform/services/Settings.h"

namespace fark {

class Engine;

struct Services {
  Settings settings;
  std::unique_ptr<AdUnitNetwork> adUnits;
  std::unique_ptr<PlacementNetwork> placements;
  std::unique_ptr<MediationNetwork> mediation;
  std::unique_ptr<ReviewService> review;
  std::unique_ptr<PushService> push;
  std::unique_ptr<Analytics> analytics;
  ReviewDialogTexts reviewDialogTexts;
  VideoScreenTexts videoScreenTexts;
  ~Services();
};

// The files the local services keep in the data folder.
inline constexpr const char* kReviewRecordFile = "review.json";
inline constexpr const char* kAnalyticsFile = "analytics.jsonl";
inline constexpr const char* kInboxFolder = "inbox";

// The offline implementations: simulated networks, our own review dialog, a local inbox, and
// analytics appended to a file.
std::unique_ptr<Services> makeLocalServices(Engine& engine, Settings settings);

}  // namespace fark
