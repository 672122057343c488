// Pictures and sounds by path under the asset folder. Pictures decode on worker threads; the
// renderer turns decoded pixels into textures on the main thread when it first draws them.
#pragma once
#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fark {

// Decoded RGBA pixels (straight alpha, row-major, 4 bytes a pixel, top row first).
struct ImageData {
  int width = 0, height = 0;
  // Empty once a window's texture holds the picture (see releasePixels).
  mutable std::vector<std::uint8_t> pixels;
  std::string path;
  // The top-left pixel's RGBA, whether or not the pixels are still held (edges are extended in it).
  std::array<std::uint8_t, 4> corner() const {
    if (pixels.size() >= 4) return {pixels[0], pixels[1], pixels[2], pixels[3]};
    return keptCorner_;
  }
  bool hasPixels() const { return !pixels.empty(); }
  // Lets the pixels go once a texture of them exists, so a window holds each picture once; the
  // size and the corner stay. Main thread only.
  void releasePixels() const {
    if (pixels.empty()) return;
    keptCorner_ = corner();
    std::vector<std::uint8_t>().swap(pixels);
  }
  // Renderers keep their texture here; opaque to the engine.
  mutable std::shared_ptr<void> texture;
  mutable std::uint64_t textureOwner = 0;

 private:
  mutable std::array<std::uint8_t, 4> keptCorner_{};
};

struct Sprite {
  std::shared_ptr<const ImageData> image;
  std::string path;
  int width() const { return image ? image->width : 0; }
  int height() const { return image ? image->height : 0; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

class Resources {
 public:
  explicit Resources(std::string assetDir);
  ~Resources();
  const std::string& assetDir() const { return assetDir_; }

  // "Levels/new12/1" → ASSETS/Levels/new12/1.png. A missing or unreadable picture logs one
  // line and gives nullptr; callers show nothing.
  SpritePtr loadSprite(const std::string& path);
  // Begins decoding on the worker pool; loadSprite later finds it in the cache.
  std::shared_future<SpritePtr> preload(const std::string& path);
  bool isCached(const std::string& path) const;
  // A picture the game makes itself rather than reads from a file: loadSprite and preload find
  // it under `path` (replacing what was there), and a scene load waits for it like for a decode.
  void supply(const std::string& path, std::shared_future<SpritePtr> picture);
  std::string resolve(const std::string& path, const char* defaultExt = ".png") const;
  // Whether the picture can be had: on disk, or on the site for fetching (the web build, whose
  // later levels' pictures stay on the site until wanted).
  bool canLoad(const std::string& path) const;
  // Drops decoded pictures nothing else holds, except those kept ahead.
  void trim();

  // Pictures wanted soon but not yet (the level the player will most likely open): decoding
  // starts now and they stay through trims until the next call names others. Pictures of the
  // earlier set that nothing else holds are let go then; one still decoding, once it is done.
  void keepAhead(const std::vector<std::string>& paths);
  const std::vector<std::string>& keptAhead() const { return ahead_; }

 private:
  SpritePtr decode(const std::string& path) const;
#if FARK_WEB
  // The web's preload: the page's picture worker decodes it (platform/web/PictureDecode.h);
  // the page itself when the worker cannot.
  void decodeOffThread(const std::string& path, std::shared_ptr<std::promise<SpritePtr>> promise);
#endif
  std::shared_future<SpritePtr> preloadLocked(const std::string& path);
  // Just before a decode hands its picture over: one let go of while it decoded leaves the cache.
  void forgetIfUnwanted(const std::string& path);
  void dropIfUnheld(const std::string& path);
  bool isAhead(const std::string& path) const;
  std::string assetDir_;
  mutable std::mutex mu_;
  std::unordered_map<std::string, std::shared_future<SpritePtr>> cache_;
  std::vector<std::string> ahead_;
  std::unordered_set<std::string> dropWhenDecoded_;
  struct Pool;
  std::unique_ptr<Pool> pool_;
};

}  // namespace fark
