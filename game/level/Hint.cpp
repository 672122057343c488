/*
 * Turns a granted "hint" reward into a pair of spotlight copies, and fades them out again on
 * clearHint. showHint reads the found marks afresh from the tagged level's counter, while the
 * cameras it resizes come from the first frame's lookup. Showing and clearing share the spotlight
 * refs, the remembered alpha and a running hint number.
 */
#include "game/level/Hint.h"

#include "game/events/LevelEvents.h"
#include "game/events/RewardEvents.h"
#include "game/level/DifferenceCounter.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"

namespace fark::game {

Ref<Hint> Hint::instance;

void Hint::onCreate() {
  instance = this;
  engine().events().subscribe<RewardGranted>(*this, [this](const RewardGranted& r) {
    if (r.reward == "hint") showHint();
  });
}

void Hint::onFirstFrame() {
  upperCamera = engine().find("üstkamera");
  lowerCamera = engine().find("altkamera");
}

GameObject& Hint::placeSpotlight(GameObject& mark, int layer) {
  // The copy becomes a sibling of the mark, so it follows the placing and scale of the mark's
  // parent.
  GameObject& copy = engine().instantiate(spotlight.get(), mark.parent());
  copy.child(0).setLayer(layer);
  // Shown ten times too large, it shrinks onto the difference.
  tween::scale(copy, {10, 10, 0}, 0);
  tween::scale(copy, {1, 1, 0}, 0.55);
  return copy;
}

void Hint::dropShownPair() {
  if (auto* a = lowerSpotlight.tryGet()) engine().destroy(*a);
  if (auto* b = upperSpotlight.tryGet()) engine().destroy(*b);
}

void Hint::showHint() {
  GameObject* tagged = engine().findWithTag("level");
  if (!tagged) throw MissingObject("no object tagged \"level\" to take the hint from");
  level = &tagged->require<DifferenceCounter>();
  lowerMarks = level->lowerMarks;
  upperMarks = level->upperMarks;

  // An inactive mark means not yet found: with marks 0 and 1 active and 2 inactive, i is 2. The
  // same index serves both pictures.
  int i = -1;
  for (int k = 0; k < 5; ++k)
    if (!lowerMarks.at(static_cast<std::size_t>(k))->activeSelf()) {
      i = k;
      break;
    }
  if (i < 0) return;  // every difference found: nothing to point at

  // A second hint while one is shown replaces it; the first pair must not stay behind.
  dropShownPair();
  lowerSpotlight = &placeSpotlight(lowerMarks.at(static_cast<std::size_t>(i)).get(), kLowerLayer);
  upperSpotlight = &placeSpotlight(upperMarks.at(static_cast<std::size_t>(i)).get(), kUpperLayer);

  GameObject& dark = darkBackground.get();
  // The last hint's fade left the layer clear: it must darken again.
  if (auto* img = dark.child(0).get<Image>()) {
    // A fade still running from clearHint would go on pulling the restored alpha down to 0.
    tween::killAll(dark.child(0));
    if (darkAlpha_ >= 0) img->setAlpha(darkAlpha_);
  }
  dark.setActive(true);
  ++hintsShown_;

  upperCamera->require<Camera>().orthographicSize = 5;
  lowerCamera->require<Camera>().orthographicSize = 5;
  engine().events().publish(HintShown{true});
}

void Hint::clearHint() {
  if (!lowerSpotlight) return;
  engine().events().publish(HintShown{false});
  tween::fade(lowerSpotlight->child(0).require<SpriteRenderer>(), 0, 0.33);
  tween::fade(upperSpotlight->child(0).require<SpriteRenderer>(), 0, 0.33);
  // Outlasts the 0.33 fade, so the sprites still exist while it runs.
  engine().destroy(lowerSpotlight.get(), 0.4);
  engine().destroy(upperSpotlight.get(), 0.4);
  Image& img = darkBackground->child(0).require<Image>();
  // Read once, before the first fade lowers it; -1 means not yet read.
  if (darkAlpha_ < 0) darkAlpha_ = img.alpha();
  tween::fade(img, 0, 0.33);
  // Cleared at 1, then a new hint within the second makes it 2: the delayed call sees the mismatch
  // and leaves the layer on.
  int shownAtClear = hintsShown_;
  invoke(
      [this, shownAtClear] {
        if (hintsShown_ == shownAtClear) hideDarkBackground();
      },
      1, "hideDarkBackground");
}

void Hint::hideDarkBackground() { darkBackground->setActive(false); }

}  // namespace fark::game
