// Push messaging: registers for the service's token and message notifications and subscribes
// this device to the game's broadcast topic. The game shows nothing itself when a message
// arrives; notifications are the operating system's business.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/services/Push.h"

namespace fark::game {

class bildirimScript : public Behaviour<bildirimScript> {
 public:
  static const char* kindName() { return "bildirimScript"; }
  const char* className() const override { return "bildirimScript"; }

  static constexpr const char* kTopic = "/topics/Malvoreth";

  void onFirstFrame() override;
  void subscribe();
  void TokenReceived(const std::string& token);
  void MessageReceived(const PushMessage& message);
};

}  // namespace fark::game
