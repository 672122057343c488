// The event channel: who hears what, in which order, and when in the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/EventChannel.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// Checks the event channel first on its own and then inside the engine's frame. The HeldChannel
// tests queue events, call deliver() and compare the whole log, so order, omissions and repeats
// all count. Inside the engine, Talker components publish and listen while writing to one shared
// log; playTalkers() runs them for five frames, and two tests judge that log for timing and for
// repeatability. The number in each event tells the log lines apart.
struct Ping {
  int n = 0;
};
// Has the same shape as Ping but is a separate type, which is what decides who hears it.
struct Pong {
  int n = 0;
};

using Log = std::vector<std::string>;

// A channel held as the engine holds it in a frame: publish only queues.
struct HeldChannel : ::testing::Test {
  // From here on an event waits in the queue until a test calls deliver().
  HeldChannel() { channel.hold(true); }
  EventChannel channel;
  Log log;
  std::function<void(const Ping&)> note(const std::string& who) {
    return [this, who](const Ping& p) { log.push_back(who + ":ping" + std::to_string(p.n)); };
  }
};

TEST_F(HeldChannel, EventsGoInPublishOrderAndEachToItsListenersInSubscriptionOrder) {
  // The handle must be kept in a variable, because a subscription ends with its handle.
  Subscription a = channel.subscribe<Ping>(note("a"));
  Subscription p = channel.subscribe<Pong>([this](const Pong& e) { log.push_back("p:pong" + std::to_string(e.n)); });
  Subscription b = channel.subscribe<Ping>(note("b"));
  channel.publish(Ping{1});
  channel.publish(Pong{2});
  channel.publish(Ping{3});
  EXPECT_TRUE(log.empty()) << "nothing is heard before the delivery";
  EXPECT_EQ(channel.pending(), 3u);
  channel.deliver();
  // Delivery goes event by event: both Ping listeners hear ping1 before p hears pong2, although p
  // subscribed ahead of b.
  EXPECT_EQ(log, (Log{"a:ping1", "b:ping1", "p:pong2", "a:ping3", "b:ping3"}));
  EXPECT_EQ(channel.pending(), 0u);
}

TEST_F(HeldChannel, AListenerEndedMidDeliveryHearsNothingMoreNotEvenTheEventInHand) {
  // Declared first so that the other listener's lambda can refer to it; the real subscription is
  // assigned further down.
  Subscription second;
  Subscription first = channel.subscribe<Ping>([&](const Ping& p) {
    log.push_back("first:ping" + std::to_string(p.n));
    // At this moment ping1 has not yet reached second, so ending it here must withhold even the
    // current event.
    if (p.n == 1) second.end();
  });
  second = channel.subscribe<Ping>(note("second"));
  {
    Subscription gone = channel.subscribe<Ping>(note("gone"));
  }  // a handle that goes ends its subscription
  channel.publish(Ping{1});
  channel.publish(Ping{2});
  channel.deliver();
  EXPECT_EQ(log, (Log{"first:ping1", "first:ping2"}));
  EXPECT_FALSE(second.active());
}

TEST_F(HeldChannel, WhatAListenerPublishesIsDeliveredInTheSameDeliveryAfterWhatWasQueued) {
  Subscription echo = channel.subscribe<Ping>([&](const Ping& p) {
    log.push_back("ping" + std::to_string(p.n));
    // The limit ends the chain: ping99 is heard but not answered.
    if (p.n < 10) channel.publish(Pong{p.n * 10});
  });
  Subscription pong = channel.subscribe<Pong>([&](const Pong& p) {
    log.push_back("pong" + std::to_string(p.n));
    if (p.n == 10) channel.publish(Ping{99});
  });
  channel.publish(Ping{1});
  channel.publish(Ping{2});
  channel.deliver();
  // The queue starts as ping1, ping2. Their answers pong10 and pong20 join behind them, and pong10
  // then adds ping99 at the very end.
  EXPECT_EQ(log, (Log{"ping1", "ping2", "pong10", "pong20", "ping99"}));
  EXPECT_EQ(channel.pending(), 0u);
}

TEST_F(HeldChannel, AListenerThatSubscribesMidDeliveryHearsOnlyWhatIsPublishedAfter) {
  Subscription late;
  Subscription first = channel.subscribe<Ping>([&](const Ping& p) {
    if (p.n == 1 && !late.active()) {
      late = channel.subscribe<Ping>(note("late"));
      // Published after late subscribed, so late hears it. Ping2 is delivered after that
      // subscription too, but it was queued earlier and is withheld.
      channel.publish(Ping{3});
    }
  });
  channel.publish(Ping{1});
  channel.publish(Ping{2});
  channel.deliver();
  EXPECT_EQ(log, (Log{"late:ping3"}));
}

TEST_F(HeldChannel, AFailingListenerIsReportedAndTheOthersStillHear) {
  std::vector<std::string> failures;
  channel.onFailure = [&](const char* what) { failures.emplace_back(what); };
  // Subscribed ahead of the good listener, so the event reaches that one only if delivery goes on
  // after the throw.
  Subscription bad = channel.subscribe<Ping>([](const Ping&) { throw MissingObject("missing sound"); });
  Subscription good = channel.subscribe<Ping>(note("good"));
  channel.publish(Ping{1});
  channel.deliver();
  EXPECT_EQ(log, (Log{"good:ping1"}));
  EXPECT_EQ(failures, (std::vector<std::string>{"missing sound"}));
}

