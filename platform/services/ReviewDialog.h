// The store's rating dialog, played by the game itself: a card over everything with five
// stars, "Submit" and "Not now". Like the store's own sheet it tells the game nothing about the
// rating; closing it in any way completes the launch that opened it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark {

class Engine;
class GameObject;
class Button;
class Text;

class ReviewDialog : public Behaviour<ReviewDialog> {
 public:
  static const char* kindName() { return "ReviewDialog"; }
  const char* className() const override { return "ReviewDialog"; }

  static constexpr const char* kRoot = "ReviewDialog";
  static constexpr const char* kSubmitButton = "ReviewSubmitButton";
  static constexpr const char* kLaterButton = "ReviewLaterButton";
  // Stars are "ReviewStar1" to "ReviewStar5".
  static std::string starName(int stars) { return "ReviewStar" + std::to_string(stars); }
  // Above the scenes' canvases, below a video.
  static constexpr int kCanvasOrder = 900;

  // Builds the dialog across scenes; `closed` runs once when the player leaves it.
  static ReviewDialog& open(Engine& engine, std::function<void()> closed);
  static bool showing(const Engine& engine);
  // The screen changed size: the dialog up, if any, is placed and sized for the new one.
  static void layOutAgain(Engine& engine);

  void choose(int stars);
  void submit();  // only once a star is chosen
  void later();
  int chosen() const { return stars_; }

 private:
  void build(Engine& e);
  void layOut(Engine& e);
  void close();

  std::function<void()> closed_;
  int stars_ = 0;
  bool closing_ = false;
  std::vector<Ref<GameObject>> starObjects_;
  Ref<GameObject> dim_, card_, later_;
  Ref<Button> submit_;
  Ref<Text> title_, ask_;
  std::string chooseStar_;
};

}  // namespace fark
