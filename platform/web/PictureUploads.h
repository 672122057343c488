// Pictures whose textures are made ahead of their first showing, a few rows a frame: a level
// picture's texture in one go is a task of over 100 ms on a slow phone. A picture decoded off
// the page's thread waits here; the window's renderer uploads from the front of the line each
// frame and says when a picture is done, and only then is it handed to the game, so it is
// never shown half uploaded.
#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "platform/Resources.h"

namespace fark::web {

struct PendingUpload {
  std::shared_ptr<const ImageData> image;
  std::function<void()> done;  // runs once the texture is whole, or could not be made
};

// Lines the picture up; `done` runs at once when no renderer takes uploads.
void uploadBeforeShown(std::shared_ptr<const ImageData> image, std::function<void()> done);
// The line, for the renderer that takes it (one window on a page).
std::deque<PendingUpload>& pendingUploads();
// A renderer takes uploads from its making to its end; at its end, whatever waits is done
// (drawn later from its pixels, uploaded whole).
void takeUploads(bool on);

}  // namespace fark::web