TEST_F(HeldChannel, ListenersAnsweringEachOtherForeverCannotHoldTheFrame) {
  int heard = 0;
  Subscription loop = channel.subscribe<Ping>([&](const Ping& p) {
    ++heard;
    // Every ping heard queues another, so the queue would not run dry by itself.
    channel.publish(Ping{p.n + 1});
  });
  channel.publish(Ping{0});
  channel.deliver();
  EXPECT_EQ(static_cast<std::size_t>(heard), EventChannel::kMostInOneDelivery);
  // With a cap of N, pings 0 to N - 1 are heard, and the last of them leaves ping N in the queue.
  EXPECT_EQ(channel.pending(), 1u) << "the rest waits for the next delivery";
}

TEST(EventChannelReleased, IsDeliveredAtOnceWhenNotHeld) {
  EventChannel channel;
  Log log;
  Subscription s = channel.subscribe<Ping>([&](const Ping& p) { log.push_back(std::to_string(p.n)); });
  channel.publish(Ping{7});
  EXPECT_EQ(log, (Log{"7"}));
}

// --- inside the engine's frame ----------------------------------------------------------------

// Publishes in its frame hook and in a routine, and listens, noting where in the frame each
// thing happens.
class Talker : public Behaviour<Talker> {
 public:
  const char* className() const override { return "Talker"; }
  // Points to the log owned by playTalkers(); the scene builder sets it after adding the
  // component.
  Log* log = nullptr;
  std::string name;
  bool talks = false;

  void onCreate() override {
    // Passing the component ties the listening to its life, so no handle is kept. The lambda reads
    // log and name when an event arrives, by which time the builder has filled them in.
    engine().events().subscribe<Ping>(*this, [this](const Ping& p) {
      log->push_back(name + " hears ping" + std::to_string(p.n) + " in frame " + std::to_string(engine().frameCount()));
    });
  }
  void onFirstFrame() override {
    if (talks) startRoutine(talk(), "talk");
  }
  void onFrame() override {
    // Publishing stops after frame 4, so the fifth frame played has no ping from this hook.
    if (!talks || engine().frameCount() > 4) return;
    engine().events().publish(Ping{static_cast<int>(engine().frameCount())});
    // Written after the publish call: an immediate delivery would put the hearing line ahead of
    // this one.
    log->push_back(name + " published in frame " + std::to_string(engine().frameCount()));
  }
  // Started in frame 1, it publishes ping100 in frame 2 and ping200 at that frame's end.
  Routine talk() {
    co_await nextFrame();
    engine().events().publish(Ping{100});
    co_await endOfFrame();
    // After the delivery point: heard in the next frame.
    engine().events().publish(Ping{200});
  }
};

Log playTalkers() {
  // Declared before the engine, so the talkers' pointers to it stay valid until the engine is
  // gone.
  Log log;
  test::TestEngine te;
  Talker* doomed = nullptr;
  te->registerScene(0, SceneDef{"t", [&](Scene& s) {
                                  for (const char* n : {"ann", "bob", "cy"}) {
                                    Talker& t = s.create(n).add<Talker>();
                                    t.log = &log;
                                    t.name = n;
                                    t.talks = std::string(n) == "ann";
                                    if (std::string(n) == "cy") doomed = &t;
                                  }
                                }, {}});
  te->loadScene(0);
  te.step(2);
  // Destroyed while ping3 is delivered: its memory lingers to the end of the frame, but it
  // hears nothing more, not even what is published next in the same delivery.
  Subscription destroyer = te->events().subscribe<Ping>([&](const Ping& p) {
    if (p.n != 3) return;
    te->destroyImmediate(doomed->gameObject());
    te->events().publish(Ping{30});
  });
  // Plays frames 3 to 5, so ping4 also checks that cy stays silent in a later delivery.
  te.step(3);
  return log;
}

TEST(EventChannelInTheFrame, DeliveredAfterThePublisherIsDoneInTheSameFrameToLivingListenersOnly) {
  Log log = playTalkers();
  // Gives a line's position in the log. A missing line fails the check inside, so the comparisons
  // with 0 below serve to require that the line is there.
  auto at = [&](const std::string& line) {
    auto it = std::find(log.begin(), log.end(), line);
    EXPECT_NE(it, log.end()) << line;
    return it - log.begin();
  };
  EXPECT_LT(at("ann published in frame 1"), at("ann hears ping1 in frame 1")) << "the publisher finishes first";
  EXPECT_LT(at("bob hears ping1 in frame 1"), at("cy hears ping1 in frame 1")) << "subscription order";
  // The routine's event of frame 2 comes after the frame hook's: routines step after onFrame.
  EXPECT_LT(at("ann hears ping2 in frame 2"), at("ann hears ping100 in frame 2"));
  EXPECT_GE(at("ann hears ping200 in frame 3"), 0) << "published after the delivery point, heard in the next frame";
  EXPECT_GE(at("bob hears ping3 in frame 3"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "cy hears ping3 in frame 3"), 1) << "heard before its destruction";
  EXPECT_GE(at("bob hears ping30 in frame 3"), 0);
  for (const auto& line : log) {
    EXPECT_EQ(line.find("cy hears ping30"), std::string::npos) << line;
    EXPECT_EQ(line.find("cy hears ping4"), std::string::npos) << line;
  }
}

TEST(EventChannelInTheFrame, TwoRunsHearTheSameThingsInTheSameOrder) {
  Log first = playTalkers();
  Log second = playTalkers();
  // Two empty logs would be equal as well, so the run must have logged something.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace fark
