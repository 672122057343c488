// The three-minute clock of a level attempt, on the timer label. It ticks once a second while
// `running`, charges 30 seconds for a wrong tap, tells when the last fifteen seconds begin and
// end (the tick-tock listens) and ends the attempt at zero. It takes the time videos' rewards.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

namespace fark::game {

class DifferenceCounter;

class LevelClock : public Behaviour<LevelClock> {
 public:
  static const char* kindName() { return "LevelClock"; }
  const char* className() const override { return "LevelClock"; }

  bool running = false;
  int secondsLeft = 0;  // remaining seconds; the label shows it after each display step
  int secondsRun = 0;   // seconds the clock has counted down in this attempt
  Ref<Text> text;       // the time label
  Ref<GameObject> minus30;              // rises toward the label after a wrong tap
  // Where the "-30" starts, from the label, and how far it rises each step: the scene sets
  // both from the screen so that it never covers the clock.
  Vec3 penaltyOffset{};
  float penaltyRise = 2;
  Ref<DifferenceCounter> levelCounter;  // the level's counter, found by the tag "level"
  Ref<GameObject> cross;                // template of the cross shown where a wrong tap landed

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;

  // The warning is on exactly while the clock runs with 15 seconds or fewer left: a pause,
  // the win, time-up, a restart or leaving ends it, and it comes back with the clock.
  void updateTicking();
  bool warning() const { return warning_; }

  void showTime();
  Routine countdown();
  void checkTimeLeft();
  void decreaseTime();
  Routine showPenalty();
  void resumeAfterVideo();
  void startClock();
  // The fifth find: the clock stops on the spot, the second under way included, so the
  // stars count from this moment. A new attempt (or a minute more) starts it again.
  void stopAtTheLastFind();
  void thaw() { stoppedAtLastFind_ = false; }
  bool stoppedAtTheLastFind() const { return stoppedAtLastFind_; }
  // The relaxed game (a stored setting): the clock neither counts down nor charges wrong taps.
  bool relaxed() const;
  static constexpr const char* kRelaxedLabel = "\u221e";
  void refill();
  void addThirtySeconds();
  int timeLeft() const { return secondsLeft; }

  // "03:00": a "0", the whole minutes, ":", the seconds with a leading zero below ten.
  static std::string format(int seconds);

 private:
  void showRelaxed();
  bool warning_ = false;
  bool stoppedAtLastFind_ = false;
};

}  // namespace fark::game
