// The split screen: both layout branches, the figures of the common screens, the bars around
// the pictures and the bar elements over the bars.
#include <gtest/gtest.h>

#include "game/scenes/LevelScene.h"
#include "game/view/PictureLayout.h"
#include "game/view/SplitScreen.h"
#include "platform/SpriteRenderer.h"
#include "platform/render/DrawList.h"
#include "platform/render/Passes.h"
#include "platform/ui/Image.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using namespace game::levelscene;
using test::GameHarness;
using test::Side;

constexpr float kEps = 1e-4f;

void expectViewport(const Rect& r, Rect want, const char* what) {
  EXPECT_NEAR(r.x, want.x, kEps) << what;
  EXPECT_NEAR(r.y, want.y, kEps) << what;
  EXPECT_NEAR(r.w, want.w, kEps) << what;
  EXPECT_NEAR(r.h, want.h, kEps) << what;
}

// A bar's band on the screen, in pixels (lower-left origin).
struct Band {
  float low, high;
};
Band band(GameObject& bar) {
  Rect r = uiScreenRect(bar);
  return {r.y, r.y + r.h};
}

TEST(Layout, TallScreensTakeTheSecondLayoutFromTwelveHundredEightyOnePixels) {
  struct Case {
    int h;
    bool second;
  } cases[] = {{1280, false}, {1281, true}};
  for (auto c : cases) {
    GameHarness g(720, c.h);
    g.openLevel(2, 0);
    // The slides start where each layout starts them: at the left edge, or (second layout)
    // off the right edge above and off the left below.
    EXPECT_FLOAT_EQ(g.camera(Side::Upper).viewport.x, c.second ? 1.f : 0.f) << c.h;
    EXPECT_FLOAT_EQ(g.camera(Side::Lower).viewport.x, c.second ? -1.f : 0.f) << c.h;
  }
}

TEST(Layout, TheSmallScreenLayoutStandsThePicturesOnTheBottomBar) {
  GameHarness g(720, 1280);
  g.openLevel(2, 1.1);
  const float H = 1280;
  float m = (1920 / H) * 76;
  GameObject& bottom = g.obj("BottomBar");
  EXPECT_NEAR(bottom.position().y, (m + 177) / (3413.333f / H), 1e-3f);
  EXPECT_NEAR(bottom.size().y, kBottomBarHeight + 2 * m, 1e-3f);
  float e = H * bottom.size().y / 3413;
  Rect B = g.camera(Side::Lower).viewport, T = g.camera(Side::Upper).viewport;
  EXPECT_NEAR(B.y, e / H, kEps);
  EXPECT_NEAR(T.y, B.y + B.h + 0.01f, kEps);
  EXPECT_NEAR(T.h, B.h, kEps);
  EXPECT_NEAR(B.x, (1 - B.w) / 2, kEps) << "slid to the centre";
  EXPECT_NEAR(T.x, (1 - T.w) / 2, kEps);
  EXPECT_NEAR(B.w * 720 / (B.h * H), 1.5f, 1e-3f) << "1.5 times as wide as tall in pixels";
  EXPECT_EQ(g.obj("TopBar").position().y, H - kTopBarHeight * (H / kBarLayerHeight) / 2) << "the top bar stays";

  // Laid out again, the bottom bar keeps the size taken from its size at creation.
  g.obj("Layout").require<game::PictureLayout>().layOutShortScreen();
  EXPECT_NEAR(bottom.size().y, kBottomBarHeight + 2 * m, 1e-3f);
}

