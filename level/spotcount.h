// The heart of a level attempt, on the level object (tag "level"): counts the differences
// found, flies a star to a tick slot for each, wins the level at five and rates it by the time
// left. It also restarts, resumes and moves on to the next level inside the scene, toggles the
// pause covers and hides the in-level UI when an attempt ends.
#pragma once
#include <memory>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/services/Review.h"
#include "platform/ui/Text.h"

namespace fark {
class Engine;
}

namespace fark::game {

class TimerCountdown;
class openlevelmenu;
class setCamera;

class spotcount : public Behaviour<spotcount> {
 public:
  static const char* kindName() { return "spotcount"; }
  const char* className() const override { return "spotcount"; }

  static Ref<spotcount> instance;

  std::vector<Ref<GameObject>> ust;     // found marker of each difference, upper picture
  std::vector<Ref<GameObject>> alt;     // the same, lower picture
  std::vector<Ref<GameObject>> covers;  // each with a sprite: dark covers shown while paused
  Ref<Text> spottext;                   // "count/5"
  static int count;                     // finds of the current attempt; outlives the scene
  Ref<GameObject> Winmenu;
  Ref<GameObject> gameisEnd;            // the end-of-game menu after the last level
  std::vector<Ref<GameObject>> stars;   // the win menu's three stars
  std::vector<Ref<GameObject>> tiks;    // tick slots, filled in the order of the finds
  std::vector<Ref<GameObject>> kapatilacakSeyler;  // in-level UI hidden when an attempt ends
  int thisLevel = 0;
  Ref<TimerCountdown> timercount;
  Ref<openlevelmenu> openit;
  Ref<setCamera> SetCamera;
  int endstarcount = 0;
  ReviewService* _reviewManager = nullptr;
  std::shared_ptr<ReviewInfo> _playReviewInfo;
  Ref<GameObject> uiParticleParent;     // parent of the flying stars
  Ref<Camera> uiParticleCamera;         // screen to world for the flying stars
  Ref<GameObject> ucan_Yildiz;          // template of the flying star

  static constexpr int kLastLevel = 100;

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;

  // --- finding and winning ------------------------------------------------------------
  void countarttir(GameObject& click);
  Routine setTik_And_ucanStar(int count);
  void controllCount();
  Routine startWin();
  void win();
  void winDaily();
  Routine setthestars();
  Routine RequestRewievs();

  // --- small operations for button bindings --------------------------------------------
  void countsifirla() { count = 0; }
  void loadLevel(GameObject* /*thislevel*/) { count = 0; }
  int controlCount() const { return count; }
  void magictoFill(GameObject& magic, int count);
  void openLevelMenu();

  // --- between attempts ---------------------------------------------------------------
  void setCovers();
  Routine setCoversFade();
  void restartLevel(bool isResume);
  void kapatilacakseyleri_kapat(bool ackapa);
  void nextLevel();

  // The counter on the object tagged "level"; a failed lookup when there is none.
  static spotcount& onLevelObject(Engine& engine);
  // Stars for the seconds left: 3 from 120, 2 from 60, else 1.
  static int starsFor(int secondsLeft);
};

}  // namespace fark::game
