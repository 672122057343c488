/*
 * Creates one callback worker and stores three networks built around it in services.
 */
#include "platform/services/SimNetworks.h"

#include <memory>

#include "platform/services/SimAdUnitNetwork.h"
#include "platform/services/SimCallbackThread.h"
#include "platform/services/SimMediationNetwork.h"
#include "platform/services/SimPlacementNetwork.h"

namespace fark {

void installSimNetworks(Services& services, Engine& engine, const Settings& settings) {
  // The networks keep shared ownership, so the worker outlives this function and is joined once
  // the last owner is gone.
  auto thread = std::make_shared<SimCallbackThread>(engine);
  services.adUnits = std::make_unique<SimAdUnitNetwork>(engine, settings, thread);
  services.placements = std::make_unique<SimPlacementNetwork>(engine, settings, thread);
  services.mediation = std::make_unique<SimMediationNetwork>(engine, settings, thread);
}

}  // namespace fark
