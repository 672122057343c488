// Whether a simulated network can reach its servers: the settings may switch the network off
// for a run, and otherwise the device's own reachability decides, as it does for a real one.
#pragma once
#include "platform/Engine.h"
#include "platform/services/Settings.h"

namespace fark {

inline bool simReachable(Engine& engine, const Settings& settings) {
  return settings.internet && engine.platform().internetReachable();
}

}  // namespace fark
