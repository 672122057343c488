#include "game/services/bildirimScript.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace fark::game {

namespace {

PushService& pushService(Engine& e) {
  PushService* p = e.services().push.get();
  if (!p) throw MissingObject("no push service");
  return *p;
}

}  // namespace

void bildirimScript::onFirstFrame() {
  PushService& push = pushService(engine());
  // The service keeps its handlers for the whole run; a handler whose script has gone with its
  // scene does nothing.
  Ref<bildirimScript> self(this);
  push.addTokenReceived([self](const std::string& token) {
    if (auto* s = self.tryGet()) s->TokenReceived(token);
  });
  push.addMessageReceived([self](const PushMessage& m) {
    if (auto* s = self.tryGet()) s->MessageReceived(m);
  });
  subscribe();
}

void bildirimScript::subscribe() { pushService(engine()).subscribe(kTopic); }

void bildirimScript::TokenReceived(const std::string&) {}

void bildirimScript::MessageReceived(const PushMessage& message) {
  log::info("Received a new message from: " + message.from);
}

}  // namespace fark::game
