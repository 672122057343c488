// The object tree and lifecycle as game scripts rely on them.
#include <gtest/gtest.h>

#include "platform/CloneMap.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// The tests build small trees of Recorder components, whose lifecycle hooks append "id:hook" to
// the vector this points at. The fixture aims it at its own events before each test and clears it
// afterwards, so hooks that run while the engine is torn down log nothing. A test builds its tree
// through scene(), drives the engine, and compares what take() returns with the expected order.
// Others hold Ref handles and check when an object dies, or check placement and lookup by name.
std::vector<std::string>* g_events = nullptr;

class Recorder : public Behaviour<Recorder> {
 public:
  std::string id;
  // Without remap a copy's buddy would still point into the template.
  Ref<GameObject> buddy;  // a reference into the same tree, remapped on copies
  bool throwOnEnable = false;
  const char* className() const override { return "Recorder"; }
  void log(const std::string& what) {
    if (g_events) g_events->push_back(id + ":" + what);
  }
  void onCreate() override { log("create"); }
  // Logs before it throws, so a failing hook still leaves its entry.
  void onEnable() override {
    log("enable");
    if (throwOnEnable) throw MissingObject("nothing here");
  }
  void onFirstFrame() override { log("first"); }
  void onFrame() override { log("frame"); }
  void onDisable() override { log("disable"); }
  void onDestroy() override { log("destroy"); }
  // Called for a copy: the map swaps a reference to a copied object for its counterpart in the
  // copy.
  void remap(const CloneMap& m) override { m(buddy); }
};

class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events = &events; }
  void TearDown() override { g_events = nullptr; }
  // Registers the tree as scene 0 and loads it at once. Lambdas may capture the test's locals by
  // reference, since build has run when this returns.
  Scene& scene(std::function<void(Scene&)> build) {
    te->registerScene(0, SceneDef{"test", std::move(build), {}});
    return te->loadScene(0);
  }
  // Returns the events and empties the list, so each check sees only what happened since the last
  // one.
  std::vector<std::string> take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
  test::TestEngine te;
};

TEST_F(ObjectsTest, LifecycleRunsInTreeOrderAndFirstFrameBeforeFrame) {
  scene([](Scene& s) {
    auto& a = s.create("a");
    // The id is set after add, yet the create entry carries it: hooks wait until the build
    // function has finished.
    a.add<Recorder>().id = "a";
    auto& b = s.create("b", &a);
    b.add<Recorder>().id = "b";
  });
  EXPECT_EQ(take(), (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
  // The first-frame hooks of the whole tree run before any frame hook, so b is ready when a's
  // first onFrame runs.
  te.step();
  EXPECT_EQ(take(), (std::vector<std::string>{"a:first", "b:first", "a:frame", "b:frame"}));
  te.step();
  EXPECT_EQ(take(), (std::vector<std::string>{"a:frame", "b:frame"}));
}

TEST_F(ObjectsTest, DeactivatingAParentDisablesEverythingBelowAndReactivatingEnablesAgain) {
  GameObject* parent = nullptr;
  scene([&](Scene& s) {
    parent = &s.create("p");
    auto& c = s.create("c", parent);
    c.add<Recorder>().id = "c";
    auto& off = s.create("off", parent);
    // Switched off before loading ends, so its Recorder gets no create or enable.
    off.setActive(false);
    off.add<Recorder>().id = "off";
  });
  te.step();
  // Drops the start-up events.
  take();
  parent->setActive(false);
  EXPECT_EQ(take(), (std::vector<std::string>{"c:disable"}));
  te.step();
  EXPECT_TRUE(take().empty()) << "nothing below an inactive parent runs";
  parent->setActive(true);
  // Only enable runs again; create and first-frame belong to the first activation and first frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"c:enable"}));
  // An object that was switched off itself stays off, and never got its onCreate.
  EXPECT_FALSE(parent->child(1).activeInHierarchy());
  // Child 1 is "off". Its first activation brings the create it missed, then enable.
  parent->child(1).setActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"off:create", "off:enable"}));
}

