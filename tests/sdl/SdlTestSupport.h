// Small helpers shared by the SDL backend's tests: temporary folders, pictures made in code,
// and reading pixels back.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace fark::sdltest {

// A folder that exists as long as the object. The process id keeps test programs running side by
// side apart, and the counter separates several folders within one process.
class TempDir {
 public:
  TempDir() {
    static int n = 0;
    path_ = std::filesystem::temp_directory_path() / ("fark-sdl-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    // A past process with the same id may have left its folder behind, so the test starts from an
    // empty one.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Collects what the engine's log writes while it lives (through the log file).
class LogCapture {
 public:
  // Quiet mode and the log file are global to the log, so two captures alive at once would disturb
  // each other.
  LogCapture() : file_(dir_.file("fark.log")) {
    log::setQuiet(true);
    log::openFile(file_);
  }
  ~LogCapture() {
    // The file is closed here, before the members are destroyed and dir_ removes the folder it
    // lies in.
    log::closeFile();
    log::setQuiet(false);
  }
  // Reads the file afresh on each call, so the result grows as more is logged.
  std::string text() const {
    std::ifstream in(file_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Counts lines, not occurrences: a line holding the needle twice adds one.
  int linesContaining(const std::string& needle) const {
    std::istringstream in(text());
    int n = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find(needle) != std::string::npos) ++n;
    return n;
  }

 private:
  // Must stay declared before file_, whose initializer asks this folder for its path.
  TempDir dir_;
  std::string file_;
};

using Rgba = std::array<int, 4>;

// Calls `at` once per pixel, row by row, and stores four bytes for each. Components should lie in
// 0..255, since the cast keeps only the low eight bits and 256 would become 0.
inline std::shared_ptr<ImageData> makeImage(int w, int h, const std::function<Rgba(int, int)>& at) {
  auto img = std::make_shared<ImageData>();
  img->width = w;
  img->height = h;
  img->path = "test-image";
  img->pixels.resize(static_cast<std::size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba c = at(x, y);
      for (int k = 0; k < 4; ++k) img->pixels[static_cast<std::size_t>((y * w + x) * 4 + k)] = static_cast<std::uint8_t>(c[static_cast<std::size_t>(k)]);
    }
  return img;
}

inline Rgba pixelOf(const sdl::SoftwareRenderer& r, int x, int y) {
  const std::uint8_t* p = r.pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// For a packed buffer such as WindowPath::draw returns: w is the row length in pixels, with no
// padding between rows.
inline Rgba pixelOf(const std::vector<std::uint8_t>& rgba, int w, int x, int y) {
  const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Compares the first three components only, so alpha never makes two colours differ. The tolerance
// is inclusive and holds per channel: with tol 2, 100 matches 102 but not 103.
inline bool near(Rgba a, Rgba b, int tol) {
  for (std::size_t k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > tol) return false;
  return true;
}

inline std::string str(Rgba c) {
  return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + "," + std::to_string(c[3]) + ")";
}

inline DrawCmd quadCmd(Rect dst, Color c, std::shared_ptr<const ImageData> img = nullptr, Rect src = {}) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Quad;
  d.dst = dst;
  d.color = c;
  d.image = std::move(img);
  // A source of zero width stands for the whole image. The test reads d.image because img has
  // already been moved from.
  d.src = d.image && src.w == 0 ? Rect{0, 0, static_cast<float>(d.image->width), static_cast<float>(d.image->height)} : src;
  return d;
}

inline DrawCmd clipCmd(Rect r) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Clip;
  d.dst = r;
  return d;
}

inline DrawCmd noClipCmd() {
  DrawCmd d;
  d.kind = DrawCmd::Kind::NoClip;
  return d;
}

inline DrawCmd labelCmd(std::string text, Rect box, int size, Align align = Align::Center, Color c = Color::white()) {
  DrawCmd d;
  d.kind = DrawCmd::Kind::Label;
  d.text = std::move(text);
  d.font = "DejaVuSans-Bold";
  d.fontSize = size;
  d.dst = box;
  d.align = align;
  d.color = c;
  return d;
}

// The smallest rectangle holding every pixel that differs from `background` by more than tol.
struct InkBox {
  // Starts inside out, so the first differing pixel sets all four edges and an untouched box
  // reports empty. Both ends are inclusive: x0 = 3 and x1 = 7 make a width of 5. Check empty()
  // before using the sizes.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < x0; }
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

// Takes any callable giving the colour at (x, y), so one scan serves a renderer and a raw buffer
// alike.
template <class PixelAt>
InkBox inkBox(int w, int h, Rgba background, int tol, PixelAt at) {
  InkBox b;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!near(at(x, y), background, tol)) {
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
      }
  return b;
}

inline InkBox inkBox(const sdl::SoftwareRenderer& r, Rgba background, int tol = 40) {
  return inkBox(r.width(), r.height(), background, tol, [&](int x, int y) { return pixelOf(r, x, y); });
}

}  // namespace fark::sdltest
