#include "platform/services/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fark {

namespace {

std::int64_t toMicros(double s) { return static_cast<std::int64_t>(std::llround(std::max(0.0, s) * 1e6)); }

GameObject& uiObject(Scene& scene, const char* name, GameObject* parent, Vec2 at, Vec2 size) {
  GameObject& o = scene.create(name, parent);
  o.setLocalPosition({at.x, at.y, 0});
  o.setSize(size);
  return o;
}

std::string& saidNext() {
  static std::string words;
  return words;
}

struct OverlayWords {
  std::string title = "Rewarded video";
  std::string skip = "Skip";
};

OverlayWords& overlayWords() {
  static OverlayWords words;
  return words;
}

Text& label(GameObject& o, const std::string& text, int maxSize) {
  Text& t = o.add<Text>();
  t.bestFit = true;
  t.minSize = 12;
  t.maxSize = maxSize;
  t.outline = 2;
  t.setText(text);
  return t;
}

}  // namespace

bool AdOverlay::videoShowing(const Engine& engine) {
  Engine::Overlay* o = engine.overlay();
  return o && !o->done();
}

std::shared_ptr<AdOverlay> AdOverlay::open(Engine& engine, const std::string& network, double seconds, Ended ended) {
  if (videoShowing(engine)) return nullptr;
  auto o = std::make_shared<AdOverlay>(engine.realMicros() + toMicros(seconds), std::move(ended));
  o->startUs_ = engine.realMicros();
  o->build(engine, network);
  engine.showOverlay(o);
  // Focus goes first, as on a phone: the app hears that it lost the screen, then stands still.
  engine.setFocus(false);
  engine.setSuspended(true);
  o->showSecondsLeft(engine);
  return o;
}

void AdOverlay::build(Engine& e, const std::string& network) {
  const float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  const float s = H / 1920.f;
  Scene& kept = e.keptScene();
  Resources& res = e.resources();

  GameObject& root = kept.create(kRoot);
  root.setLocalPosition({W / 2, H / 2, 0});
  root.setSize({W, H});
  root.add<Canvas>().order = kCanvasOrder;
  root.setTraceActive(true);
  root_ = &root;
  // A canvas draws its children only: the cover over the whole game is the first of them.
  GameObject& coverObj = uiObject(kept, "AdCover", &root, {0, 0}, {W, H});
  coverObj.add<Image>().color = {0.03f, 0.03f, 0.06f, 0.97f};

  // The "video": a lit frame with a pulsing picture and a progress bar, enough to read as one.
  const float frameW = W * 0.9f, frameH = frameW * 9.f / 16.f;
  GameObject& video = uiObject(kept, "AdVideo", &root, {0, 80 * s}, {frameW, frameH});
  Image& screen = video.add<Image>();
  screen.color = Color::rgba8(34, 52, 96);
  screen.catchesTouches = false;
  GameObject& picture = uiObject(kept, "AdPicture", &video, {0, 0}, {frameH * 0.6f, frameH * 0.6f});
  Image& icon = picture.add<Image>();
  icon.sprite = res.loadSprite("UI/icon_video");
  icon.preserveAspect = true;
  icon.catchesTouches = false;
  picture_ = &picture;

  GameObject& title = uiObject(kept, "AdTitle", &root, {0, 80 * s + frameH / 2 + 70 * s}, {frameW, 90 * s});
  label(title, overlayWords().title, static_cast<int>(64 * s));
  GameObject& from = uiObject(kept, "AdNetwork", &root, {0, 80 * s - frameH / 2 - 110 * s}, {frameW, 60 * s});
  Text& fromText = label(from, saidNext().empty() ? network : saidNext(), static_cast<int>(40 * s));
  saidNext().clear();
  fromText.color = {0.75f, 0.78f, 0.9f, 1};

  GameObject& bar = uiObject(kept, "AdProgress", &root, {0, 80 * s - frameH / 2 - 30 * s}, {frameW, 18 * s});
  Slider& slider = bar.add<Slider>();
  slider.fill = Color::rgba8(255, 200, 60);
  progress_ = &slider;

  const float corner = 110 * s;
  GameObject& countdown = uiObject(kept, kCountdown, &root, {W / 2 - corner, H / 2 - corner}, {120 * s, 120 * s});
  Image& badge = countdown.add<Image>();
  badge.sprite = res.loadSprite("UI/button_round");
  badge.color = {0.2f, 0.2f, 0.25f, 0.9f};
  badge.catchesTouches = false;
  GameObject& digits = uiObject(kept, "AdCountdownText", &countdown, {0, 0}, {90 * s, 90 * s});
  countdownText_ = &label(digits, "", static_cast<int>(64 * s));
  countdown_ = &countdown;

  std::weak_ptr<AdOverlay> weak = weak_from_this();
  Engine* engine = &e;
  GameObject& skip = uiObject(kept, kSkipButton, &root, {-W / 2 + 170 * s, H / 2 - corner}, {260 * s, 100 * s});
  Image& skipArt = skip.add<Image>();
  skipArt.sprite = res.loadSprite("UI/button");
  skipArt.sliceBorder = 60;
  skip.add<Button>().setClick([weak, engine] {
    if (auto o = weak.lock()) o->skip(*engine);
  });
  GameObject& skipLabel = uiObject(kept, "AdSkipText", &skip, {0, 0}, {200 * s, 70 * s});
  label(skipLabel, overlayWords().skip, static_cast<int>(48 * s));
  skip.setTraceActive(true);
  skip_ = &skip;

  GameObject& close = uiObject(kept, kCloseButton, &root, {W / 2 - corner, H / 2 - corner}, {130 * s, 130 * s});
  Image& closeArt = close.add<Image>();
  closeArt.sprite = res.loadSprite("UI/icon_close");
  closeArt.preserveAspect = true;
  close.add<Button>().setClick([weak, engine] {
    if (auto o = weak.lock()) o->close(*engine);
  });
  close.setActive(false);
  close.setTraceActive(true);
  close_ = &close;
}