TEST_F(ObjectsTest, AFailingHookIsLoggedAndOnlyThatHookStops) {
  test::TraceLog trace;
  scene([](Scene& s) {
    auto& a = s.create("a");
    auto& r = a.add<Recorder>();
    r.id = "a";
    r.throwOnEnable = true;
    s.create("b").add<Recorder>().id = "b";
  });
  EXPECT_EQ(take(), (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
  auto errors = trace.of("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]["message"].get<std::string>().find("nothing here"), std::string::npos);
  te.step();
  // The throw costs a nothing but the rest of that hook: its first-frame and frame hooks still
  // run, and b is untouched.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:first", "b:first", "a:frame", "b:frame"}));
}

TEST_F(ObjectsTest, CopyKeepsLocalPlacementAndPointsInnerReferencesAtTheCopy) {
  GameObject *templ = nullptr, *holder = nullptr;
  scene([&](Scene& s) {
    holder = &s.create("holder");
    holder->setLocalPosition({100, 100, 0});
    holder->setLocalScale({2, 2, 1});
    templ = &s.create("star");
    templ->setLocalPosition({5, 6, 0});
    templ->setLocalScale({3, 3, 1});
    // An inactive template gets no hooks, so the "t" events further down can only come from the
    // copy.
    templ->setActive(false);
    auto& child = s.create("glow", templ);
    auto& r = templ->add<Recorder>();
    r.id = "t";
    r.buddy = &child;
  });
  GameObject& copy = te->instantiate(*templ, holder);
  EXPECT_EQ(copy.localPosition(), (Vec3{5, 6, 0}));
  EXPECT_EQ(copy.localScale(), (Vec3{3, 3, 1}));
  // The local (5, 6) is kept and seen through the holder: 100 + 2 × 5 = 110 and 100 + 2 × 6 = 112.
  EXPECT_EQ(copy.position(), (Vec3{110, 112, 0}));
  EXPECT_EQ(copy.parent(), holder);
  EXPECT_FALSE(copy.activeSelf()) << "the copy keeps the template's own activity";
  EXPECT_TRUE(take().empty()) << "an inactive copy is not created yet";
  copy.setActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"t:create", "t:enable"}));
  // The copy's buddy is the copy's own child, and the template's still points at the template's
  // child.
  EXPECT_EQ(&copy.require<Recorder>().buddy.get(), &copy.child(0));
  EXPECT_EQ(&templ->require<Recorder>().buddy.get(), &templ->child(0));
}

TEST_F(ObjectsTest, DestroyedObjectsFailLoudlyThroughReferences) {
  GameObject* a = nullptr;
  scene([&](Scene& s) {
    a = &s.create("a");
    a->add<Recorder>().id = "a";
  });
  Ref<GameObject> ref(a);
  Ref<Recorder> comp(a->get<Recorder>());
  te->destroy(*a);
  EXPECT_TRUE(ref.alive()) << "removal waits for the end of the frame";
  te.step();
  EXPECT_FALSE(ref.alive());
  EXPECT_THROW(ref.get(), MissingObject);
  // The component goes with its object, so a reference to it fails in the same way.
  EXPECT_THROW(comp->id, MissingObject);
  EXPECT_EQ(te->find("a"), nullptr);
  // A reference that was never set throws like a dead one.
  Ref<GameObject> unset;
  EXPECT_THROW(unset.get(), MissingObject);
}

TEST_F(ObjectsTest, DelayedRemovalAndDelayedCallsRunInGameTime) {
  GameObject* a = nullptr;
  scene([&](Scene& s) {
    a = &s.create("a");
    a->add<Recorder>().id = "a";
  });
  Ref<GameObject> ref(a);
  int calls = 0;
  a->require<Recorder>().invoke([&] { ++calls; }, 0.5);
  te->destroy(*a, 1.0);
  // The steps add up to 0.49, 0.51, 0.99 and 1.01 s, just before and just after the call at 0.5
  // and the removal at 1.0.
  te.stepSeconds(0.49);
  EXPECT_EQ(calls, 0);
  te.stepSeconds(0.02);
  EXPECT_EQ(calls, 1);
  te.stepSeconds(0.48);
  EXPECT_TRUE(ref.alive());
  te.stepSeconds(0.02);
  EXPECT_FALSE(ref.alive());
}

