// A picture's decode off the page's thread: its PNG bytes go to a Web Worker of the page
// (fark-pictures.js on the site, the browser's own decoder) and its RGBA pixels come back,
// transferred. A worker that is missing, broken or refuses the picture (one whose pixels it
// could not give exactly as the game's own decoder does) answers with nothing: the caller then
// decodes it on the page as before. Plain workers need no cross-origin isolation.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fark::web {

struct DecodedPixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA, straight alpha, rows top first, width*height*4 bytes
};

// Decodes the PNG `bytes` in the worker. `done` runs on the page's thread, always after this
// call has returned: with the pixels, or nullopt (and the worker's reason in `why`).
// The call's number is for forgetDecode.
int decodeInWorker(const std::vector<std::uint8_t>& bytes,
                   std::function<void(std::optional<DecodedPixels> pixels, const std::string& why)> done);
// The picture is not wanted from the worker any more (the page decoded it meanwhile): its
// answer is dropped unread and `done` never runs.
void forgetDecode(int call);

// Why this page cannot decode in a worker ("" when it can): no Worker, OffscreenCanvas or
// createImageBitmap, or the worker has failed.
std::string workerProblem();

}  // namespace fark::web
