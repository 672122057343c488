/*
 * Decides review requests by the age of the last recorded showing, and launches the dialog through
 * the presenter. Both calls return an operation that is still pending, completed later by work
 * posted to the engine or by the dialog's closing. A launch stores the time that later requests
 * compare against; it does not check the quota itself. No callback captures the service: each
 * holds the operation and, for an open dialog, the shared showing flag.
 */
#include "platform/services/LocalReviewService.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SafeRead.h"
#include "platform/Trace.h"

namespace fark {

namespace {

// A review call in flight; the service completes it from a posted callback.
class LocalReviewOperation : public ReviewOperation {
 public:
  bool done() const override { return done_; }
  std::string error() const override { return error_; }
  std::shared_ptr<ReviewInfo> result() const override { return result_; }
  // An empty error means success. A granted request also carries an info, while a launch ends with
  // a null result either way.
  void complete(std::string error, std::shared_ptr<ReviewInfo> result) {
    error_ = std::move(error);
    result_ = std::move(result);
    done_ = true;
  }

 private:
  bool done_ = false;
  std::string error_;
  std::shared_ptr<ReviewInfo> result_;
};

std::int64_t systemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

// An empty clock is replaced by the system one, so now_ can be called unchecked. An empty
// presenter stays empty, and launchReviewFlow() tests for it.
LocalReviewService::LocalReviewService(Engine& engine, std::string recordPath, Clock now, Present present)
    : engine_(engine),
      path_(std::move(recordPath)),
      now_(now ? std::move(now) : Clock(systemNow)),
      present_(std::move(present)) {}

// Returns -1 for "never shown". With a record path the file alone decides and is read again on
// each call; the memory value counts only without a path.
std::int64_t LocalReviewService::lastShown() const {
  if (path_.empty()) return memoryLastShown_;
  FileRead file = readRegularFile(path_, kMaxRecordBytes);
  if (file.status == FileRead::Status::Missing) return -1;
  if (!file.ok()) {
    log::warn(path_ + ": unreadable review record (" + file.reason + "), taken as never shown");
    return -1;
  }
  try {
    // Bad JSON, a missing key and a value of the wrong type all throw, and end in the catch below.
    auto j = nlohmann::json::parse(file.bytes);
    return j.at("lastShown").get<std::int64_t>();
  } catch (const std::exception& e) {
    // Only a courtesy limit rests on this file; a damaged one just lets the dialog show.
    log::warn(path_ + ": unreadable review record (" + e.what() + "), taken as never shown");
    return -1;
  }
}

// A failed write is only logged, so the launch goes on.
void LocalReviewService::recordShown(std::int64_t when) {
  memoryLastShown_ = when;
  if (path_.empty()) return;
  std::string err;
  if (!Prefs::writeDurably(path_, nlohmann::json{{"lastShown", when}}.dump() + "\n", err))
    log::warn("cannot record the review showing: " + err);
}

std::shared_ptr<ReviewOperation> LocalReviewService::requestReviewFlow() {
  auto op = std::make_shared<LocalReviewOperation>();
  std::int64_t last = lastShown();
  // The limit is 259200 seconds: a showing at 1000000 still blocks a request at 1259199, and one
  // at 1259200 is granted.
  bool quota = last >= 0 && now_() - last < kQuotaSeconds;
  Trace::get().event("review", {{"action", "request"}, {"result", quota ? "quota" : "granted"}});
  engine_.post([op, quota] {
    if (quota)
      op->complete("quota", nullptr);
    else
      op->complete("", std::make_shared<ReviewInfo>(ReviewInfo{"local-review"}));
  });
  return op;
}

std::shared_ptr<ReviewOperation> LocalReviewService::launchReviewFlow(std::shared_ptr<ReviewInfo> info) {
  auto op = std::make_shared<LocalReviewOperation>();
  if (!info) {
    engine_.post([op] { op->complete("no review info", nullptr); });
    return op;
  }
  // Tested before recordShown(), so a repeated launch does not move the recorded time.
  if (*showing_) {
    // A second launch while the sheet is up shows nothing more and ends as the store's does.
    Trace::get().event("review", {{"action", "launch"}, {"result", "already shown"}});
    engine_.post([op] { op->complete("", nullptr); });
    return op;
  }
  recordShown(now_());
  Trace::get().event("review", {{"action", "launch"}, {"result", "shown"}});
  if (!present_) {
    engine_.post([op] { op->complete("", nullptr); });
    return op;
  }
  *showing_ = true;
  // The flag is raised before this call because a presenter may run the callback at once. Lowering
  // it before completing the operation lets whoever sees done() launch again.
  present_([showing = showing_, op] {
    *showing = false;
    op->complete("", nullptr);
  });
  return op;
}

}  // namespace fark
