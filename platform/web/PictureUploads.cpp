/*
 * Holds one shared line of pictures awaiting upload. Pictures join it only while a taker is
 * counted; otherwise their callback runs at once, as it does for those still waiting when the last
 * taker leaves.
 */
#include "platform/web/PictureUploads.h"

#include "platform/Log.h"

namespace fark::web {

namespace {
int g_takers = 0;

void finishAll() {
  std::deque<PendingUpload> left;
  // Emptied before the callbacks run, so one that touches the line cannot upset this loop.
  left.swap(pendingUploads());
  for (auto& p : left) {
    try {
      if (p.done) p.done();
    } catch (const std::exception& e) {
      log::error(std::string("a picture's upload could not finish: ") + e.what());
    }
  }
}
}  // namespace

std::deque<PendingUpload>& pendingUploads() {
  static std::deque<PendingUpload> line;
  return line;
}

void uploadBeforeShown(std::shared_ptr<const ImageData> image, std::function<void()> done) {
  if (g_takers == 0 || !image) {
    done();
    return;
  }
  pendingUploads().push_back({std::move(image), std::move(done)});
}

void takeUploads(bool on) {
  g_takers += on ? 1 : -1;
  if (g_takers <= 0) {
    g_takers = 0;
    finishAll();
  }
}

}  // namespace fark::web
