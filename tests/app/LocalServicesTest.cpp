// The review, push and analytics services kept on the device.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalPushService.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/Services.h"
#include "tests/support/FileText.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

using test::slurp;
using test::put;

namespace fs = std::filesystem;


// The services finish their requests on engine frames, so tests move time with te.step() and read
// what was reported through trace.of(). Each test has its own folder for the record, inbox or
// event file, and no state carries over.
class LocalServicesTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::TestEngine te;
  test::TraceLog trace;
};

TEST_F(LocalServicesTest, AReviewIsGrantedNextFrameThenRefusedForThreeDays) {
  // The clock passed to the service captures this variable by reference, so assigning to it moves
  // time forward without waiting.
  std::int64_t now = 1'700'000'000;
  std::string record = (dir.path() / "review.json").string();
  LocalReviewService review(*te, record, [&] { return now; });

  auto request = review.requestReviewFlow();
  EXPECT_FALSE(request->done()) << "completes on a later frame, as the store's call does";
  te.step();
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->error(), "");
  ASSERT_NE(request->result(), nullptr);

  // A launch needs the info object from a finished request, which is why the request is stepped to
  // its end first.
  auto launch = review.launchReviewFlow(request->result());
  EXPECT_FALSE(launch->done());
  te.step();
  ASSERT_TRUE(launch->done());
  EXPECT_EQ(launch->error(), "");
  EXPECT_TRUE(fs::exists(record));

  struct Later {
    std::int64_t after;
    const char* error;
  };
  // The rows sit on both sides of the limit: one second short of the quota is still refused, and
  // exactly the quota is granted. They only request and never launch, so the stored showing does
  // not move and every row counts from the same moment.
  for (Later l : {Later{3600, "quota"}, Later{LocalReviewService::kQuotaSeconds - 1, "quota"},
                  Later{LocalReviewService::kQuotaSeconds, ""}}) {
    now = 1'700'000'000 + l.after;
    // A new service reads the record: the limit holds across runs.
    LocalReviewService again(*te, record, [&] { return now; });
    auto r = again.requestReviewFlow();
    te.step();
    ASSERT_TRUE(r->done());
    EXPECT_EQ(r->error(), l.error) << l.after;
    // Info and error exclude each other: a refused request gives a null result, a granted one an
    // empty error.
    EXPECT_EQ(r->result() != nullptr, std::string(l.error).empty());
  }
}

TEST_F(LocalServicesTest, ADamagedReviewRecordOnlyLetsTheDialogShow) {
  std::string record = (dir.path() / "review.json").string();
  // Cut off before its value, so it does not parse. It must count as no earlier showing, not as a
  // reason to refuse.
  put(record, "{\"lastShown\": ");
  LocalReviewService review(*te, record, [] { return std::int64_t{5}; });
  auto r = review.requestReviewFlow();
  te.step();
  EXPECT_EQ(r->error(), "");
  auto launch = review.launchReviewFlow(nullptr);
  te.step();
  EXPECT_FALSE(launch->error().empty()) << "a launch needs the request's info";
}