TEST(Layout, TheCommonScreensGetTheirFigures) {
  struct Case {
    int w, h;
    Rect upper, lower;
  } cases[] = {
      {1080, 1920, {0.02f, 0.555f, 0.95999f, 0.355f}, {0.02f, 0.19f, 0.95999f, 0.355f}},
      {1080, 2400, {0.02f, 0.5175f, 0.95999f, 0.284f}, {0.02f, 0.2275f, 0.95999f, 0.284f}},
  };
  for (auto c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    GameHarness g(c.w, c.h);
    g.openLevel(2, 1.1);
    Rect T = g.camera(Side::Upper).viewport, B = g.camera(Side::Lower).viewport;
    expectViewport(T, c.upper, "upper");
    expectViewport(B, c.lower, "lower");
    float H = static_cast<float>(c.h);
    // The top bar fills from the upper picture's top edge to the screen's top; the bottom
    // bar from the screen's bottom up to the lower picture (0.005 H below it on tall screens).
    float b = T.y * H + static_cast<float>(g.camera(Side::Upper).pixelHeight());
    Band top = band(g.obj("TopBar")), bottom = band(g.obj("BottomBar"));
    EXPECT_NEAR(top.low, b, 0.5f);
    EXPECT_NEAR(top.high, H, 0.5f);
    EXPECT_NEAR(bottom.low, 0, 0.5f);
    EXPECT_NEAR(bottom.high, B.y * H - 0.005f * H, 0.5f);
  }
}

