// Push messaging: handlers for tokens and messages, and topic subscription.
#pragma once
#include <functional>
#include <string>

namespace fark {

struct PushMessage {
  std::string from;
  std::string body;
};

class PushService {
 public:
  virtual ~PushService() = default;
  virtual void addTokenReceived(std::function<void(const std::string& token)> fn) = 0;
  virtual void addMessageReceived(std::function<void(const PushMessage&)> fn) = 0;
  virtual void subscribe(const std::string& topic) = 0;  // asynchronous, result not reported
  virtual void update() = 0;                              // polls the inbox once a frame
};

}  // namespace fark
