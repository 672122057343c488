// Push messaging: registers for the service's token and message notifications and subscribes
// this device to the game's broadcast topic. The game shows nothing itself when a message
// arrives; notifications are the operating system's business.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/services/Push.h"

namespace fark::game {

class PushMessages : public Behaviour<PushMessages> {
 public:
  static const char* kindName() { return "PushMessages"; }
  const char* className() const override { return "PushMessages"; }

  static constexpr const char* kTopic = "/topics/Malvoreth";

  void onFirstFrame() override;
  void subscribe();
  void handleToken(const std::string& token);
  void handleMessage(const PushMessage& message);
};

}  // namespace fark::game
