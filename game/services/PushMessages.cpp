#include "game/services/PushMessages.h"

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

void PushMessages::onFirstFrame() {
  PushService& push = pushService(engine());
  // The service keeps its handlers for the whole run; a handler whose script has gone with its
  // scene does nothing.
  Ref<PushMessages> self(this);
  push.addTokenReceived([self](const std::string& token) {
    if (auto* s = self.tryGet()) s->handleToken(token);
  });
  push.addMessageReceived([self](const PushMessage& m) {
    if (auto* s = self.tryGet()) s->handleMessage(m);
  });
  subscribe();
}

void PushMessages::subscribe() { pushService(engine()).subscribe(kTopic); }

void PushMessages::handleToken(const std::string&) {}

void PushMessages::handleMessage(const PushMessage& message) {
  log::info("Received a new message from: " + message.from);
}

}  // namespace fark::game
