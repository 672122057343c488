// Tweens: a timed change of one property toward a target, advanced in game time by the frame
// loop. A tween whose target is destroyed stops silently; a duration of 0 sets the value at once.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/Easing.h"
#include "platform/Math.h"

namespace fark {

class GameObject;
class Camera;
class SpriteRenderer;
class Image;
class Text;

using TweenId = std::uint64_t;

namespace tween {

TweenId move(GameObject& obj, Vec3 worldTarget, double duration, Ease ease = {});
TweenId moveX(GameObject& obj, float worldX, double duration, Ease ease = {});
TweenId moveY(GameObject& obj, float worldY, double duration, Ease ease = {});
TweenId moveLocal(GameObject& obj, Vec3 localTarget, double duration, Ease ease = {});
TweenId scale(GameObject& obj, Vec3 target, double duration, Ease ease = {});
TweenId size(GameObject& obj, Vec2 target, double duration, Ease ease = {});
TweenId viewport(Camera& cam, Rect target, double duration, Ease ease = {});
TweenId fade(SpriteRenderer& sprite, float alpha, double duration, Ease ease = {});
TweenId fade(Image& image, float alpha, double duration, Ease ease = {});
TweenId color(Image& image, Color target, double duration, Ease ease = {});
TweenId color(Text& text, Color target, double duration, Ease ease = {});
// Jumps `jumps` times of height `power` while moving to worldTarget; the ease shapes the
// overall progress.
TweenId jump(GameObject& obj, Vec3 worldTarget, float power, int jumps, double duration, Ease ease = {});

// Stops a tween where it stands.
void kill(TweenId id);
// Stops every tween on this object's properties (its components included).
void killAll(GameObject& obj);
// Calls fn when the tween completes (not when it is killed or its target dies).
void onComplete(TweenId id, std::function<void()> fn);

}  // namespace tween
}  // namespace fark
