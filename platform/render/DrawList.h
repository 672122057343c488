// One frame's drawing as a flat list, in screen pixels with the origin at the top-left corner.
// The engine builds it from the cameras and canvases; a renderer only has to draw it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/ui/Text.h"

namespace fark {

struct DrawCmd {
  enum class Kind { Quad, Label, Clip, NoClip } kind = Kind::Quad;
  // Quad: `image` may be null for a plain rectangle. `src` is in image pixels.
  std::shared_ptr<const ImageData> image;
  Rect src;
  Rect dst;  // Quad: where; Label: the box the text is laid out in; Clip: the clip rectangle
  Color color = Color::white();  // alpha already multiplied in
  bool flipX = false;
  // Label
  std::string text, font;
  int fontSize = 0;
  Align align = Align::Center;
  int wrapWidth = 0;  // 0: one line
  int outline = 0;
  Color outlineColor = Color::black();
};

class DrawList {
 public:
  int width = 0, height = 0;
  Color clear = Color::black();
  std::vector<DrawCmd> cmds;
  void reset(int w, int h) {
    width = w;
    height = h;
    cmds.clear();
  }
};

// Builds the frame's draw list: cameras and canvases by their order, sprites of each camera's
// layers clipped to its on-screen viewport, then UI in tree order.
void buildDrawList(class Engine& engine, DrawList& out);

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void draw(const DrawList& list) = 0;
  // Writes the last drawn frame as a PNG; false (with a log line) when it cannot.
  virtual bool savePng(const std::string& path) = 0;
};

}  // namespace fark
