/*
 * Picks the first lower mark that is still inactive, puts a shrinking spotlight copy over the
 * marks of that index in both pictures and turns on the dark layer. showHint reads the level's
 * counter afresh at each call; clearHint fades the pair and the layer, then hides the layer a
 * second later. Both use the count of hints shown, which lets a delayed hide notice a newer hint.
 */
#include "game/level/hintscript.h"

#include "game/level/spotcount.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"

namespace fark::game {

Ref<hintscript> hintscript::instance;

void hintscript::onCreate() { instance = this; }

void hintscript::onFirstFrame() {
  ustkamera = engine().find("üstkamera");
  altkamera = engine().find("altkamera");
}

GameObject& hintscript::placeSpotlight(GameObject& mark, int layer) {
  GameObject& copy = engine().instantiate(spotlight.get(), mark.parent());
  copy.child(0).setLayer(layer);
  // Shown ten times too large, it shrinks onto the difference.
  tween::scale(copy, {10, 10, 0}, 0);
  tween::scale(copy, {1, 1, 0}, 0.55);
  return copy;
}

void hintscript::dropShownPair() {
  if (auto* a = spotLight_1.tryGet()) engine().destroy(*a);
  if (auto* b = spotLight_2.tryGet()) engine().destroy(*b);
}

void hintscript::showHint() {
  GameObject* tagged = engine().findWithTag("level");
  if (!tagged) throw MissingObject("no object tagged \"level\" to take the hint from");
  level = &tagged->require<spotcount>();
  spotsAlt = level->alt;
  spotsUst = level->ust;

  // An active mark is a found difference: with marks 0 and 1 active and 2 inactive, i becomes 2.
  int i = -1;
  for (int k = 0; k < 5; ++k)
    if (!spotsAlt.at(static_cast<std::size_t>(k))->activeSelf()) {
      i = k;
      break;
    }
  if (i < 0) return;  // every difference found: nothing to point at

  // A second hint while one is shown replaces it; the first pair must not stay behind.
  dropShownPair();
  spotLight_1 = &placeSpotlight(spotsAlt.at(static_cast<std::size_t>(i)).get(), kLowerLayer);
  spotLight_2 = &placeSpotlight(spotsUst.at(static_cast<std::size_t>(i)).get(), kUpperLayer);

  GameObject& dark = karanlikArkaplan.get();
  // The last hint's fade left the layer clear: it must darken again.
  if (auto* img = dark.child(0).get<Image>()) {
    // A fade still running would go on lowering the alpha set next.
    tween::killAll(dark.child(0));
    // Below zero means no clear has recorded the alpha yet, so the layer still has its own.
    if (darkAlpha_ >= 0) img->setAlpha(darkAlpha_);
  }
  dark.setActive(true);
  ++hintsShown_;

  ustkamera->require<Camera>().orthographicSize = 5;
  altkamera->require<Camera>().orthographicSize = 5;
}

void hintscript::clearHint() {
  if (!spotLight_1) return;
  tween::fade(spotLight_1->child(0).require<SpriteRenderer>(), 0, 0.33);
  tween::fade(spotLight_2->child(0).require<SpriteRenderer>(), 0, 0.33);
  // The 0.4 s delay lets the 0.33 s fade finish first.
  engine().destroy(spotLight_1.get(), 0.4);
  engine().destroy(spotLight_2.get(), 0.4);
  Image& img = karanlikArkaplan->child(0).require<Image>();
  // Read once, before the first fade; a later reading could catch a half-faded value.
  if (darkAlpha_ < 0) darkAlpha_ = img.alpha();
  tween::fade(img, 0, 0.33);
  // If hint 2 appears within a second of clearing hint 1, the count is 2 against the saved 1 and
  // the layer stays.
  int shownAtClear = hintsShown_;
  invoke(
      [this, shownAtClear] {
        if (hintsShown_ == shownAtClear) karanligiKaybet();
      },
      1, "karanligiKaybet");
}

void hintscript::karanligiKaybet() { karanlikArkaplan->setActive(false); }

}  // namespace fark::game
