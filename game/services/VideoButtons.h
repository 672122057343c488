// On the level's rewarded-video buttons: a click names the reward and asks the ad manager for
// a video; once a second the buttons follow whether a video is available and the internet
// reachable. The hint is not sold again while the one bought shows.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"

namespace fark::game {

class VideoButtons : public Behaviour<VideoButtons> {
 public:
  static const char* kindName() { return "VideoButtons"; }
  const char* className() const override { return "VideoButtons"; }

  Ref<Button> hintButton;   // may be unset; child 0 shows "video ready", child 1 "no connection"
  Ref<Button> retryButton;  // may be unset
  // What the hint button's video pays; the "hint" one is not for sale while its hint shows.
  std::string hintButtonPays;

  void onCreate() override;
  // A refused tap on the hint button: because the hint already shows, rather than no video.
  bool refusedForShownHint() const;

  void onEnable() override;

  void setReward(const std::string& reward);
  void askForHintVideo();
  void askForRetryVideo();
  Routine followVideoAvailability();

 private:
  bool videoAvailable();
  bool sellsHint() const;
  bool hintShown_ = false;
};

}  // namespace fark::game
