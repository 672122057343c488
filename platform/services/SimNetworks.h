// Puts the three simulated rewarded-video networks into a set of services. They share one
// callback thread, so their calls reach the frame loop in the order they were made.
#pragma once
#include "platform/services/Services.h"

namespace fark {

class Engine;

void installSimNetworks(Services& services, Engine& engine, const Settings& settings);

}  // namespace fark
