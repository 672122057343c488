// On the level's rewarded-video buttons: a click names the reward and asks the ad manager for
// a video; once a second the buttons follow whether a video is available and the internet
// reachable.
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

  void onEnable() override;

  void setReward(const std::string& reward);
  void askForHintVideo();
  void askForRetryVideo();
  Routine followVideoAvailability();

 private:
  bool videoAvailable();
};

}  // namespace fark::game
