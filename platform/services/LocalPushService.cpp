#include "platform/services/LocalPushService.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SafeRead.h"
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
  const std::int64_t now = engine_.realMicros();
  if (lastScanUs_ >= 0 && now - lastScanUs_ < kScanIntervalUs) return;
  lastScanUs_ = now;
  scanInbox();
}

void LocalPushService::scanInbox() {
  std::error_code ec;
  if (!fs::is_directory(inbox_, ec)) return;
  std::vector<std::string> files;
  std::set<std::string> seen;
  for (auto it = fs::directory_iterator(inbox_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    std::string f = it->path().string();
    seen.insert(f);
    if (!leftAlone_.count(f)) files.push_back(f);
  }
  // Forget what has gone, so a new file of the same name is read again.
  std::erase_if(leftAlone_, [&](const std::string& f) { return !seen.count(f); });
  std::sort(files.begin(), files.end());  // a batch arrives in name order on every machine
  for (auto& f : files) deliver(f);
}

void LocalPushService::leaveAlone(const std::string& file, const std::string& why) {
  if (leftAlone_.insert(file).second) log::error("push inbox: " + file + ": " + why);
}

void LocalPushService::deliver(const std::string& file) {
  FileRead read = readRegularFile(file, kMaxMessageBytes);
  if (read.status == FileRead::Status::Missing) return;  // taken away since the listing
  if (read.status == FileRead::Status::NotRegular || read.status == FileRead::Status::Failed) {
    leaveAlone(file, "cannot be read (" + read.reason + "); left where it is and not delivered");
    return;
  }
  PushMessage msg;
  std::string fault;
  if (read.status == FileRead::Status::TooLarge) {
    fault = read.reason;
  } else {
    try {
      auto j = nlohmann::json::parse(read.bytes);
      msg.from = j.at("from").get<std::string>();
      msg.body = j.at("body").get<std::string>();
    } catch (const std::exception& e) {
      fault = e.what();
    }
  }
  std::error_code ec;
  if (!fault.empty()) {
    // Set aside rather than deleted, so whoever wrote it can see what was wrong.
    const std::string what = "is not a message {\"from\": text, \"body\": text} (" + fault + ")";
    fs::rename(file, file + ".bad", ec);
    if (!ec) {
      log::error("push inbox: " + file + " " + what + "; renamed to " + file + ".bad");
      return;
    }
    std::string renameError = ec.message();
    if (fs::remove(file, ec)) {
      log::error("push inbox: " + file + " " + what + "; cannot rename it (" + renameError + "), so it was removed");
      return;
    }
    leaveAlone(file, what + "; it can be neither renamed (" + renameError + ") nor removed (" + ec.message() +
                         "), so it is left where it is");
    return;
  }
  // Removed before delivery: a handler that fails must not get the same message again.
  if (!fs::remove(file, ec)) {
    if (ec) leaveAlone(file, "cannot be removed (" + ec.message() + "); left where it is and not delivered, so that it "
                             "does not arrive again and again");
    return;
  }
  handOver(msg);
}

void LocalPushService::handOver(const PushMessage& msg) {
  Trace::get().event("push", {{"from", msg.from}, {"body", msg.body}});
  for (auto& h : std::vector(messageHandlers_)) engine_.guard("push message handler", [&] { h(msg); });
}

}  // namespace fark
