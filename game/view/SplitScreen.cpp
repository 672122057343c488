#include "game/view/SplitScreen.h"

#include <algorithm>
#include <cmath>

namespace fark::game {

namespace {

// A picture is 1.5 times as wide as tall; a viewport of that shape shows it whole at the
// camera's reset size.
constexpr float kPictureAspect = 1.5f;
constexpr float kMaxPictureWidth = 0.96f;  // of the screen: the pictures keep 2 % from each side
constexpr float kPictureGap = 0.01f;       // between the two pictures, of the screen height

// The bottom bar holds the star row above the two video buttons: padding under the buttons
// and over the row, and a smaller gap between them.
float bottomContentHeight(float slot, float button) { return 1.4f * button + 1.25f * slot; }

// Whole pixels of a viewport's height on the screen, as the camera reports them.
float pixelHeight(float y, float h, float H) {
  float top = std::min(y + h, 1.f), bottom = std::max(y, 0.f);
  return static_cast<float>(std::max(0L, std::lround((top - bottom) * H)));
}

// The bar elements of the original layouts: as large as their bands allow, within the screen.
void sizeItemsFromBands(SplitScreen& s, float W, float H) {
  float th = s.topHigh - s.topLow, bh = s.bottomHigh - s.bottomLow;
  s.topItem = std::min({th * 0.64f, W * 0.12f, H * 0.075f, th - 2 * s.margin.y});
  s.slot = std::min({bh * 0.30f, W * 0.11f, H * 0.055f});
  s.button = std::min({bh * 0.38f, W * 0.15f, H * 0.07f});
  float room = bh - 2 * std::max(0.f, s.margin.y - 0.2f * s.button);
  float need = bottomContentHeight(s.slot, s.button);
  if (need > room && need > 0) {
    float k = std::max(0.f, room / need);
    s.slot *= k;
    s.button *= k;
  }
}

// The original small-screen layout, worked out for 9:16: the bottom bar stretched by 2 m, the
// top bar as the scene made it, the pictures standing on the bottom bar.
SplitScreen shortScreen(float W, float H, const SceneBars& bars) {
  SplitScreen s;
  s.kind = SplitScreen::Kind::ShortScreen;
  s.margin = screenMargin(W, H);
  float aspect = (W / H) / 0.5625f;
  float m = (1920 / H) * 76;
  float U = bars.topBarHeight, A = bars.bottomBarHeight + 2 * m;
  float c = ((U + A) * H / 3413 - H + static_cast<float>(2 * bars.upperPixelHeight)) / H;
  if (c < 0) c = 0;
  float d = 0.375f - c;
  float e = H * A / 3413;
  float h = d / aspect;
  float w = h * (2.66666f / aspect);
  if (aspect * 0.355f > 0.375f) w -= 4 * c;
  s.lower = {(1 - w) / 2, e / H, w, h};
  s.upper = {(1 - w) / 2, e / H + h + 0.01f, w, h};
  s.upperFromX = s.lowerFromX = 0;
  s.slideSeconds = 1;
  float k = H / bars.layerHeight;
  s.topLow = H - U * k;
  s.topHigh = H;
  s.bottomLow = 0;
  s.bottomHigh = A * k;
  sizeItemsFromBands(s, W, H);
  return s;
}

// The original layout of taller phones: pictures 0.96 wide, the bars filling the rest.
SplitScreen tallScreen(float W, float H) {
  SplitScreen s;
  s.kind = SplitScreen::Kind::TallScreen;
  s.margin = screenMargin(W, H);
  float aspect = (W / H) / 0.5625f;
  float D = (0.375f - 0.375f * aspect - 0.01f) * 0.5f;
  float h = 0.355f * aspect;
  float w = (0.375f * aspect) * (2.66666f / aspect) - 0.04f;
  s.upper = {0.02f, 0.55f - D, w, h};
  s.lower = {0.02f, D + 0.195f, w, h};
  s.upperFromX = 1;
  s.lowerFromX = -1;
  s.slideSeconds = 0.33;
  s.topLow = (0.55f - D) * H + pixelHeight(0.55f - D, h, H);
  s.topHigh = H;
  s.bottomLow = 0;
  s.bottomHigh = (D + 0.19f) * H;
  sizeItemsFromBands(s, W, H);
  return s;
}

// The one-row bottom bar: the star row in the middle, a video button either side of it.
float oneRowHeight(float slot, float button) { return std::max(slot, button); }

float topBandHeight(const SplitScreen& s) { return s.topItem + 2 * std::max(s.margin.y, 0.12f * s.topItem); }

// The row keeps the screen's margin from the bottom edge, and as much again above it.
float bottomBandHeight(const SplitScreen& s) {
  if (s.bottomInOneRow) return oneRowHeight(s.slot, s.button) + 2 * std::max(s.margin.y, 0.12f * s.button);
  return bottomContentHeight(s.slot, s.button) + 2 * std::max(0.f, s.margin.y - 0.2f * s.button);
}

// Other portrait screens: the bars as tall as their elements need, the pictures as large as
// the rest allows, centred between them. On tablets the star row and the video buttons share
// one row, so the pictures get the height a second row would take.
SplitScreen fitted(float W, float H) {
  SplitScreen s;
  s.kind = SplitScreen::Kind::Fitted;
  s.margin = screenMargin(W, H);
  s.topItem = std::min(W * 0.12f, H * 0.05f);
  s.slot = std::min(W * 0.11f, H * 0.04f);
  s.button = std::min(W * 0.15f, H * 0.05f);
  // Phones keep the row above the buttons: in one row their buttons would be too small for
  // the "+30" under the clock.
  s.bottomInOneRow = W / H > 0.7f && bottomRowWidth(s.slot, s.button) <= W - 2 * s.margin.x;
  if (!s.bottomInOneRow) {
    s.slot = std::min(W * 0.11f, H * 0.045f);
    s.button = std::min(W * 0.15f, H * 0.058f);
  }
  float top = topBandHeight(s), bottom = bottomBandHeight(s);
  float edgeGap = H * kPictureGap / 2;  // between each bar and its picture
  float room = H - top - bottom - 2 * edgeGap - H * kPictureGap;
  float ph = std::max(1.f, std::min(room / 2, W * kMaxPictureWidth / kPictureAspect));
  float pw = ph * kPictureAspect;
  float slack = std::max(0.f, room - 2 * ph);
  float lowerY = bottom + edgeGap + slack / 2;
  float upperY = lowerY + ph + H * kPictureGap;
  float w = pw / W, h = ph / H;
  s.lower = {(1 - w) / 2, lowerY / H, w, h};
  s.upper = {(1 - w) / 2, upperY / H, w, h};
  s.upperFromX = 1;
  s.lowerFromX = -1;
  s.slideSeconds = 0.33;
  s.topLow = upperY + ph;
  s.topHigh = H;
  s.bottomLow = 0;
  s.bottomHigh = lowerY - edgeGap;
  return s;
}

// A screen wider than tall: the two pictures side by side, as large as the width and the
// height between the bars allow, the top bar above them and the one-row bottom bar below.
SplitScreen sideBySide(float W, float H, bool mirrored) {
  SplitScreen s;
  s.kind = SplitScreen::Kind::SideBySide;
  s.bottomInOneRow = true;
  s.margin = screenMargin(W, H);
  // The bars' elements take their size from the height, within what the width can hold in a
  // row: on a very wide screen a row of 1:2 would otherwise be all bar.
  s.topItem = std::min(H * 0.075f, W * 0.05f);
  s.button = std::min(H * 0.08f, W * 0.055f);
  s.slot = s.button * 0.8f;
  float gap = W * kPictureGap;  // between the pictures
  float edgeGap = H * kPictureGap / 2;
  float top = topBandHeight(s), bottom = bottomBandHeight(s);
  float room = H - top - bottom - 2 * edgeGap;
  float widthRoom = (W - 2 * s.margin.x - gap) / 2;
  float ph = std::max(1.f, std::min(room, widthRoom / kPictureAspect));
  float pw = ph * kPictureAspect;
  float slack = std::max(0.f, room - ph);
  float y = bottom + edgeGap + slack / 2;
  float left = (W - 2 * pw - gap) / 2, right = left + pw + gap;
  float w = pw / W, h = ph / H;
  float upperX = mirrored ? right : left, lowerX = mirrored ? left : right;
  s.upper = {upperX / W, y / H, w, h};
  s.lower = {lowerX / W, y / H, w, h};
  // Each slides in from its own side of the screen.
  s.upperFromX = mirrored ? 1 : -w;
  s.lowerFromX = mirrored ? -w : 1;
  s.slideSeconds = 0.33;
  s.topLow = y + ph;
  s.topHigh = H;
  s.bottomLow = 0;
  s.bottomHigh = y - edgeGap;
  return s;
}

// The original formulas are kept wherever they give what they were made for: two whole
// pictures of the right shape on the screen, between the bars.
bool isSound(const SplitScreen& s, float W, float H) {
  const Rect& v = s.upper;
  if (v.h <= 0 || v.w <= 0) return false;
  float ratio = (v.w * W) / (v.h * H);
  return ratio > kPictureAspect - 0.01f && ratio < kPictureAspect + 0.06f && v.x >= 0.015f &&
         v.x + v.w <= 0.985f && (v.y + v.h) * H <= s.topLow + 0.5f && s.lower.y * H >= s.bottomHigh - 0.5f &&
         s.lower.y + s.lower.h <= v.y;
}

}  // namespace

Vec2 screenMargin(float W, float H) {
  float share = H > W * (16.f / 9.f) * 1.01f ? 0.03f : 0.015f;
  return {W * share, H * share};
}

float bottomBarContentHeight(const SplitScreen& s) {
  return s.bottomInOneRow ? oneRowHeight(s.slot, s.button) : bottomContentHeight(s.slot, s.button);
}

float bottomRowWidth(float slot, float button) { return 6.2f * slot + 2.8f * button; }

SplitScreen planSplitScreen(float W, float H, const SceneBars& bars, bool mirrored) {
  if (W <= 0 || H <= 0) return fitted(std::max(W, 1.f), std::max(H, 1.f));
  if (W > H) return sideBySide(W, H, mirrored);
  float aspect = (W / H) / 0.5625f;
  SplitScreen original = H <= 1280 ? shortScreen(W, H, bars) : tallScreen(W, H);
  if ((H <= 1280 || aspect <= 1) && isSound(original, W, H)) return original;
  return fitted(W, H);
}

}  // namespace fark::game
