/*
 * Keeps a list of running property changes and moves them along by elapsed game time. The free
 * functions read a property's present value, capture it with the goal in a closure, and hand that
 * to the engine's runner with a weak handle and a key. A step turns time into a raw fraction,
 * eases it, lets the closure write the property, then drops dead entries and runs completion
 * callbacks last. Killing only marks an entry; the step does the removal.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark {

// A duration of zero or less writes the end value before returning and stores nothing. The 0 it
// returns is no stored tween's id, because next_ starts at 1, so killing it matches nothing.
TweenId TweenRunner::add(Def def) {
  if (def.duration <= 0) {
    def.apply(1, 1);
    return 0;
  }
  TweenId id = next_++;
  tweens_.push_back(Live{id, std::move(def), engine_.gameMicros(), {}});
  return id;
}

// Marks without erasing, so a kill made while step() walks the vector doesn't shift its elements.
// The entry stays in count() until a step clears it.
void TweenRunner::kill(TweenId id) {
  for (auto& t : tweens_)
    if (t.id == id) t.dead = true;
}

void TweenRunner::killAll(const void* key) {
  for (auto& t : tweens_)
    if (t.def.key == key) t.dead = true;
}

bool TweenRunner::isTweening(const void* key) const {
  for (const auto& t : tweens_)
    if (!t.dead && t.def.key == key) return true;
  return false;
}

// A tween holds one callback: a second call replaces the first, and an id no longer in the list
// drops fn unrun.
void TweenRunner::onComplete(TweenId id, std::function<void()> fn) {
  for (auto& t : tweens_)
    if (t.id == id) t.done = std::move(fn);
}

void TweenRunner::step() {
  // Callbacks wait until the loop and the erase are over, so one that starts or kills tweens
  // doesn't change the list mid-walk. Killing a tween that finished in this same step no longer
  // stops its callback.
  std::vector<std::function<void()>> finished;
  std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Live& t = tweens_[i];
    if (t.dead) continue;
    // The lock lasts through this pass, keeping the object alive while apply writes through the
    // raw pointer it captured.
    auto target = t.def.target.lock();
    if (!target || target->isDestroyed()) {
      t.dead = true;
      continue;
    }
    // Started at 2,000,000 µs, now at 2,500,000 and lasting 2 s, a tween is at 0.25. The clamp
    // stops a late frame from overshooting.
    double raw = (engine_.gameMicros() - t.startUs) / 1e6 / t.def.duration;
    float f = static_cast<float>(std::clamp(raw, 0.0, 1.0));
    // The last step uses exactly 1, so rounding in the ease can't leave the property short of its
    // goal.
    float e = f >= 1 ? 1.f : t.def.ease.apply(f);
    // A custom curve keeps its own end value instead: one that ends at 0 brings the property back
    // to where it began.
    if (f >= 1 && t.def.ease.kind == EaseKind::CurveEase && t.def.ease.curve) e = t.def.ease.curve->evaluate(1);
    engine_.guard("tween", [&] { t.def.apply(e, f); });
    if (f >= 1) {
      t.dead = true;
      if (t.done) finished.push_back(std::move(t.done));
    }
  }
  std::erase_if(tweens_, [](const Live& t) { return t.dead; });
  for (auto& fn : finished) engine_.guard("tween callback", fn);
}

namespace tween {
namespace {

TweenRunner& runner(GameObject& o) { return o.engine().tweens(); }

template <class T>
std::weak_ptr<const Destroyable> weakOf(T& t) {
  return std::static_pointer_cast<const Destroyable>(t.sharedSelf());
}

Vec3 lerp3(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }

}  // namespace

TweenId move(GameObject& obj, Vec3 to, double d, Ease ease) {
  Vec3 from = obj.position();
  GameObject* o = &obj;
  return runner(obj).add({weakOf(obj), o, d, ease, [o, from, to](float e, float) { o->setPosition(lerp3(from, to, e)); }});
}

// Only x is captured; y and z are read afresh at each step, so a moveX and a moveY can run
// together on one object.
TweenId moveX(GameObject& obj, float x, double d, Ease ease) {
  float from = obj.position().x;
  GameObject* o = &obj;
  return runner(obj).add({weakOf(obj), o, d, ease, [o, from, x](float e, float) {
                            Vec3 p = o->position();
                            p.x = lerp(from, x, e);
                            o->setPosition(p);
                          }});
}

TweenId moveY(GameObject& obj, float y, double d, Ease ease) {
  float from = obj.position().y;
  GameObject* o = &obj;
  return runner(obj).add({weakOf(obj), o, d, ease, [o, from, y](float e, float) {
                            Vec3 p = o->position();
                            p.y = lerp(from, y, e);
                            o->setPosition(p);
                          }});
}

TweenId moveLocal(GameObject& obj, Vec3 to, double d, Ease ease) {
  Vec3 from = obj.localPosition();
  GameObject* o = &obj;
  return runner(obj).add({weakOf(obj), o, d, ease, [o, from, to](float e, float) { o->setLocalPosition(lerp3(from, to, e)); }});
}

TweenId scale(GameObject& obj, Vec3 to, double d, Ease ease) {
  Vec3 from = obj.localScale();
  GameObject* o = &obj;
  return runner(obj).add({weakOf(obj), o, d, ease, [o, from, to](float e, float) { o->setLocalScale(lerp3(from, to, e)); }});
}

TweenId size(GameObject& obj, Vec2 to, double d, Ease ease) {
  Vec2 from = obj.size();
  GameObject* o = &obj;
  return runner(obj).add({weakOf(obj), o, d, ease, [o, from, to](float e, float) {
                            o->setSize({lerp(from.x, to.x, e), lerp(from.y, to.y, e)});
                          }});
}

TweenId viewport(Camera& cam, Rect to, double d, Ease ease) {
  Rect from = cam.viewport;
  Camera* c = &cam;
  return runner(cam.gameObject()).add({weakOf(cam), c, d, ease, [c, from, to](float e, float) {
                                         c->viewport = {lerp(from.x, to.x, e), lerp(from.y, to.y, e),
                                                        lerp(from.w, to.w, e), lerp(from.h, to.h, e)};
                                       }});
}

TweenId fade(SpriteRenderer& s, float a, double d, Ease ease) {
  float from = s.color.a;
  SpriteRenderer* p = &s;
  return runner(s.gameObject()).add({weakOf(s), p, d, ease, [p, from, a](float e, float) { p->color.a = lerp(from, a, e); }});
}

TweenId fade(Image& i, float a, double d, Ease ease) {
  float from = i.color.a;
  Image* p = &i;
  return runner(i.gameObject()).add({weakOf(i), p, d, ease, [p, from, a](float e, float) { p->color.a = lerp(from, a, e); }});
}

// Writes the whole colour, alpha included, so a fade running on the same image competes with it:
// whichever was added later writes last in each step.
TweenId color(Image& i, Color to, double d, Ease ease) {
  Color from = i.color;
  Image* p = &i;
  return runner(i.gameObject()).add({weakOf(i), p, d, ease, [p, from, to](float e, float) { p->color = lerp(from, to, e); }});
}

TweenId color(Text& t, Color to, double d, Ease ease) {
  Color from = t.color;
  Text* p = &t;
  return runner(t.gameObject()).add({weakOf(t), p, d, ease, [p, from, to](float e, float) { p->color = lerp(from, to, e); }});
}

TweenId jump(GameObject& obj, Vec3 to, float power, int jumps, double d, Ease ease) {
  Vec3 from = obj.position();
  GameObject* o = &obj;
  // Zero jumps would flatten the path into a plain move, so at least one is made.
  int n = std::max(1, jumps);
  return runner(obj).add({weakOf(obj), o, d, ease, [o, from, to, power, n](float e, float raw) {
                            Vec3 p = lerp3(from, to, e);
                            // Each jump is a parabola over its share of the time.
                            float f = raw * n - std::floor(raw * n);
                            if (raw >= 1) f = 0;
                            // The arc peaks at power when f is 0.5. With two jumps, raw 0.25 gives
                            // f = 0.5 and the full height, and raw 0.5 gives f = 0, back on the
                            // path. Hops follow raw time, while the path under them follows the
                            // ease.
                            p.y += power * 4 * f * (1 - f);
                            o->setPosition(p);
                          }});
}

void kill(TweenId id) {
  if (auto* e = Engine::currentOrNull()) e->tweens().kill(id);
}

void killAll(GameObject& obj) {
  TweenRunner& r = obj.engine().tweens();
  r.killAll(&obj);
  // Colour, fade and viewport tweens are keyed by their component, so the object's own key doesn't
  // reach them.
  for (auto& c : obj.components()) r.killAll(c.get());
}

void onComplete(TweenId id, std::function<void()> fn) {
  if (auto* e = Engine::currentOrNull()) e->tweens().onComplete(id, std::move(fn));
}

}  // namespace tween
}  // namespace fark