TEST_F(LocalServicesTest, InboxMessagesAreDeliveredOnceInNameOrderAndRemoved) {
  fs::path inbox = dir.path() / "inbox";
  fs::create_directories(inbox);
  LocalPushService push(*te, inbox.string());
  std::vector<std::string> tokens;
  std::vector<PushMessage> got;
  push.addTokenReceived([&](const std::string& t) { tokens.push_back(t); });
  push.addMessageReceived([&](const PushMessage& m) { got.push_back(m); });
  push.subscribe("/topics/Malvoreth");
  ASSERT_EQ(trace.of("push").size(), 1u);
  EXPECT_EQ(trace.of("push")[0]["topic"], "/topics/Malvoreth");
  // The subscription is traced at once but the token waits for the next frame, so handlers can
  // still be added after the service is made.
  EXPECT_TRUE(tokens.empty());
  te.step();
  EXPECT_EQ(tokens, std::vector<std::string>{LocalPushService::kToken});

  // Written before a.json, so that delivery in order of creation would give "second" first and
  // fail.
  put(inbox / "b.json", R"({"from": "/topics/Malvoreth", "body": "second"})");
  put(inbox / "a.json", R"({"from": "/topics/Malvoreth", "body": "first"})");
  put(inbox / "c.json.tmp", R"({"from": "x", "body": "still being written"})");
  // Valid JSON with a number where the sender's text belongs, so it fails on its content and not
  // on parsing.
  put(inbox / "bad.json", R"({"from": 3})");
  // The second call must neither deliver the two messages again nor report the bad one again.
  push.update();
  push.update();
  ASSERT_EQ(got.size(), 2u) << "each message once";
  EXPECT_EQ(got[0].body, "first");
  EXPECT_EQ(got[1].body, "second");
  EXPECT_EQ(got[0].from, "/topics/Malvoreth");
  EXPECT_FALSE(fs::exists(inbox / "a.json"));
  EXPECT_FALSE(fs::exists(inbox / "b.json"));
  EXPECT_TRUE(fs::exists(inbox / "c.json.tmp")) << "only *.json files are messages";
  // The added suffix keeps the content but takes the name out of the *.json pattern, so later
  // looks pass over it.
  EXPECT_TRUE(fs::exists(inbox / "bad.json.bad")) << "a bad message is set aside, not lost";
  ASSERT_EQ(trace.of("error").size(), 1u);
  EXPECT_NE(trace.of("error")[0]["message"].get<std::string>().find("bad.json"), std::string::npos);
}

TEST_F(LocalServicesTest, TheInboxIsLookedAtOnceASecondOfTheRun) {
  fs::path inbox = dir.path() / "inbox";
  fs::create_directories(inbox);
  LocalPushService push(*te, inbox.string());
  std::vector<double> arrivals;
  push.addMessageReceived([&](const PushMessage&) { arrivals.push_back(te->realTime()); });
  te.step();
  push.update();  // the first look, at the first frame
  const double firstLook = te->realTime();
  // Arrives just after a look, so it has to wait the whole interval for the next one.
  put(inbox / "m.json", R"({"from": "me", "body": "hi"})");
  // Stops at the first arrival; 120 frames are two seconds at 60 frames a second, enough for one
  // interval and a bound if the message never comes.
  for (int frame = 0; frame < 120 && arrivals.empty(); ++frame) {
    te.step();
    push.update();
  }
  ASSERT_EQ(arrivals.size(), 1u);
  // The interval is in microseconds and realTime() in seconds, hence the division: 1,000,000 would
  // give 1.0.
  EXPECT_NEAR(arrivals[0] - firstLook, LocalPushService::kScanIntervalUs / 1e6, 1e-9)
      << "neither every frame nor later than a second";
}

// A message the game cannot remove must not be delivered again and again, nor reported every
// frame, nor said to be renamed when it was not. Run in a child without the right to change
// the inbox (root may change any folder, so the child gives root up).
TEST_F(LocalServicesTest, AMessageThatCannotBeRemovedIsReportedOnceAndTruthfully) {
  fs::path inbox = dir.path() / "inbox", out = dir.path() / "out";
  fs::create_directories(inbox);
  fs::create_directories(out);
  put(inbox / "good.json", R"({"from": "me", "body": "hi"})");
  put(inbox / "broken.json", R"({"from": 3})");
  // Files can still be listed and read, but removing or renaming an entry needs write permission
  // on the folder, so both fail for the child.
  fs::permissions(inbox, fs::perms(0555));
  // The child may run under another user, so it needs a folder open to everyone for its result,
  // and the parent folder must let it pass through.
  fs::permissions(out, fs::perms(0777));
  fs::permissions(dir.path(), fs::perms(0755));
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The group goes first: once the user id is given up, the process no longer has the right to
    // change its group. Status 7 marks a failure here.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(7);
    // The child builds its own engine and trace, so only events from its own run are counted.
    test::TestEngine child;
    test::TraceLog errors;
    LocalPushService push(*child, inbox.string());
    int delivered = 0;
    push.addMessageReceived([&](const PushMessage&) { ++delivered; });
    for (int frame = 0; frame < 300; ++frame) {  // five seconds: five looks at the inbox
      child.step();
      push.update();
    }
    // Failures noted in the child would not reach the parent's test report, so it hands over plain
    // data and the parent does the checking.
    nlohmann::json result{{"delivered", delivered}, {"errors", nlohmann::json::array()}};
    for (auto& e : errors.of("error")) result["errors"].push_back(e["message"]);
    // The unnamed stream closes, and so flushes, at the end of this statement. That has to happen
    // before _exit, which runs no destructors.
    std::ofstream(out / "result.json") << result.dump();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Restored before the first check that can leave the test, so the folder can be emptied again
  // whatever the child did.
  fs::permissions(inbox, fs::perms(0755));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  auto result = nlohmann::json::parse(slurp(out / "result.json"));
  EXPECT_EQ(result["delivered"], 0) << "a message that stays would arrive again at every look";
  // One report for each of the two files. A report at every look would give ten over the five
  // looks.
  ASSERT_EQ(result["errors"].size(), 2u) << result.dump(2);
  for (auto& m : result["errors"]) {
    std::string text = m;
    EXPECT_EQ(text.find("renamed to"), std::string::npos) << "it was not renamed: " << text;
    EXPECT_NE(text.find("left where it is"), std::string::npos) << text;
    EXPECT_NE(text.find("Permission denied"), std::string::npos) << text;
  }
  EXPECT_TRUE(fs::exists(inbox / "good.json"));
  EXPECT_TRUE(fs::exists(inbox / "broken.json"));
}

