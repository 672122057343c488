// The first level's guided start: the interface dims, a dark mask closes in on one difference
// at a time for the first three finds, then the clock grows while a text about the time shows
// and the last two differences open together. Instruction pages run beside it.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark {
class Camera;
}

namespace fark::game {

class Tutorial : public Behaviour<Tutorial> {
 public:
  static const char* kindName() { return "Tutorial"; }
  const char* className() const override { return "Tutorial"; }

  static Ref<Tutorial> instance;

  std::vector<Ref<GameObject>> pages;
  int index = 0;
  Ref<GameObject> level;                    // the level builder: holders, picture parents, areas
  std::vector<Ref<Image>> uiImages;         // dimmed; the parent of entry 2 is the clock
  std::vector<Ref<Text>> uiTexts;           // dimmed
  Ref<GameObject> maskTemplate;             // the mask template
  Ref<GameObject> darkBackground;           // carries a UI image
  std::vector<Ref<SpriteRenderer>> masks;   // 0: upper mask copy, 1: lower
  std::vector<Ref<GameObject>> upperAreas;  // upper difference areas
  std::vector<Ref<GameObject>> lowerAreas;  // lower difference areas
  Ref<GameObject> findText;
  Ref<GameObject> timeText;
  float clockStartScale = 1;
  Ref<GameObject> textTransform;         // kept at the lower picture's top edge
  int spotIndex = 0;
  Color dimColor;

  static constexpr int kUpperLayer = 9;
  static constexpr int kLowerLayer = 8;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  void markNextDifference();
  void nextPage();
  void clearTutorial();
  void dimInterface();
  void brightenInterface();
  // The Tutorial belongs to the first attempt at level 1: a restart, a resume or the next
  // level ends it for good, pages, darkness and masks included, and gives the clock back its
  // own size.
  void endTutorial();
  // The page card goes away, wherever the pages had got to.
  void putPagesAway();
  // A page is up: the player is reading, not playing.
  bool isShowingPages() const;

 private:
  GameObject& clock() const;
  GameObject& mask(int i) const { return masks.at(static_cast<std::size_t>(i))->gameObject(); }
  void setAreas(int from, bool active);
  Camera* lowerCamera() const;
  void placeText(const Camera& cam);
  float placedTextEdge_ = -1;
  Vec3 clockOwnScale_{1, 1, 1};
  TweenId clockTween_ = 0;
};

}  // namespace fark::game
