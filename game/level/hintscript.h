// The hint: a spotlight over the first difference still to be found, in both pictures at once,
// over a dark layer. It stays until the player finds any difference.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class spotcount;

class hintscript : public Behaviour<hintscript> {
 public:
  static const char* kindName() { return "hintscript"; }
  const char* className() const override { return "hintscript"; }

  static Ref<hintscript> instance;

  std::vector<Ref<GameObject>> spotsAlt;  // the counter's lower found marks, taken at each hint
  std::vector<Ref<GameObject>> spotsUst;  // the counter's upper found marks
  Ref<GameObject> spotlight;              // template; its child 0 carries the sprite
  Ref<GameObject> karanlikArkaplan;       // the dark layer; its child 0 carries a UI image
  Ref<spotcount> level;
  Ref<GameObject> ustkamera;
  Ref<GameObject> altkamera;
  Ref<GameObject> spotLight_1;  // the copy in the lower picture
  Ref<GameObject> spotLight_2;  // the copy in the upper picture

  static constexpr int kLowerLayer = 8;
  static constexpr int kUpperLayer = 9;

  void onCreate() override;
  void onFirstFrame() override;

  void showHint();
  void clearHint();
  void karanligiKaybet();

 private:
  GameObject& placeSpotlight(GameObject& mark, int layer);
  void dropShownPair();
  float darkAlpha_ = -1;  // the dark layer's alpha as the scene made it
  int hintsShown_ = 0;    // a dark layer cleared for an earlier hint must not hide a newer one
};

}  // namespace fark::game
