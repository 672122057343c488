#include "platform/services/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/Trace.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fark {

namespace {

// Negative lengths become 0, so a video cannot be asked to end before it starts; 1.5 gives
// 1500000.
std::int64_t toMicros(double s) { return static_cast<std::int64_t>(std::llround(std::max(0.0, s) * 1e6)); }

GameObject& uiObject(Scene& scene, const char* name, GameObject* parent, Vec2 at, Vec2 size) {
  GameObject& o = scene.create(name, parent);
  o.setLocalPosition({at.x, at.y, 0});
  o.setSize(size);
  return o;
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

// An overlay that is done but still held by the engine does not count, so a new video can follow
// it.
bool AdOverlay::videoShowing(const Engine& engine) {
  Engine::Overlay* o = engine.overlay();
  return o && !o->done();
}

std::shared_ptr<AdOverlay> AdOverlay::open(Engine& engine, double seconds, Ended ended) {
  if (videoShowing(engine)) return nullptr;
  auto o = std::make_shared<AdOverlay>(engine.realMicros() + toMicros(seconds), std::move(ended));
  o->startUs_ = engine.realMicros();
  o->build(engine);
  engine.showOverlay(o);
  // Focus goes first, as on a phone: the app hears that it lost the screen, then stands still.
  engine.setFocus(false);
  engine.setSuspended(true);
  o->showSecondsLeft(engine);
  return o;
}

void AdOverlay::build(Engine& e) {
  const VideoScreenTexts words = e.hasServices() ? e.services().videoScreenTexts : VideoScreenTexts{};
  Scene& kept = e.keptScene();
  Resources& res = e.resources();
  auto make = [&](const char* name, GameObject* parent) -> GameObject& { return uiObject(kept, name, parent, {}, {}); };

  GameObject& root = kept.create(kRoot);
  root.add<Canvas>().order = kCanvasOrder;
  root.setTraceActive(true);
  root_ = &root;
  // A canvas draws its children only: the cover over the whole game is the first of them.
  GameObject& coverObj = make("AdCover", &root);
  coverObj.add<Image>().color = {0.03f, 0.03f, 0.06f, 0.97f};
  cover_ = &coverObj;

  // The "video": a lit frame with a pulsing picture and a progress bar, enough to read as one.
  GameObject& video = make("AdVideo", &root);
  Image& screen = video.add<Image>();
  screen.color = Color::rgba8(34, 52, 96);
  screen.catchesTouches = false;
  video_ = &video;
  GameObject& picture = make("AdPicture", &video);
  Image& icon = picture.add<Image>();
  icon.sprite = res.loadSprite("UI/icon_video");
  icon.preserveAspect = true;
  icon.catchesTouches = false;
  picture_ = &picture;

  GameObject& title = make(kTitle, &root);
  label(title, words.title, 64);
  title_ = &title;
  GameObject& note = make(kNote, &root);
  Text& noteText = label(note, words.note, 40);
  noteText.color = {0.75f, 0.78f, 0.9f, 1};
  note_ = &note;

  GameObject& bar = make("AdProgress", &root);
  Slider& slider = bar.add<Slider>();
  slider.fill = Color::rgba8(255, 200, 60);
  progress_ = &slider;

  GameObject& countdown = make(kCountdown, &root);
  Image& badge = countdown.add<Image>();
  badge.sprite = res.loadSprite("UI/button_round");
  badge.color = {0.2f, 0.2f, 0.25f, 0.9f};
  badge.catchesTouches = false;
  GameObject& digits = make("AdCountdownText", &countdown);
  countdownText_ = &label(digits, "", 64);
  countdown_ = &countdown;

  std::weak_ptr<AdOverlay> weak = weak_from_this();
  Engine* engine = &e;
  GameObject& skip = make(kSkipButton, &root);
  Image& skipArt = skip.add<Image>();
  skipArt.sprite = res.loadSprite("UI/button");
  skipArt.sliceBorder = 60;
  skip.add<Button>().setClick([weak, engine] {
    if (auto o = weak.lock()) o->skip(*engine);
  });
  GameObject& skipLabel = make("AdSkipText", &skip);
  label(skipLabel, words.skip, 48);
  skip.setTraceActive(true);
  skip_ = &skip;

  GameObject& close = make(kCloseButton, &root);
  Image& closeArt = close.add<Image>();
  closeArt.sprite = res.loadSprite("UI/icon_close");
  closeArt.preserveAspect = true;
  close.add<Button>().setClick([weak, engine] {
    if (auto o = weak.lock()) o->close(*engine);
  });
  close.setActive(false);
  close.setTraceActive(true);
  close_ = &close;
  layOut(e);
}

// Every place and size from the screen as it is now: opened, or turned while the video runs.
// The frame is as wide as the screen allows and no taller than leaves room for the title above
// it and the note below, which a short landscape screen would otherwise push off its edges.
void AdOverlay::layOut(Engine& e) {
  const float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  const float s = H / 1920.f;
  auto place = [](GameObject* o, Vec2 at, Vec2 size) {
    if (!o) return;
    o->setLocalPosition({at.x, at.y, 0});
    o->setSize(size);
  };
  auto fit = [](GameObject* o, float maxSize) {
    if (Text* t = o ? o->get<Text>() : nullptr) t->maxSize = std::max(t->minSize, static_cast<int>(maxSize));
  };
  GameObject* root = root_.tryGet();
  if (!root) return;
  root->setLocalPosition({W / 2, H / 2, 0});
  root->setSize({W, H});
  place(cover_.tryGet(), {0, 0}, {W, H});

  const float frameH = std::min(W * 0.9f * 9.f / 16.f, H - 510 * s), frameW = frameH * 16.f / 9.f;
  place(video_.tryGet(), {0, 80 * s}, {frameW, frameH});
  place(picture_.tryGet(), {0, 0}, {frameH * 0.6f, frameH * 0.6f});
  place(title_.tryGet(), {0, 80 * s + frameH / 2 + 80 * s}, {frameW, 110 * s});
  fit(title_.tryGet(), 64 * s);
  place(note_.tryGet(), {0, 80 * s - frameH / 2 - 110 * s}, {frameW, 60 * s});
  fit(note_.tryGet(), 40 * s);
  if (Slider* p = progress_.tryGet()) place(&p->gameObject(), {0, 80 * s - frameH / 2 - 30 * s}, {frameW, 18 * s});

  // The corner pieces keep their distance from the top as on a phone; from the sides, a share of
  // the width too, so a wide screen does not push them into its rounded corners.
  const float corner = 110 * s;
  auto fromSide = [&](float inset, float halfWidth) { return W / 2 - std::max(inset * s, W * 0.03f) - halfWidth; };
  place(countdown_.tryGet(), {fromSide(50, 60 * s), H / 2 - corner}, {120 * s, 120 * s});
  if (Text* t = countdownText_.tryGet()) {
    place(&t->gameObject(), {0, 0}, {90 * s, 90 * s});
    fit(&t->gameObject(), 64 * s);
  }
  GameObject* skip = skip_.tryGet();
  place(skip, {-fromSide(40, 130 * s), H / 2 - corner}, {260 * s, 100 * s});
  if (skip && skip->childCount() > 0) {
    place(&skip->child(0), {0, 0}, {200 * s, 70 * s});
    fit(&skip->child(0), 48 * s);
  }
  place(close_.tryGet(), {fromSide(45, 65 * s), H / 2 - corner}, {130 * s, 130 * s});
}

// Zero once the video is done, even when it was skipped early, and not below zero while an ended
// video waits to be closed.
double AdOverlay::secondsLeft(const Engine& e) const {
  return done_ ? 0 : static_cast<double>(std::max<std::int64_t>(0, endUs_ - e.realMicros())) / 1e6;
}

void AdOverlay::showSecondsLeft(Engine& e) {
  // Rounds up, so 4.2 seconds shows 5 and 0 appears only when time is up. The tiny subtraction
  // keeps floating-point error from lifting a whole number to the next one.
  int whole = static_cast<int>(std::ceil(secondsLeft(e) - 1e-9));
  // shownSeconds_ starts at -1, so the first call writes the text; later ones write only when the
  // number changes.
  if (whole != shownSeconds_) {
    shownSeconds_ = whole;
    if (auto* t = countdownText_.tryGet()) t->setText(std::to_string(whole));
  }
  if (auto* p = progress_.tryGet()) {
    double total = static_cast<double>(endUs_ - startUs_);
    // Three seconds into fifteen gives 0.2. A zero-length video has no span to divide by, so its
    // bar is simply full.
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
    if (auto* n = note_.tryGet()) n->setActive(false);  // nothing is left to skip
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
  // The hit may land on something inside a button, such as its label, so the search climbs to the
  // nearest enabled Button. It stops right after the click, which may have destroyed these
  // objects.
  for (GameObject* o = target; o; o = o->parent())
    if (auto* b = o->get<Button>(); b && b->enabled()) {
      b->click();
      break;
    }
  return true;  // the video covers everything: nothing below hears a tap
}

// Together with skip(), splits on over_: closing early or skipping late does nothing.
void AdOverlay::close(Engine& e) {
  if (over_) finish(e, true);
}

void AdOverlay::skip(Engine& e) {
  if (!over_) finish(e, false);
}

void AdOverlay::finish(Engine& e, bool watched) {
  if (done_) return;
  // Set before anything else, so a second call returns at once and videoShowing() no longer counts
  // this overlay when the callback runs.
  done_ = true;
  if (auto* r = root_.tryGet()) e.destroyImmediate(*r);
  e.setSuspended(false);
  e.setFocus(true);
  if (ended_) {
    // Moved out first, so ended_ is given up before the callback runs; by then the game has its
    // focus back.
    Ended fn = std::move(ended_);
    fn(watched);
  }
}

}  // namespace fark
