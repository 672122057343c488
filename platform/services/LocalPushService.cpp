#include "platform/services/LocalPushService.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"

namespace fark {

namespace fs = std::filesystem;

LocalPushService::LocalPushService(Engine& engine, std::string inboxDir) : engine_(engine), inbox_(std::move(inboxDir)) {}

void LocalPushService::addTokenReceived(std::function<void(const std::string& token)> fn) {
  if (!fn) return;
  tokenHandlers_.push_back(fn);
  // A real service issues the token some time after registration, never inside the call.
  engine_.post([fn] { fn(kToken); });
}

void LocalPushService::addMessageReceived(std::function<void(const PushMessage&)> fn) {
  if (fn) messageHandlers_.push_back(std::move(fn));
}

void LocalPushService::subscribe(const std::string& topic) {
  topics_.insert(topic);
  Trace::get().event("push", {{"topic", topic}});
}

void LocalPushService::queue(PushMessage message) { queued_.push_back(std::move(message)); }

void LocalPushService::update() {
  // Messages wait until the game listens, as the real service holds them for a starting app.
  if (messageHandlers_.empty()) return;
  if (!queued_.empty()) {
    std::vector<PushMessage> now;
    now.swap(queued_);
    for (auto& m : now) handOver(m);
  }
  if (inbox_.empty()) return;
  std::error_code ec;
  if (!fs::is_directory(inbox_, ec)) return;
  std::vector<std::string> files;
  for (auto it = fs::directory_iterator(inbox_, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path().string());
  std::sort(files.begin(), files.end());  // a batch arrives in name order on every machine
  for (auto& f : files) deliver(f);
}

void LocalPushService::deliver(const std::string& file) {
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  PushMessage msg;
  try {
    auto j = nlohmann::json::parse(text);
    msg.from = j.at("from").get<std::string>();
    msg.body = j.at("body").get<std::string>();
  } catch (const std::exception& e) {
    // Set aside rather than deleted, so whoever wrote it can see what was wrong.
    log::error("push inbox: " + file + " is not a message {\"from\": text, \"body\": text} (" + e.what() +
               "); renamed to " + file + ".bad");
    std::error_code ec;
    fs::rename(file, file + ".bad", ec);
    if (ec) fs::remove(file, ec);
    return;
  }
  // Removed before delivery: a handler that fails must not get the same message every frame.
  std::error_code ec;
  if (!fs::remove(file, ec)) {
    log::error("push inbox: cannot remove " + file + "; not delivered (" + ec.message() + ")");
    return;
  }
  handOver(msg);
}

void LocalPushService::handOver(const PushMessage& msg) {
  Trace::get().event("push", {{"from", msg.from}, {"body", msg.body}});
  for (auto& h : std::vector(messageHandlers_)) engine_.guard("push message handler", [&] { h(msg); });
}

}  // namespace fark
