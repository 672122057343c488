/*
 * Builds a rating sheet out of the engine's own UI objects and runs it until the player leaves.
 * Opening creates a root in the kept scene, makes the objects once, then places them in a separate
 * layout step that can be run again when the screen changes size. A star tap stores the rating and
 * enables Submit. Submitting with a star and declining both end in the same close step, which
 * destroys the sheet and then runs the caller's callback.
 */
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

// The text fits itself between size 12 and maxSize; the maxSize given here holds only until layOut
// scales it to the screen.
Text& label(GameObject& o, const std::string& text, int maxSize, Color color) {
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

// The returned reference is good only while the sheet is up, since closing destroys the object
// that owns it.
ReviewDialog& ReviewDialog::open(Engine& engine, std::function<void()> closed) {
  GameObject& root = engine.keptScene().create(kRoot);
  root.add<Canvas>().order = kCanvasOrder;
  root.setTraceActive(true);
  ReviewDialog& d = root.add<ReviewDialog>();
  d.closed_ = std::move(closed);
  d.build(engine);
  Trace::get().event("review", {{"action", "dialog"}, {"result", "shown"}});
  return d;
}

void ReviewDialog::build(Engine& e) {
  Scene& kept = e.keptScene();
  GameObject& root = gameObject();
  Ref<ReviewDialog> self(this);
  // A review service used on its own, before any are set on the engine, speaks English.
  const ReviewDialogTexts words = e.hasServices() ? e.services().reviewDialogTexts : ReviewDialogTexts{};
  // Objects start with zero position and size; layOut, called at the end of build, gives them
  // their real ones.
  auto make = [&](const std::string& name, GameObject* parent) -> GameObject& { return uiObject(kept, name, parent, {}, {}); };

  // The dimmed screen takes every tap, so the game below is out of reach while the sheet is up.
  GameObject& dim = make("ReviewDim", &root);
  dim.add<Image>().color = {0, 0, 0, 0.55f};
  dim_ = &dim;

  GameObject& card = make("ReviewCard", &root);
  Image& panel = card.add<Image>();
  panel.sprite = e.resources().loadSprite("UI/panel");
  panel.sliceBorder = 96;
  panel.color = Color::rgba8(250, 248, 255);
  card_ = &card;

  title_ = &label(make("ReviewTitle", &card), words.title, 64, Color::rgba8(50, 40, 90));
  ask_ = &label(make("ReviewText", &card), words.ask, 40, Color::rgba8(90, 85, 120));
  chooseStar_ = words.chooseStar;

  // Counts from 1 so that the captured i is the rating itself; star i sits at index i - 1 of
  // starObjects_.
  for (int i = 1; i <= 5; ++i) {
    GameObject& star = make(starName(i), &card);
    Image& art = star.add<Image>();
    art.sprite = e.resources().loadSprite("UI/star_empty");
    art.preserveAspect = true;
    star.add<Button>().setClick([self, i] { self->choose(i); });
    starObjects_.push_back(&star);
  }

  auto button = [&](const char* name, const std::string& text, const char* art_, Color ink) -> Button& {
    GameObject& b = make(name, &card);
    Image& art = b.add<Image>();
    art.sprite = e.resources().loadSprite(art_);
    art.sliceBorder = 60;
    // This label must stay the button's first child, because layOut finds it with child(0) to size
    // it.
    label(make(std::string(name) + "Text", &b), text, 48, ink);
    b.setTraceActive(true);
    return b.add<Button>();
  };
  // "Not now" is the quiet choice: a plain card; "Submit" the store's bright button.
  Button& later = button(kLaterButton, words.later, "UI/panel", Color::rgba8(90, 85, 120));
  later.setClick([self] { self->later(); });
  later_ = &later.gameObject();
  Button& submit = button(kSubmitButton, words.submit, "UI/button", Color::white());
  submit.setClick([self] { self->submit(); });
  submit.interactable = false;  // a rating needs a star first
  // A tap on the dimmed Submit says what is missing instead of doing nothing.
  submit.onRefusedClick.push_back([self] { self->submit(); });
  submit_ = &submit;
  layOut(e);
}

// Does nothing when no sheet exists. The lookup includes inactive objects, so a hidden sheet is
// resized too.
void ReviewDialog::layOutAgain(Engine& engine) {
  if (GameObject* o = engine.findIncludingInactive(kRoot))
    if (ReviewDialog* d = o->get<ReviewDialog>()) d->layOut(engine);
}

// Every place and size comes from the screen as it is now, so a window turned while the sheet
// is up gets the sheet it would have opened with.
void ReviewDialog::layOut(Engine& e) {
  const float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  // Lengths below are written for a screen 1920 high: at 1080 high s is 0.5625, so a 120 high
  // button becomes 67.5.
  const float s = H / 1920.f;
  GameObject& root = gameObject();
  // The root sits at the screen's centre, so the offsets below count from the middle of the screen
  // or card.
  root.setLocalPosition({W / 2, H / 2, 0});
  root.setSize({W, H});
  auto place = [](GameObject* o, Vec2 at, Vec2 size) {
    if (!o) return;
    o->setLocalPosition({at.x, at.y, 0});
    o->setSize(size);
  };
  auto fit = [](Text* t, Vec2 box, float maxSize) {
    if (!t) return;
    t->gameObject().setSize(box);
    // The upper size never drops below minSize: at 400 high, 40 * s gives 8, which is raised to
    // 12.
    t->maxSize = std::max(t->minSize, static_cast<int>(maxSize));
  };
  place(dim_.tryGet(), {0, 0}, {W, H});

  // A 1080 by 1920 screen gives min(928.8, 980) = 928.8 wide; a 1920 by 1080 one gives min(1651.2,
  // 551.25) = 551.25, so a wide screen doesn't stretch the card.
  const float cardW = std::min(W * 0.86f, 980 * s), cardH = std::min(720 * s, H * 0.9f);
  place(card_.tryGet(), {0, 0}, {cardW, cardH});
  if (Text* t = title_.tryGet()) t->gameObject().setLocalPosition({0, cardH / 2 - 110 * s, 0});
  fit(title_.tryGet(), {cardW * 0.85f, 90 * s}, 64 * s);
  if (Text* t = ask_.tryGet()) t->gameObject().setLocalPosition({0, cardH / 2 - 210 * s, 0});
  fit(ask_.tryGet(), {cardW * 0.85f, 80 * s}, 40 * s);

  // Five stars at a pitch of 1.15 span 5.6 star sizes, so the cardW / 6.2 limit keeps the row
  // within about 90% of the card.
  const float starSize = std::min(130 * s, cardW / 6.2f);
  for (int i = 0; i < static_cast<int>(starObjects_.size()); ++i)
    place(starObjects_[static_cast<std::size_t>(i)].tryGet(), {(static_cast<float>(i) - 2) * starSize * 1.15f, 0},
          {starSize, starSize});

  auto button = [&](GameObject* b, float x) {
    if (!b) return;
    place(b, {x, -cardH / 2 + 110 * s}, {cardW * 0.4f, 120 * s});
    if (b->childCount() > 0) fit(b->child(0).get<Text>(), {cardW * 0.34f, 80 * s}, 48 * s);
  };
  // Centres at 0.22 of the card's width either side and widths of 0.4 leave a gap of 0.04 between
  // the two buttons.
  button(later_.tryGet(), -cardW * 0.22f);
  if (Button* b = submit_.tryGet()) button(&b->gameObject(), cardW * 0.22f);
}

// May be called again to change the rating before submitting; every star is repainted, so going
// from 4 to 2 empties the third and fourth.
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

// Reached from both the normal and the refused click, so it checks for a star itself; without one
// the sheet stays open.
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
  // The rating goes into this trace event only; the closed callback takes no argument.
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
  // Moved into a local first, because the next line destroys this object and its members can't be
  // touched afterwards. closing_ is set before that, so a second close can't run the callback
  // twice.
  auto done = std::move(closed_);
  engine().destroyImmediate(gameObject());
  if (done) done();
}

}  // namespace fark
