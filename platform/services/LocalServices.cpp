// The offline services, wired to one engine and one set of settings.
#include <filesystem>

#include "platform/Engine.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalPushService.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/ReviewDialog.h"
#include "platform/services/Services.h"
#include "platform/services/SimNetworks.h"

namespace fark {

Services::~Services() = default;

std::unique_ptr<Services> makeLocalServices(Engine& engine, Settings settings) {
  namespace fs = std::filesystem;
  const std::string& data = engine.config().dataDir;
  // Without a data folder the paths come out empty, which makes the review service keep its record
  // in memory.
  auto inData = [&](const char* name) { return data.empty() ? std::string() : (fs::path(data) / name).string(); };
  // A folder named in the settings wins over the default. This runs before the settings are
  // copied, so the stored copy, the networks and the push service all get the final folder.
  if (settings.inbox.empty()) settings.inbox = inData(kInboxFolder);

  auto s = std::make_unique<Services>();
  s->settings = settings;
  installSimNetworks(*s, engine, settings);
  // The presenter keeps this pointer for later launches, so the engine must outlive the services.
  Engine* e = &engine;
  s->review = std::make_unique<LocalReviewService>(engine, inData(kReviewRecordFile), LocalReviewService::Clock{},
                                                   [e](std::function<void()> closed) { ReviewDialog::open(*e, std::move(closed)); });
  s->push = std::make_unique<LocalPushService>(engine, settings.inbox);
  s->analytics = std::make_unique<LocalAnalytics>(inData(kAnalyticsFile));
  return s;
}

}  // namespace fark
