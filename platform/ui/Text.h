// A UI label. With best fit on, the font size is the largest between minSize and maxSize at
// which the text fits its rect; the measuring uses SDL2_ttf in every backend, so a label fits
// the same headless and in a window.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace fark {

enum class Align { Center, Left, Right };

class Text : public Behaviour<Text> {
 public:
  static const char* kindName() { return "Text"; }
  const char* className() const override { return "Text"; }

  const std::string& text() const { return text_; }
  // Every change is written to the trace as a "text" event.
  void setText(std::string t);

  std::string font = "DejaVuSans-Bold";  // a font name the Fonts service knows
  int fontSize = 40;
  bool bestFit = false;
  int minSize = 10, maxSize = 80;
  bool wrap = false;  // wrap at the rect's width
  Align align = Align::Center;
  Color color = Color::white();
  bool catchesTouches = false;
  // Outline drawn behind the glyphs for legibility over pictures (0: none).
  int outline = 0;
  Color outlineColor = Color::black();

  // The size the label is drawn at: best fit's choice, or fontSize.
  int resolvedFontSize() const;

 private:
  std::string text_;
  mutable std::string fitKey_;
  mutable int fitSize_ = 0;
};

}  // namespace fark