TEST_F(ObjectsTest, DelayedCallOfADestroyedComponentNeverRuns) {
  GameObject* a = nullptr;
  scene([&](Scene& s) { a = &s.create("a"); a->add<Recorder>().id = "a"; });
  int calls = 0;
  a->require<Recorder>().invoke([&] { ++calls; }, 0.1);
  // Removes the object at once, without waiting for the end of a frame, while the call is still
  // pending.
  te->destroyImmediate(*a);
  te.stepSeconds(0.5);
  EXPECT_EQ(calls, 0);
}

TEST_F(ObjectsTest, FindByNameAndTagSearchesActiveObjectsOfEveryLoadedScene) {
  te->registerScene(0, SceneDef{"zero", [](Scene& s) { s.create("Timer"); }, {}});
  te->registerScene(1, SceneDef{"one", [](Scene& s) {
                                  auto& l = s.create("Level");
                                  l.setTag("level");
                                  auto& hidden = s.create("Hidden");
                                  hidden.setActive(false);
                                  // Active itself, but hidden by its parent: find goes by activity
                                  // in the hierarchy.
                                  s.create("Inside", &hidden);
                                }, {}});
  te->loadScene(0);
  te->loadScene(1);
  // Still found after the second load, since loadScene adds a scene by default.
  EXPECT_NE(te->find("Timer"), nullptr);
  EXPECT_EQ(te->findWithTag("level")->name(), "Level");
  EXPECT_EQ(te->find("Inside"), nullptr);
  EXPECT_NE(te->findIncludingInactive("Inside"), nullptr);
  te->unloadScene(0);
  // No step in between: unloading takes effect at once.
  EXPECT_EQ(te->find("Timer"), nullptr);
}

TEST_F(ObjectsTest, WorldPositionFollowsParentsAndReparentingCanKeepIt) {
  GameObject *p = nullptr, *c = nullptr, *other = nullptr;
  scene([&](Scene& s) {
    p = &s.create("p");
    p->setLocalPosition({10, 20, 0});
    p->setLocalScale({2, 4, 1});
    c = &s.create("c", p);
    c->setLocalPosition({1, 1, 0});
    other = &s.create("o");
    other->setLocalPosition({-5, 0, 0});
  });
  // Local (1, 1) scaled by (2, 4) and moved by (10, 20) gives (12, 24).
  EXPECT_EQ(c->position(), (Vec3{12, 24, 0}));
  c->setPosition({14, 28, 0});
  // The way back: (14 - 10) / 2 = 2 and (28 - 20) / 4 = 2.
  EXPECT_EQ(c->localPosition(), (Vec3{2, 2, 0}));
  c->setParent(other, true);
  EXPECT_EQ(c->position(), (Vec3{14, 28, 0}));
  // The new parent is unscaled, so the child takes over the old parent's scale to look the same.
  EXPECT_EQ(c->lossyScale(), (Vec3{2, 4, 1}));
  EXPECT_THROW(p->child(0), MissingObject);
}

TEST_F(ObjectsTest, KeptObjectsSurviveUnloadingTheirScene) {
  te->registerScene(3, SceneDef{"ads", [](Scene& s) { s.create("Ads").add<Recorder>().id = "ads"; }, {}});
  te->loadScene(3);
  // Must come before the unload, which would take the object away with its scene.
  te->keepAcrossScenes(*te->find("Ads"));
  te->unloadScene(3);
  te.step();
  ASSERT_NE(te->find("Ads"), nullptr);
  // The object is not merely findable: its frame hook still runs.
  EXPECT_EQ(take().back(), "ads:frame");
}

}  // namespace
}  // namespace fark
