// Checks of a laid-out screen, read back from the engine's objects: panels whose elements do
// not overlap and keep inside the screen's margins, labels whose texts fit their boxes in
// every language, and pictures shown whole between the bars.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/words/TranslatedLabel.h"
#include "game/view/SplitScreen.h"
#include "platform/Engine.h"
#include "platform/Fonts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/render/Passes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark::test {

constexpr float kPixel = 0.5f;  // rounding allowed in every comparison, in pixels

inline std::string describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
         std::to_string(r.h) + ")";
}

inline bool overlaps(const Rect& a, const Rect& b) {
  return a.x + kPixel < b.x + b.w && b.x + kPixel < a.x + a.w && a.y + kPixel < b.y + b.h && b.y + kPixel < a.y + a.h;
}
inline bool inside(const Rect& in, const Rect& out) {
  return in.x >= out.x - kPixel && in.y >= out.y - kPixel && in.x + in.w <= out.x + out.w + kPixel &&
         in.y + in.h <= out.y + out.h + kPixel;
}

// Something the player sees: a picture or coloured rectangle, or a label with a text.
inline bool drawn(const GameObject& o) {
  if (const Image* img = o.get<Image>(); img && img->enabled() && img->color.a > 0) return true;
  const Text* t = o.get<Text>();
  return t && t->enabled() && !t->text().empty();
}

// The drawn elements under `parent` that stand side by side: a child that draws nothing (a
// group, a row) is looked through to its own children.
inline void elementsUnder(const GameObject& parent, std::vector<const GameObject*>& out) {
  for (auto& c : parent.children()) {
    if (!c->activeSelf()) continue;
    if (drawn(*c))
      out.push_back(c.get());
    else
      elementsUnder(*c, out);
  }
}

// Badges sit on a button's corner by design.
inline bool isBadge(const GameObject& o) { return o.name() == "VideoBadge" || o.name() == "NoConnection"; }

// A panel laid out: no two of its elements partly cover each other (one lying wholly on
// another is a picture on its plate), and each lies inside the screen's margins; the same
// for the elements of each element, all the way down.
inline void expectPanelLaidOut(const GameObject& panel, float W, float H, const std::string& where) {
  Vec2 m = game::screenMargin(W, H);
  const Rect safe{m.x, m.y, W - 2 * m.x, H - 2 * m.y};
  std::vector<const GameObject*> items;
  elementsUnder(panel, items);
  for (std::size_t i = 0; i < items.size(); ++i) {
    Rect a = uiScreenRect(*items[i]);
    EXPECT_TRUE(inside(a, safe)) << where << ": " << items[i]->name() << " " << describe(a)
                                 << " leaves the screen's margins " << describe(safe);
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (isBadge(*items[i]) || isBadge(*items[j])) continue;
      Rect b = uiScreenRect(*items[j]);
      if (inside(a, b) || inside(b, a)) continue;
      EXPECT_FALSE(overlaps(a, b)) << where << ": " << items[i]->name() << " " << describe(a) << " overlaps "
                                   << items[j]->name() << " " << describe(b);
    }
    expectPanelLaidOut(*items[i], W, H, where + " / " + items[i]->name());
  }
}

// Texts a label may show besides its current one: its translations, and the longest
// numbers of the labels that count.
inline std::vector<std::string> textsOf(const GameObject& o, const Text& t) {
  std::vector<std::string> texts = {t.text()};
  if (const auto* tr = o.get<game::TranslatedLabel>()) texts.insert(texts.end(), tr->texts.begin(), tr->texts.end());
  const std::string& n = o.name();
  if (n == "Number" || n == "LevelNumber") texts.push_back("100");
  if (n == "PageNumber") texts.push_back("12");
  if (n == "SpotText") texts.push_back("5/5");
  if (n == "Timer" || n == "TimeUp") texts.push_back("00:00");
  return texts;
}

// Every label under `root`, shown or not, fits each of its texts at the size best fit gives it.
inline void expectLabelsUnderFit(Engine& e, GameObject& root, const std::string& where) {
  Fonts& fonts = e.fonts();
  auto check = [&](GameObject& o) {
    const Text* t = o.get<Text>();
    if (!t) return;
    Vec2 box = o.size();
    // A typed-in label is fitted to its whole text in the device's language before it
    // types, and keeps that size.
    const auto* tr = o.get<game::TranslatedLabel>();
    bool fitted = t->bestFit || (tr && tr->typewriter);
    for (const std::string& text : textsOf(o, *t)) {
      if (text.empty()) continue;
      int size = fitted ? fonts.bestFit(t->font, text, box, t->minSize, t->maxSize, t->wrap) : t->fontSize;
      Vec2 m = fonts.measure(t->font, size, text, t->wrap ? std::max(1, static_cast<int>(box.x)) : 0);
      EXPECT_TRUE(m.x <= box.x + kPixel && m.y <= box.y + kPixel)
          << where << ": \"" << text << "\" in " << o.name() << " needs " << m.x << " x " << m.y << " at size "
          << size << ", its box is " << box.x << " x " << box.y;
    }
  };
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    check(o);
    for (auto& c : o.children()) walk(*c);
  };
  walk(root);
}

// Every label of the loaded scenes, shown or not, fits each of its texts at the size best fit
// gives it.
inline void expectLabelsFit(Engine& e, const std::string& where) {
  for (Scene* scene : e.loadedScenes())
    for (auto& root : scene->roots()) expectLabelsUnderFit(e, *root, where);
}

// The screen rect a world sprite covers through a camera.
inline Rect seenRect(const Camera& cam, const SpriteRenderer& sprite) {
  Vec3 c = sprite.gameObject().position();
  Vec2 half = sprite.worldSize() * 0.5f;
  Vec3 lo = cam.worldToScreenPoint({c.x - half.x, c.y - half.y, c.z});
  Vec3 hi = cam.worldToScreenPoint({c.x + half.x, c.y + half.y, c.z});
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace fark::test
