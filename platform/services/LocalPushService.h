// Push messages delivered locally: each INBOX/*.json file ({"from": ..., "body": ...}), and
// each message the program queues, is handed to the message handlers once; inbox files are
// deleted. Writers should write another name and rename it to *.json, so a half-written file
// is never read. The folder is looked at once a second of the run at most: a phone's push
// arrives when it arrives, and a folder of many files must not cost every frame.
#pragma once
#include <cstddef>
#include <cstdint>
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
  static constexpr std::int64_t kScanIntervalUs = 1000000;
  static constexpr std::size_t kMaxMessageBytes = 64u << 10;

 private:
  void scanInbox();
  void deliver(const std::string& file);
  void handOver(const PushMessage& msg);
  // A file that cannot be read, set aside or removed is said once, then left alone.
  void leaveAlone(const std::string& file, const std::string& why);
  Engine& engine_;
  std::string inbox_;
  std::vector<std::function<void(const std::string&)>> tokenHandlers_;
  std::vector<std::function<void(const PushMessage&)>> messageHandlers_;
  std::set<std::string> topics_;
  std::vector<PushMessage> queued_;
  std::int64_t lastScanUs_ = -1;
  std::set<std::string> leftAlone_;
};

}  // namespace fark
