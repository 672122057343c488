// The three-minute clock of a level attempt, on the timer label. It ticks once a second while
// `isgamerunning`, charges 30 seconds for a wrong tap, starts the tick-tock in the last
// fifteen seconds and ends the attempt at zero with the lose menu.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

namespace fark::game {

class spotcount;

class TimerCountdown : public Behaviour<TimerCountdown> {
 public:
  static const char* kindName() { return "TimerCountdown"; }
  const char* className() const override { return "TimerCountdown"; }

  bool isgamerunning = false;
  int sure = 0;                 // remaining seconds; the label shows it after each display step
  Ref<Text> text;               // the time label
  Ref<GameObject> gameovermenu; // the lose menu
  Ref<GameObject> minus30;      // rises from the label after a wrong tap
  Ref<spotcount> spotcountSc;   // the level's counter, found by the tag "level"
  Ref<GameObject> cross;        // template of the cross shown where a wrong tap landed
  bool istiktakrunning = false;

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;

  void sureyiYazdir();
  Routine countdown();
  void surekontrol();
  void decreaseTime();
  Routine minussc();
  void resumeAD();
  void startthegame();
  void refilltime();
  void Addsure();
  int getTime() const { return sure; }

  // "03:00": a "0", the whole minutes, ":", the seconds with a leading zero below ten.
  static std::string format(int seconds);
};

}  // namespace fark::game
