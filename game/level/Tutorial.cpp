#include "game/level/Tutorial.h"

#include <algorithm>

#include "game/events/LevelEvents.h"
#include "game/progress/LevelProgress.h"
#include "game/progress/PlayedPuzzle.h"
#include "game/progress/StoredKeys.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

namespace fark::game {

Ref<Tutorial> Tutorial::instance;

namespace {

// Area k is child k + 1, because child 0 of the picture is not one of the areas.
GameObject& area(GameObject& levelBuilder, int holder, int k) { return levelBuilder.child(holder).child(0).child(k + 1); }

}  // namespace

void Tutorial::onCreate() {
  // The attempt is over, won or lost: the end panel is the player's now, and a page card left
  // up would stand beside it or show through wherever the panel does not reach, as it does on
  // a landscape screen, where the card stands across both pictures' feet.
  EventChannel& events = engine().events();
  events.subscribe<LevelWon>(*this, [this](const LevelWon&) { putPagesAway(); });
  events.subscribe<LevelLost>(*this, [this](const LevelLost&) { putPagesAway(); });
}

void Tutorial::putPagesAway() {
  if (GameObject* card = pages.empty() ? nullptr : pages.back().tryGet()) card->setActive(false);
}

void Tutorial::onFirstFrame() {
  instance = this;
  Engine& e = engine();
  // The daily puzzle is never the first level, whatever level was played last.
  if (e.prefs().getInt(StoredKeys::kActiveLevel) != 1 || PlayedPuzzle::isDaily()) {
    gameObject().setActive(false);
    return;
  }
  const float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  // The line keeps clear of the screen's sides, where phones round their corners; on wider
  // screens it spans about the pictures.
  float textWidth = std::min((W / H) / 0.5625f <= 1 ? W : W * 0.7f, W * 0.94f);
  Vec2 textSize{textWidth, textWidth / 7.8f};
  findText->setSize(textSize);
  timeText->setSize(textSize);
  gameObject().child(0).setActive(true);
  index = 0;
  dimColor = {0.53f, 0.53f, 0.53f, 1};

  GameObject& upper = e.instantiate(maskTemplate.get(), &area(level.get(), 0, 0));
  upper.setLayer(kUpperLayer);
  GameObject& lower = e.instantiate(maskTemplate.get(), &area(level.get(), 1, 0));
  lower.setLayer(kLowerLayer);
  placeText(level->child(1).child(2).require<Camera>());
  masks = {&upper.require<SpriteRenderer>(), &lower.require<SpriteRenderer>()};
  upperAreas.clear();
  lowerAreas.clear();
  for (int k = 0; k < 5; ++k) {
    upperAreas.push_back(&area(level.get(), 0, k));
    lowerAreas.push_back(&area(level.get(), 1, k));
  }
  upper.setLocalScale({0, 0, 0});
  lower.setLocalScale({0, 0, 0});
  clockOwnScale_ = clock().localScale();
  dimInterface();
  markNextDifference();
}

void Tutorial::onFrame() {
  // The layout sets the lower picture's place on the counter's first frame, which may come
  // after this one's: the text follows the edge until the Tutorial ends. A scene without the
  // camera or the text holder has been reported once by the set-up already.
  if (spotIndex >= 5 || !textTransform) return;
  if (Camera* cam = lowerCamera()) placeText(*cam);
}

Camera* Tutorial::lowerCamera() const {
  GameObject* builder = level.tryGet();
  if (!builder || builder->childCount() < 2) return nullptr;
  GameObject& holder = builder->child(1);
  return holder.childCount() < 3 ? nullptr : holder.child(2).get<Camera>();
}

// The viewport is in fractions of the screen: y 0 and height 0.5 on 1920 pixels put the edge at
// 960. An unchanged edge returns early, and the starting value of -1 lets the first placement
// through.
void Tutorial::placeText(const Camera& cam) {
  float edge = (cam.viewport.y + cam.viewport.h) * static_cast<float>(engine().screenHeight());
  if (edge == placedTextEdge_) return;
  placedTextEdge_ = edge;
  Vec3 p = textTransform->position();
  textTransform->setPosition({p.x, edge, 0});
}

GameObject& Tutorial::clock() const {
  GameObject* c = uiImages.at(2)->gameObject().parent();
  if (!c) throw MissingObject("the clock image has no parent");
  return *c;
}

// Switches areas from..4 in both pictures; with from at 5 it touches nothing.
void Tutorial::setAreas(int from, bool active) {
  for (int k = from; k <= 4; ++k) {
    lowerAreas.at(static_cast<std::size_t>(k))->setActive(active);
    upperAreas.at(static_cast<std::size_t>(k))->setActive(active);
  }
}

void Tutorial::dimInterface() {
  for (auto& img : uiImages) img->color = dimColor;
  for (auto& txt : uiTexts) txt->color = dimColor;
  // The masks start at scale 25 and close to 3.8 within 0.6 seconds.
  for (int i = 0; i < 2; ++i) {
    tween::scale(mask(i), {25, 25, 0}, 0);
    tween::scale(mask(i), {3.8f, 3.8f, 0}, 0.6, EaseKind::InSine);
  }
  darkBackground->setActive(true);
}

// Only fades: the background and the masks stay in the scene until endTutorial.
void Tutorial::brightenInterface() {
  for (auto& img : uiImages) img->color = Color::white();
  for (auto& txt : uiTexts) txt->color = Color::white();
  tween::fade(darkBackground->require<Image>(), 0, 1);
  tween::fade(masks.at(0).get(), 0, 1);
  tween::fade(masks.at(1).get(), 0, 1);
}

void Tutorial::markNextDifference() {
  if (!gameObject().activeInHierarchy()) return;
  const int s = spotIndex;
  if (s <= 2) {
    clockStartScale = clock().localScale().x;
    setAreas(s, false);
    lowerAreas.at(static_cast<std::size_t>(s))->setActive(true);
    upperAreas.at(static_cast<std::size_t>(s))->setActive(true);
    mask(0).setParent(&upperAreas.at(static_cast<std::size_t>(s)).get(), true);
    mask(1).setParent(&lowerAreas.at(static_cast<std::size_t>(s)).get(), true);
    for (int i = 0; i < 2; ++i) {
      tween::moveLocal(mask(i), {0, 0, 0}, 1);
      mask(i).setLocalScale({3.8f, 3.8f, 0});
    }
    spotIndex = s + 1;
  } else if (s == 3) {
    // The relaxed game has no clock to hurry for and no cost for a wrong tap: the lesson about
    // them would tell the player what is not so.
    if (LevelProgress(engine().prefs()).relaxed()) {
      clearTutorial();
      return;
    }
    brightenInterface();
    GameObject& c = clock();
    clockTween_ = tween::scale(c, c.localScale() + Vec3{1, 1, 1}, 1);
    findText->setActive(false);
    timeText->setActive(true);
    setAreas(3, true);
    spotIndex = 4;
  } else if (s == 4) {
    clockTween_ = tween::scale(clock(), {clockStartScale, clockStartScale, 0}, 1);
    clearTutorial();
  }
}

void Tutorial::clearTutorial() {
  if (!gameObject().activeInHierarchy()) return;
  // Opens what the steps still hide, so this has to come before spotIndex becomes 5.
  setAreas(spotIndex, true);
  spotIndex = 5;
  brightenInterface();
  findText->setActive(false);
  timeText->setActive(false);
}

void Tutorial::endTutorial() {
  if (!gameObject().activeInHierarchy()) return;
  clearTutorial();
  // A clock tween still running would overwrite the scale restored next.
  tween::kill(clockTween_);
  clock().setLocalScale(clockOwnScale_);
  darkBackground->setActive(false);
  for (auto& m : masks)
    if (SpriteRenderer* sprite = m.tryGet()) engine().destroy(sprite->gameObject());
  gameObject().setActive(false);
}

bool Tutorial::isShowingPages() const {
  return gameObject().activeInHierarchy() && !pages.empty() && pages.back()->activeInHierarchy();
}

// Calls one to three show pages 1 to 3 and hide the one before; the fourth hides page 3 and the
// last entry, stores the tutorial as done and starts over at 0.
void Tutorial::nextPage() {
  ++index;
  if (index > 3) {
    pages.at(static_cast<std::size_t>(index - 1))->setActive(false);
    pages.back()->setActive(false);
    index = 0;
    engine().prefs().setInt(StoredKeys::kTutorialDone, 1);
    return;
  }
  pages.at(static_cast<std::size_t>(index))->setActive(true);
  // A page list shorter than the index only loses the hiding of the page before.
  try {
    pages.at(static_cast<std::size_t>(index - 1))->setActive(false);
  } catch (const std::exception&) {
  }
}

}  // namespace fark::game