TEST(Layout, BarElementsSitOnTheBarsAndThePicturesFillTheirViewports) {
  REQUIRE_REAL_ASSETS();
  for (auto [w, h] : {std::pair{1080, 1920}, {720, 1280}, {1080, 2400}, {1536, 2048}, {1440, 3200}, {800, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    GameHarness g(w, h);
    g.openLevel(2, 3);
    Band top = band(g.obj("TopBar")), bottom = band(g.obj("BottomBar"));
    for (const char* name : {"PauseButton", "TimerPanel", "InfoPanel"}) {
      Rect r = uiScreenRect(g.obj(name));
      EXPECT_GE(r.y, top.low - 0.5f) << name;
      EXPECT_LE(r.y + r.h, top.high + 0.5f) << name;
      EXPECT_GE(r.x, 0) << name;
      EXPECT_LE(r.x + r.w, w) << name;
    }
    for (const char* name : {"HintButton", "TimeButton", "Slot1", "Slot5"}) {
      Rect r = uiScreenRect(g.obj(name));
      EXPECT_GE(r.y, bottom.low - 0.5f) << name;
      EXPECT_LE(r.y + r.h, bottom.high + 0.5f) << name;
      EXPECT_GE(r.x, 0) << name;
      EXPECT_LE(r.x + r.w, w) << name;
    }
    // Left to right without touching: pause, clock, level and count; hint, time.
    auto right = [&](const char* n) { Rect r = uiScreenRect(g.obj(n)); return r.x + r.w; };
    auto left = [&](const char* n) { return uiScreenRect(g.obj(n)).x; };
    EXPECT_LT(right("PauseButton"), left("TimerPanel"));
    EXPECT_LT(right("TimerPanel"), left("InfoPanel"));
    EXPECT_LT(right("HintButton"), left("TimeButton"));
    // Stacked, the star row stands above the buttons; in one row it stands between them.
    if (g.obj("Layout").require<game::PictureLayout>().plan.bottomInOneRow) {
      EXPECT_LT(right("HintButton"), left("Slot1"));
      EXPECT_LT(right("Slot5"), left("TimeButton"));
    } else {
      EXPECT_GT(uiScreenRect(g.obj("Slot3")).y, uiScreenRect(g.obj("HintButton")).y + uiScreenRect(g.obj("HintButton")).h)
          << "the star row stands above the buttons";
    }
    // The pictures stay between the bars.
    Rect upper = g.camera(Side::Upper).pixelRect(), lower = g.camera(Side::Lower).pixelRect();
    EXPECT_LE(upper.y + upper.h, top.low + 0.5f);
    EXPECT_GE(lower.y, bottom.high - 0.5f);
    EXPECT_LE(lower.y + lower.h, upper.y);
    for (Side s : {Side::Upper, Side::Lower}) {
      Camera& cam = g.camera(s);
      Rect vp = cam.pixelRect();
      Vec2 size = g.pictureParent(s).child(0).require<SpriteRenderer>().worldSize();
      float shownH = size.y / (2 * cam.orthographicSize) * vp.h;
      float shownW = size.x / (2 * cam.orthographicSize * cam.aspect()) * vp.w;
      EXPECT_NEAR(shownH, vp.h, 0.5f);
      EXPECT_GE(shownW, vp.w * 0.98f);
    }
  }
}

// Tablets in portrait: the bars are as tall as what they hold, and the pictures take the rest,
// as large as a 3:2 picture can be there.
TEST(Layout, OnTabletsTheBarsHoldTheirElementsAndThePicturesTakeTheRest) {
  REQUIRE_REAL_ASSETS();
  struct Case {
    int w, h;
    float minWidth;  // of the pictures, as a share of the screen's width
  } cases[] = {{768, 1024, 0.8f}, {1536, 2048, 0.8f}, {1620, 2160, 0.8f}, {2048, 2732, 0.8f}};
  for (auto c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    GameHarness g(c.w, c.h);
    g.openLevel(2, 3);
    const float H = static_cast<float>(c.h);
    auto span = [&](std::initializer_list<const char*> names) {
      Band b{H, 0};
      for (const char* n : names) {
        Rect r = uiScreenRect(g.obj(n));
        b.low = std::min(b.low, r.y);
        b.high = std::max(b.high, r.y + r.h);
      }
      return b;
    };
    Band top = band(g.obj("TopBar")), bottom = band(g.obj("BottomBar"));
    Band topItems = span({"PauseButton", "TimerPanel", "InfoPanel"});
    Band bottomItems = span({"HintButton", "TimeButton", "Slot1", "Slot5"});
    EXPECT_LE(top.high - top.low, topItems.high - topItems.low + 0.07f * H) << "the top bar is taller than it needs";
    EXPECT_LE(bottom.high - bottom.low, bottomItems.high - bottomItems.low + 0.07f * H)
        << "the bottom bar is taller than it needs";
    Rect T = g.camera(Side::Upper).pixelRect(), B = g.camera(Side::Lower).pixelRect();
    EXPECT_GE(T.w, c.minWidth * static_cast<float>(c.w));
    EXPECT_NEAR(T.w / T.h, 1.5f, 1e-3f) << "the picture's own shape";
    EXPECT_LE(top.low - (T.y + T.h), 0.01f * H + 0.5f) << "the upper picture stands under the top bar";
    EXPECT_LE(B.y - bottom.high, 0.01f * H + 0.5f) << "the lower picture stands on the bottom bar";
  }
}

// Every screen the program accepts, from 320x480 either way up to 4096x4096: two whole pictures
// of their own shape on the screen, between the bars, and bar elements that fit their bars.
TEST(Layout, EveryScreenTheProgramTakesIsPlannedWithTwoWholePicturesBetweenTheBars) {
  const int sides[] = {320, 480, 600, 720, 800, 1024, 1080, 1280, 1281, 1536, 1920, 2400, 3200, 4096};
  game::SceneBars bars{kBarLayerHeight, kTopBarHeight, kBottomBarHeight, 0};
  int planned = 0;
  for (int w : sides)
    for (int h : sides) {
      if (std::max(w, h) < 480) continue;
      const float W = static_cast<float>(w), H = static_cast<float>(h);
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      bars.upperPixelHeight = static_cast<int>(std::lround(kUpperViewportHeight * H));
      game::SplitScreen p = game::planSplitScreen(W, H, bars);
      for (const Rect& v : {p.upper, p.lower}) {
        EXPECT_GE(v.x, 0.f);
        EXPECT_LE(v.x + v.w, 1.f + kEps);
        EXPECT_GE(v.y, 0.f);
        EXPECT_LE(v.y + v.h, 1.f + kEps);
        EXPECT_NEAR((v.w * W) / (v.h * H), 1.5f, 0.06f) << "a 3:2 picture shows whole at the reset size";
      }
      for (const Rect& v : {p.upper, p.lower}) {
        EXPECT_LE((v.y + v.h) * H, p.topLow + 0.5f);
        EXPECT_GE(v.y * H, p.bottomHigh - 0.5f);
      }
      if (w > h) {
        EXPECT_EQ(p.kind, game::SplitScreen::Kind::SideBySide);
        EXPECT_NEAR(p.upper.y, p.lower.y, kEps) << "side by side";
        EXPECT_LE((p.upper.x + p.upper.w) * W, p.lower.x * W + 0.5f) << "the upper picture on the left";
      } else {
        EXPECT_LE((p.lower.y + p.lower.h) * H, p.upper.y * H + 0.5f) << "the upper picture above the lower";
      }
      EXPECT_GT(p.topItem, 0.f);
      EXPECT_LE(p.topItem, p.topHigh - p.topLow - 2 * p.margin.y + 0.5f) << "the top bar holds its elements";
      EXPECT_GT(p.slot, 0.f);
      EXPECT_LE(game::bottomBarContentHeight(p), p.bottomHigh - p.bottomLow + 0.5f) << "the bottom bar holds its own";
      if (p.bottomInOneRow) {
        EXPECT_LE(game::bottomRowWidth(p.slot, p.button), W - 2 * p.margin.x + 0.5f) << "the row fits the width";
      }
      ++planned;
    }
  EXPECT_GT(planned, 150);
}

// The original formulas stay with the phones they were made for; every other screen is fitted.
TEST(Layout, ThePhonesOfTheNineBySixteenFamilyKeepTheOriginalFormulas) {
  using Kind = game::SplitScreen::Kind;
  struct Case {
    int w, h;
    Kind kind;
  } cases[] = {{540, 960, Kind::ShortScreen},  {720, 1280, Kind::ShortScreen}, {1080, 1920, Kind::TallScreen},
               {1080, 2400, Kind::TallScreen}, {1440, 3200, Kind::TallScreen}, {480, 800, Kind::Fitted},
               {600, 1280, Kind::Fitted},      {768, 1024, Kind::Fitted},      {1536, 2048, Kind::Fitted},
               {1920, 1080, Kind::SideBySide}, {1024, 768, Kind::SideBySide}, {2560, 1440, Kind::SideBySide}};
  for (auto c : cases) {
    const float H = static_cast<float>(c.h);
    game::SceneBars bars{kBarLayerHeight, kTopBarHeight, kBottomBarHeight,
                         static_cast<int>(std::lround(kUpperViewportHeight * H))};
    EXPECT_EQ(game::planSplitScreen(static_cast<float>(c.w), H, bars).kind, c.kind) << c.w << "x" << c.h;
  }
}

// The background covers the whole screen, whatever its shape, and its picture is cut to fit
// rather than stretched.
TEST(Layout, TheBackgroundCoversTheScreenWithoutStretching) {
  REQUIRE_REAL_ASSETS();
  for (auto [w, h] : {std::pair{1920, 1080}, {1080, 1920}, {1536, 2048}, {720, 1280}, {2560, 1080}}) {
    GameHarness g(w, h);
    g.openLevel(2, 0);
    GameObject& back = g.obj("Background");
    EXPECT_EQ(uiScreenRect(back), (Rect{0, 0, static_cast<float>(w), static_cast<float>(h)})) << w << "x" << h;
    const Image& img = back.require<Image>();
    ASSERT_TRUE(img.sprite && img.sprite->image);
    DrawList list;
    buildDrawList(*g.te, list);
    int drawn = 0;
    for (const DrawCmd& c : list.cmds) {
      if (c.image != img.sprite->image) continue;
      ++drawn;
      EXPECT_EQ(c.dst, (Rect{0, 0, static_cast<float>(w), static_cast<float>(h)})) << w << "x" << h;
      EXPECT_NEAR(c.src.w / c.src.h, c.dst.w / c.dst.h, 0.01f) << w << "x" << h << ": the picture is stretched";
      EXPECT_LE(c.src.w, static_cast<float>(img.sprite->width()) + kEps);
      EXPECT_LE(c.src.h, static_cast<float>(img.sprite->height()) + kEps);
    }
    EXPECT_EQ(drawn, 1) << w << "x" << h;
  }
}

}  // namespace
}  // namespace fark