TEST_F(LocalServicesTest, AFailingMessageHandlerDoesNotStopTheOthersNorRepeatTheMessage) {
  fs::path inbox = dir.path() / "inbox";
  fs::create_directories(inbox);
  LocalPushService push(*te, inbox.string());
  int later = 0;
  push.addMessageReceived([](const PushMessage&) { throw std::runtime_error("handler broke"); });
  push.addMessageReceived([&](const PushMessage&) { ++later; });
  put(inbox / "m.json", R"({"from": "me", "body": "hi"})");
  push.update();
  push.update();
  // One call shows two things: the handler after the throwing one still ran, and the second update
  // did not bring the message back.
  EXPECT_EQ(later, 1);
}

TEST_F(LocalServicesTest, AnalyticsAppendOneJsonLinePerEventAndTraceIt) {
  fs::path file = dir.path() / "analytics.jsonl";
  // Stands for a line left by an earlier run; opening the file must append and not empty it.
  put(file, "{\"name\":\"earlier\",\"params\":{}}\n");
  {
    LocalAnalytics analytics(file.string());
    analytics.logEvent("level_complete", {{"level_index", 7}});
    analytics.logEvent("level_start", {{"level_index", 8}});
    // Written as it happens, not when the service goes.
    EXPECT_NE(slurp(file).find("level_start"), std::string::npos);
  }
  std::istringstream in(slurp(file));
  std::vector<nlohmann::json> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  // The earlier line plus the two events. The trace below holds only two, since the earlier line
  // was never logged through the service.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "earlier");
  EXPECT_EQ(lines[1], (nlohmann::json{{"name", "level_complete"}, {"params", {{"level_index", 7}}}}));
  EXPECT_EQ(lines[2]["params"]["level_index"], 8);
  auto events = trace.of("analytics");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "level_complete");
  EXPECT_EQ(events[0]["params"]["level_index"], 7);
}

TEST_F(LocalServicesTest, LocalServicesKeepTheirFilesInTheDataFolder) {
  EngineConfig cfg;
  cfg.dataDir = dir.str();
  test::TestEngine engine(cfg);
  Settings settings;
  settings.gameId = "7654321";
  auto s = makeLocalServices(*engine, settings);
  EXPECT_EQ(s->settings.gameId, "7654321");
  // No inbox was set, so the services fill in a folder of that name inside the data folder.
  EXPECT_EQ(s->settings.inbox, (dir.path() / "inbox").string());
  ASSERT_TRUE(s->adUnits && s->placements && s->mediation && s->review && s->push && s->analytics);
  s->analytics->logEvent("level_start", {{"level_index", 1}});
  EXPECT_TRUE(fs::exists(dir.path() / "analytics.jsonl"));
  auto r = s->review->requestReviewFlow();
  engine.step();
  s->review->launchReviewFlow(r->result());
  // Checked with no frame after the launch, so the record has to be written during the launch call
  // itself, not when the launch completes.
  EXPECT_TRUE(fs::exists(dir.path() / "review.json"));
}

}  // namespace
}  // namespace fark
