#include "platform/services/ReviewDialog.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Trace.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark {

namespace {

GameObject& uiObject(Scene& scene, const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
  GameObject& o = scene.create(name, parent);
  o.setLocalPosition({at.x, at.y, 0});
  o.setSize(size);
  return o;
}

Text& label(GameObject& o, const std::string& text, int maxSize, Color color = Color::white()) {
  Text& t = o.add<Text>();
  t.bestFit = true;
  t.minSize = 12;
  t.maxSize = maxSize;
  t.wrap = true;
  t.color = color;
  t.setText(text);
  return t;
}

}  // namespace

bool ReviewDialog::showing(const Engine& engine) {
  GameObject* o = engine.find(kRoot);
  return o && o->get<ReviewDialog>();
}

ReviewDialog& ReviewDialog::open(Engine& engine, std::function<void()> closed) {
  const float W = static_cast<float>(engine.screenWidth()), H = static_cast<float>(engine.screenHeight());
  GameObject& root = engine.keptScene().create(kRoot);
  root.setLocalPosition({W / 2, H / 2, 0});
  root.setSize({W, H});
  root.add<Canvas>().order = kCanvasOrder;
  root.setTraceActive(true);
  ReviewDialog& d = root.add<ReviewDialog>();
  d.closed_ = std::move(closed);
  d.build(engine);
  Trace::get().event("review", {{"action", "dialog"}, {"result", "shown"}});
  return d;
}

void ReviewDialog::build(Engine& e) {
  const float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  const float s = H / 1920.f;
  Scene& kept = e.keptScene();
  GameObject& root = gameObject();
  Ref<ReviewDialog> self(this);
  // A review service used on its own, before any are set on the engine, speaks English.
  const ReviewDialogTexts words = e.hasServices() ? e.services().reviewDialogTexts : ReviewDialogTexts{};

  // The dimmed screen takes every tap, so the game below is out of reach while the sheet is up.
  GameObject& dim = uiObject(kept, "ReviewDim", &root, {0, 0}, {W, H});
  dim.add<Image>().color = {0, 0, 0, 0.55f};

  const float cardW = std::min(W * 0.86f, 980 * s), cardH = 720 * s;
  GameObject& card = uiObject(kept, "ReviewCard", &root, {0, 0}, {cardW, cardH});
  Image& panel = card.add<Image>();
  panel.sprite = e.resources().loadSprite("UI/panel");
  panel.sliceBorder = 96;
  panel.color = Color::rgba8(250, 248, 255);

  GameObject& title = uiObject(kept, "ReviewTitle", &card, {0, cardH / 2 - 110 * s}, {cardW * 0.85f, 90 * s});
  label(title, words.title, static_cast<int>(64 * s), Color::rgba8(50, 40, 90));
  GameObject& ask = uiObject(kept, "ReviewText", &card, {0, cardH / 2 - 210 * s}, {cardW * 0.85f, 80 * s});
  ask_ = &label(ask, words.ask, static_cast<int>(40 * s), Color::rgba8(90, 85, 120));
  chooseStar_ = words.chooseStar;

  const float starSize = std::min(130 * s, cardW / 6.2f);
  for (int i = 1; i <= 5; ++i) {
    GameObject& star = uiObject(kept, starName(i), &card, {(static_cast<float>(i) - 3) * starSize * 1.15f, 0}, {starSize, starSize});
    Image& art = star.add<Image>();
    art.sprite = e.resources().loadSprite("UI/star_empty");
    art.preserveAspect = true;
    star.add<Button>().setClick([self, i] { self->choose(i); });
    starObjects_.push_back(&star);
  }

  auto button = [&](const char* name, const std::string& text, float x, const char* art_, Color ink) -> Button& {
    GameObject& b = uiObject(kept, name, &card, {x, -cardH / 2 + 110 * s}, {cardW * 0.4f, 120 * s});
    Image& art = b.add<Image>();
    art.sprite = e.resources().loadSprite(art_);
    art.sliceBorder = 60;
    GameObject& t = uiObject(kept, std::string(name) + "Text", &b, {0, 0}, {cardW * 0.34f, 80 * s});
    label(t, text, static_cast<int>(48 * s), ink);
    b.setTraceActive(true);
    return b.add<Button>();
  };
  // "Not now" is the quiet choice: a plain card; "Submit" the store's bright button.
  Button& later = button(kLaterButton, words.later, -cardW * 0.22f, "UI/panel", Color::rgba8(90, 85, 120));
  later.setClick([self] { self->later(); });
  Button& submit = button(kSubmitButton, words.submit, cardW * 0.22f, "UI/button", Color::white());
  submit.setClick([self] { self->submit(); });
  submit.interactable = false;  // a rating needs a star first
  // A tap on the dimmed Submit says what is missing instead of doing nothing.
  submit.onRefusedClick.push_back([self] { self->submit(); });
  submit_ = &submit;
}

void ReviewDialog::choose(int stars) {
  if (closing_ || stars < 1 || stars > 5) return;
  stars_ = stars;
  for (int i = 0; i < static_cast<int>(starObjects_.size()); ++i)
    if (auto* o = starObjects_[i].tryGet())
      if (auto* img = o->get<Image>()) img->sprite = engine().resources().loadSprite(i < stars ? "UI/star" : "UI/star_empty");
  if (auto* b = submit_.tryGet()) b->interactable = true;
  // Once a star is chosen the prompt to choose one has done its work.
  if (auto* t = ask_.tryGet(); t && t->text() == chooseStar_) t->color = Color::rgba8(90, 85, 120);
}

void ReviewDialog::submit() {
  if (closing_) return;
  if (stars_ == 0) {
    if (auto* t = ask_.tryGet()) {
      t->setText(chooseStar_);
      t->color = Color::rgba8(200, 40, 60);
    }
    Trace::get().event("review", {{"action", "dialog"}, {"result", "noStar"}});
    return;
  }
  Trace::get().event("review", {{"action", "dialog"}, {"result", "rated"}, {"stars", stars_}});
  close();
}

void ReviewDialog::later() {
  Trace::get().event("review", {{"action", "dialog"}, {"result", "dismissed"}});
  close();
}

void ReviewDialog::close() {
  if (closing_) return;
  closing_ = true;
  auto done = std::move(closed_);
  engine().destroyImmediate(gameObject());
  if (done) done();
}

}  // namespace fark
