// The floor of a level frame: the least the same drawing can cost. Every picture is stretched
// to the size it is drawn at beforehand (prepare, not part of a frame); a frame then writes
// only what shows: each layer cut to its clip and to what no later opaque layer covers, copied
// row by row where opaque and blended pixel by pixel elsewhere, into a plain RGBA buffer. Each
// stretched row is known beforehand as runs of whole, partial and no alpha: whole runs are
// copied, empty ones skipped, and only the partial pixels blended. Labels
// become quads of their drawn size already rendered, since a bare program would not lay out
// text every frame. Nothing of the engine's renderer is used.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/DrawList.h"

namespace fark::bench {

class BareFrame {
 public:
  BareFrame(int width, int height) : width_(width), height_(height) {}
  void prepareLeast(const DrawList& list);
  void drawLeast(const DrawList& list);
  const std::vector<std::uint32_t>& leastPixels() const { return target_; }

 private:
  int width_, height_;
  struct Stretched {
    int w = 0, h = 0;
    bool opaque = false;
    std::vector<std::uint32_t> px;  // RGBA bytes in memory order
    // Per row, the columns where its pixels change between whole, partial and no alpha:
    // runs[row] holds the start of each run, the run's kind in kinds[row].
    enum class Run : std::uint8_t { Clear, Partial, Whole };
    std::vector<std::vector<int>> runs;
    std::vector<std::vector<Run>> kinds;
  };
  std::map<std::size_t, Stretched> stretched_;  // by command index
  std::vector<std::uint32_t> target_;
};

}  // namespace fark::bench
