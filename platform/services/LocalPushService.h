// Push messages delivered locally: each INBOX/*.json file ({"from": ..., "body": ...}), and
// each message the program queues, is handed to the message handlers once; inbox files are
// deleted. Writers should write another name and
// rename it to *.json, so a half-written file is never read.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/Push.h"

namespace fark {

class Engine;

class LocalPushService : public PushService {
 public:
  // An empty inbox folder delivers nothing.
  LocalPushService(Engine& engine, std::string inboxDir);
  void addTokenReceived(std::function<void(const std::string& token)> fn) override;
  void addMessageReceived(std::function<void(const PushMessage&)> fn) override;
  void subscribe(const std::string& topic) override;
  void update() override;
  // A message handed over by the program (from its command line), delivered at the next
  // update as if it had arrived in the inbox.
  void queue(PushMessage message);
  const std::set<std::string>& topics() const { return topics_; }

  static constexpr const char* kToken = "local-device-token";

 private:
  void deliver(const std::string& file);
  void handOver(const PushMessage& msg);
  Engine& engine_;
  std::string inbox_;
  std::vector<std::function<void(const std::string&)>> tokenHandlers_;
  std::vector<std::function<void(const PushMessage&)>> messageHandlers_;
  std::set<std::string> topics_;
  std::vector<PushMessage> queued_;
};

}  // namespace fark