double AdOverlay::secondsLeft(const Engine& e) const {
  return done_ ? 0 : static_cast<double>(std::max<std::int64_t>(0, endUs_ - e.realMicros())) / 1e6;
}

void AdOverlay::showSecondsLeft(Engine& e) {
  int whole = static_cast<int>(std::ceil(secondsLeft(e) - 1e-9));
  if (whole != shownSeconds_) {
    shownSeconds_ = whole;
    if (auto* t = countdownText_.tryGet()) t->setText(std::to_string(whole));
  }
  if (auto* p = progress_.tryGet()) {
    double total = static_cast<double>(endUs_ - startUs_);
    p->setValue(total <= 0 ? 1.f : static_cast<float>(static_cast<double>(e.realMicros() - startUs_) / total));
  }
}

void AdOverlay::frame(Engine& e) {
  if (done_) return;
  showSecondsLeft(e);
  if (auto* pic = picture_.tryGet()) {
    float pulse = 1.f + 0.06f * static_cast<float>(std::sin(static_cast<double>(e.realMicros() - startUs_) / 1e6 * 4.0));
    pic->setLocalScale({pulse, pulse, 1});
  }
  if (!over_ && e.realMicros() >= endUs_) {
    over_ = true;
    if (auto* c = countdown_.tryGet()) c->setActive(false);
    if (auto* s = skip_.tryGet()) s->setActive(false);
    if (auto* c = close_.tryGet()) c->setActive(true);
  }
}

bool AdOverlay::tap(Engine& e, Vec2 p) {
  if (done_) return false;
  GameObject* target = e.hitTest(p);
  // The engine leaves taps on an overlay to it; they go in the trace like any other tap.
  Trace::get().event("tap", {{"x", std::lround(p.x)},
                             {"y", std::lround(static_cast<float>(e.screenHeight()) - p.y)},
                             {"target", target ? target->name() : std::string("none")}});
  for (GameObject* o = target; o; o = o->parent())
    if (auto* b = o->get<Button>(); b && b->enabled()) {
      b->click();
      break;
    }
  return true;  // the video covers everything: nothing below hears a tap
}

void AdOverlay::close(Engine& e) {
  if (over_) finish(e, true);
}

void AdOverlay::skip(Engine& e) {
  if (!over_) finish(e, false);
}

void AdOverlay::finish(Engine& e, bool watched) {
  if (done_) return;
  done_ = true;
  if (auto* r = root_.tryGet()) e.destroyImmediate(*r);
  e.setSuspended(false);
  e.setFocus(true);
  if (ended_) {
    Ended fn = std::move(ended_);
    fn(watched);
  }
}

void AdOverlay::sayNext(std::string words) { saidNext() = std::move(words); }

void AdOverlay::useWords(std::string title, std::string skip) {
  overlayWords() = {title.empty() ? "Rewarded video" : std::move(title), skip.empty() ? "Skip" : std::move(skip)};
}

}  // namespace fark
