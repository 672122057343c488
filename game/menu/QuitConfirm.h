// Asks once whether to leave the game. The main screen's Quit button and the back key there
// bring the question down; Yes ends the program, No or the back key again send it up. Where
// the platform cannot end the program (a browser page) the back key asks nothing.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace fark::game {

class QuitConfirm : public Behaviour<QuitConfirm> {
 public:
  static const char* kindName() { return "QuitConfirm"; }
  const char* className() const override { return "QuitConfirm"; }

  Ref<GameObject> panel;           // the question, brought down as the scene's second popup
  Ref<GameObject> mainScreen;      // the back key asks only while this screen is shown
  Ref<GameObject> settingsPanel;   // ... and no other popup is down
  Ref<GameObject> loadingScreen;   // ... and no switch to a level is under way

  void onFirstFrame() override;
  void onFrame() override;

  void ask();
  void stay();
  void leave();
  bool isAsking() const;

 private:
  bool mainScreenIsFree() const;
  // Out of the way between questions: hidden above the screen it would still stand over
  // the settings panel's hidden place and take its taps.
  Routine putAwayAfterItLeaves();
  RoutineId putAway_ = 0;
};

}  // namespace fark::game
