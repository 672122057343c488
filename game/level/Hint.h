// The hint: a spotlight over the first difference still to be found, in both pictures at once,
// over a dark layer. It stays until the player finds any difference.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class DifferenceCounter;

class Hint : public Behaviour<Hint> {
 public:
  static const char* kindName() { return "Hint"; }
  const char* className() const override { return "Hint"; }

  static Ref<Hint> instance;

  std::vector<Ref<GameObject>> lowerMarks;  // the counter's lower found marks, taken at each hint
  std::vector<Ref<GameObject>> upperMarks;  // the counter's upper found marks
  Ref<GameObject> spotlight;                // template; its child 0 carries the sprite
  Ref<GameObject> darkBackground;           // the dark layer; its child 0 carries a UI image
  Ref<DifferenceCounter> level;
  Ref<GameObject> upperCamera;
  Ref<GameObject> lowerCamera;
  Ref<GameObject> lowerSpotlight;  // the copy in the lower picture
  Ref<GameObject> upperSpotlight;  // the copy in the upper picture

  static constexpr int kLowerLayer = 8;
  static constexpr int kUpperLayer = 9;

  void onCreate() override;
  void onFirstFrame() override;

  void showHint();
  void clearHint();
  void hideDarkBackground();

 private:
  GameObject& placeSpotlight(GameObject& mark, int layer);
  void dropShownPair();
  float darkAlpha_ = -1;  // the dark layer's alpha as the scene made it
  int hintsShown_ = 0;    // a dark layer cleared for an earlier hint must not hide a newer one
};

}  // namespace fark::game
