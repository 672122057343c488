// Pictures decode with SDL2_image on a few worker threads so a scene's loading bar moves while
// its pictures come in. Only pixels are made here: textures belong to the renderer's thread.
#include "platform/Resources.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/Log.h"
#include "platform/PictureCheck.h"
#include "platform/RunSoon.h"
#if FARK_WEB
#include <emscripten.h>

#include "platform/SafeRead.h"
#include "platform/Trace.h"
#include "platform/web/AssetFetch.h"
#include "platform/web/PictureDecode.h"
#include "platform/web/PictureUploads.h"
#endif

namespace fark {

#if FARK_WEB
namespace {
// One line a picture, for the browser tests: where it was decoded, and why not in the worker.
void tracePicture(const std::string& path, const char* where, const std::string& why, double ms) {
  if (!Trace::get().enabled()) return;
  nlohmann::json fields = {{"action", "decoded"}, {"path", path}, {"in", where}};
  if (ms > 0) fields["page_ms"] = std::lround(ms);
  if (!why.empty()) fields["why"] = why;
  Trace::get().event("picture", std::move(fields));
}
}  // namespace

#endif

#if FARK_SINGLE_THREAD
// No workers: each decode runs in a task of its own between frames, so the loading bar and input
// go on between pictures (on the web a level picture's decode goes to the page's picture
// worker, see decodeOffThread). A picture asked for at once while its decode still waits has
// that decode run now (see loadSprite); the others keep their turn.
struct Resources::Pool {
  struct Job {
    std::string file;
    std::function<void()> run;
  };
  std::deque<Job> jobs;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  ~Pool() { *alive = false; }
  void submit(std::function<void()> job, const std::string& file) {
#if FARK_WEB
    // A file still on the site is fetched first; the decode waits in `fetching` until it is
    // here (or until the picture is asked for at once: then the decode fetches it itself).
    if (!std::filesystem::exists(file) && web::canFetch(file)) {
      auto waiting = std::make_shared<Job>(Job{file, std::move(job)});
      fetching.push_back(waiting);
      web::fetchThen(file, [this, alive = alive, waiting] {
        if (*alive) queue(waiting);
      });
      return;
    }
#endif
    jobs.push_back({file, std::move(job)});
    runSoon([this, alive = alive] {
      if (*alive) runOne();
    });
  }
  // A fetched file's decode joins the queue once (it may have joined it already, asked for).
  void queue(const std::shared_ptr<Job>& waiting) {
    auto it = std::find(fetching.begin(), fetching.end(), waiting);
    if (it == fetching.end()) return;
    fetching.erase(it);
    jobs.push_back(std::move(*waiting));
    runSoon([this, alive = alive] {
      if (*alive) runOne();
    });
  }
  std::vector<std::shared_ptr<Job>> fetching;
#if FARK_WEB
  // Pictures in the page's picture worker, or decoded and waiting for their texture's stripes.
  struct OffThread {
    std::string path;
    std::function<void(SpritePtr)> settle;  // hands the picture over, once
    SpritePtr decoded;                      // set once the worker has answered
    bool handedOver = false;
    int workerCall = 0;
  };
  std::vector<std::shared_ptr<OffThread>> offThread;
  void forget(const std::shared_ptr<OffThread>& call) { std::erase(offThread, call); }
#endif
  void runOne() {
    if (jobs.empty()) return;
    std::function<void()> job = std::move(jobs.front().run);
    jobs.pop_front();
    job();
  }
  // Runs the waiting decode of `file` now, if there is one.
  bool runFor(const std::string& file) {
    if (auto it = std::find_if(fetching.begin(), fetching.end(), [&](const auto& j) { return j->file == file; }); it != fetching.end()) {
      // A copy: queue() erases the entry from `fetching`, which a reference into it would not outlive.
      std::shared_ptr<Job> next = *it;
      queue(next);
    }
    auto it = std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) { return j.file == file; });
    if (it == jobs.end()) return false;
    std::function<void()> job = std::move(it->run);
    jobs.erase(it);
    wantedNow = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{wantedNow};
    job();
    return true;
  }
  // While a decode runs because its picture is wanted at once: no round trip through a worker.
  bool wantedNow = false;
  void runUntilReady(const std::shared_future<SpritePtr>& fut, const std::string& path, const Resources& owner) {
    auto ready = [&] { return fut.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    if (ready()) return;
    // Its own decode, which fetches the file itself when it is not here yet. Pictures ahead of
    // it in the line are not held up for, nor is their fetch hurried.
    const std::string file = owner.resolve(path);
    while (!ready() && runFor(file)) {
    }
#if FARK_WEB
    // Still waiting: it is in the worker, which cannot be waited for here. Decoded already, it
    // is handed over now (a stripe left is uploaded when drawn); else the page decodes it too.
    if (!ready()) {
      auto it = std::find_if(offThread.begin(), offThread.end(), [&](const auto& c) { return c->path == path; });
      if (it != offThread.end()) {
        std::shared_ptr<OffThread> call = *it;
        if (call->decoded) {
          call->settle(call->decoded);
        } else {
          const double started = emscripten_get_now();
          SpritePtr picture = owner.decode(path);
          tracePicture(path, "page", "wanted before the worker answered", emscripten_get_now() - started);
          call->settle(std::move(picture));
        }
      }
    }
#endif
    // Anything else (a picture the game supplies waits on work in this queue): the whole line.
    while (!jobs.empty() && !ready()) runOne();
    while (!fetching.empty() && !ready()) {
      std::shared_ptr<Job> next = fetching.front();
      queue(next);
      while (!jobs.empty() && !ready()) runOne();
    }
  }
};
#else
struct Resources::Pool {
  std::mutex mu;
  std::condition_variable cv;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> workers;
  bool stopping = false;

  Pool() {
    unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
    for (unsigned i = 0; i < n; ++i) workers.emplace_back([this] { run(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(mu);
      stopping = true;
      // Pictures nobody will look at any more are not worth decoding on the way out.
      jobs.clear();
    }
    cv.notify_all();
    for (auto& t : workers) t.join();
  }
  void submit(std::function<void()> job, const std::string& /*file: the web fetches it first*/) {
    {
      std::lock_guard lock(mu);
      jobs.push_back(std::move(job));
    }
    cv.notify_one();
  }
  void run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mu);
        cv.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (stopping) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      job();
    }
  }
};

#endif

Resources::Resources(std::string assetDir) : assetDir_(std::move(assetDir)), pool_(std::make_unique<Pool>()) {
  // IMG_Init keeps global state; settle it here on the main thread before any worker decodes.
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

Resources::~Resources() { pool_.reset(); }

bool Resources::canLoad(const std::string& path) const {
  const std::string file = resolve(path);
#if FARK_WEB
  if (web::canFetch(file)) return true;
#endif
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

std::string Resources::resolve(const std::string& path, const char* defaultExt) const {
  namespace fs = std::filesystem;
  fs::path p(path);
  if (!p.has_extension() && defaultExt) p += defaultExt;
  if (p.is_absolute() || assetDir_.empty()) return p.string();
  return (fs::path(assetDir_) / p).string();
}

SpritePtr Resources::decode(const std::string& path) const {
  std::string file = resolve(path);
#if FARK_WEB
  // Not fetched ahead: fetched now, which the player waits for.
  if (!std::filesystem::exists(file) && web::canFetch(file)) web::fetchNow(file);
#endif
  if (!std::filesystem::exists(file)) {
    log::warn("picture missing: " + file);
    return nullptr;
  }
  if (std::string problem = PictureCheck::problem(file); !problem.empty()) {
    log::error("picture refused: " + file + ": " + problem);
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    log::error("picture unreadable: " + file + ": " + IMG_GetError());
    return nullptr;
  }
  // PNGs with alpha already arrive as RGBA bytes; converting them anyway would cost a second
  // full-size surface, which for the 1080x1920 background is most of a frame.
  SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32 ? loaded
                                                                        : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba != loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    log::error("picture unreadable: " + file + ": " + SDL_GetError());
    return nullptr;
  }
  auto img = std::make_shared<ImageData>();
  img->width = rgba->w;
  img->height = rgba->h;
  img->path = path;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  // Appending rows copies each byte once; resizing first would also zero them all.
  img->pixels.reserve(row * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    const std::uint8_t* line = src + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y);
    img->pixels.insert(img->pixels.end(), line, line + row);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  auto sprite = std::make_shared<Sprite>();
  sprite->image = std::move(img);
  sprite->path = path;
  return sprite;
}

SpritePtr Resources::loadSprite(const std::string& path) {
  std::shared_future<SpritePtr> fut;
  std::promise<SpritePtr> mine;
  bool decodeHere = false;
  {
    std::lock_guard lock(mu_);
    // Asked for, it is wanted again, whatever was let go of while it decoded.
    dropWhenDecoded_.erase(path);
    if (auto it = cache_.find(path); it != cache_.end()) {
      fut = it->second;
    } else {
      // Decoding on the asking thread beats a round trip through the pool, and a preload of
      // the same picture arriving meanwhile finds this entry and waits for it.
      fut = mine.get_future().share();
      cache_[path] = fut;
      decodeHere = true;
    }
  }
  if (decodeHere) {
    try {
      mine.set_value(decode(path));
    } catch (...) {
      mine.set_value(nullptr);
    }
  }
#if FARK_SINGLE_THREAD
  // Nobody else would ever finish it: a waiting decode of this picture runs now.
  pool_->runUntilReady(fut, path, *this);
#endif
  try {
    return fut.get();
  } catch (const std::exception& e) {
    log::error("picture " + path + " failed to decode: " + e.what());
    return nullptr;
  }
}

std::shared_future<SpritePtr> Resources::preload(const std::string& path) {
  std::lock_guard lock(mu_);
  return preloadLocked(path);
}

std::shared_future<SpritePtr> Resources::preloadLocked(const std::string& path) {
  dropWhenDecoded_.erase(path);
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  auto promise = std::make_shared<std::promise<SpritePtr>>();
  auto fut = promise->get_future().share();
  cache_[path] = fut;
  const std::string file = resolve(path);
#if FARK_WEB
  pool_->submit([this, promise, path]() mutable { decodeOffThread(path, std::move(promise)); }, file);
  return fut;
#endif
  pool_->submit([this, promise, path]() mutable {
    // The task lets go of the picture's promise as it finishes, not when the pool gets round to
    // destroying it, so a picture nobody wants any more is freed as soon as the cache drops it.
    std::shared_ptr<std::promise<SpritePtr>> done = std::move(promise);
    SpritePtr picture;
    std::exception_ptr failure;
    try {
      picture = decode(path);
    } catch (...) {
      failure = std::current_exception();
    }
    forgetIfUnwanted(path);
    if (failure)
      done->set_exception(failure);
    else
      done->set_value(std::move(picture));
  }, file);
  return fut;
}

#if FARK_WEB
void Resources::decodeOffThread(const std::string& path, std::shared_ptr<std::promise<SpritePtr>> promise) {
  auto call = std::make_shared<Pool::OffThread>();
  call->path = path;
  Pool* pool = pool_.get();
  std::shared_ptr<bool> alive = pool->alive;
  // Once: whichever comes first, the worker's picture with its texture whole or the page's own
  // decode of it (asked for at once), hands it over; the other finds it handed over.
  call->settle = [this, path, promise = std::move(promise), alive, pool, weak = std::weak_ptr<Pool::OffThread>(call)](SpritePtr picture) mutable {
    if (!promise) return;
    std::shared_ptr<std::promise<SpritePtr>> done = std::move(promise);
    if (auto self = weak.lock()) {
      self->handedOver = true;
      // Decoded here first: the worker's answer, if it still comes, is not taken in.
      if (!self->decoded && self->workerCall) web::forgetDecode(self->workerCall);
    }
    if (*alive) {
      if (auto self = weak.lock()) pool->forget(self);
      forgetIfUnwanted(path);
    }
    done->set_value(std::move(picture));
  };
  // What the page decodes itself: a missing or refused file (decode says why, once), or a
  // picture the worker could not take.
  const std::string file = resolve(path);
  auto here = [this, path](const std::string& why) {
    const double started = emscripten_get_now();
    SpritePtr picture;
    try {
      picture = decode(path);
    } catch (const std::exception& e) {
      log::error("picture " + path + " failed to decode: " + e.what());
    }
    tracePicture(path, "page", why, emscripten_get_now() - started);
    return picture;
  };
  if (!std::filesystem::exists(file) || !PictureCheck::problem(file).empty()) {
    call->settle(here("not a file the worker may take"));
    return;
  }
  if (pool->wantedNow) {
    call->settle(here("wanted at once"));
    return;
  }
  if (std::string why = web::workerProblem(); !why.empty()) {
    call->settle(here(why));
    return;
  }
  FileRead read = readRegularFile(file, PictureCheck::kMaxFileBytes);
  if (!read.ok()) {
    call->settle(here("unreadable: " + read.reason));
    return;
  }
  pool->offThread.push_back(call);
  std::vector<std::uint8_t> bytes(read.bytes.begin(), read.bytes.end());
  call->workerCall = web::decodeInWorker(bytes, [call, alive, here, path](std::optional<web::DecodedPixels> got, const std::string& why) {
    // Gone with its Resources, or already handed over (asked for at once and decoded here).
    if (!*alive || call->handedOver) return;
    if (!got) {
      call->settle(here(why));
      return;
    }
    auto img = std::make_shared<ImageData>();
    img->width = got->width;
    img->height = got->height;
    img->path = path;
    img->pixels = std::move(got->pixels);
    auto sprite = std::make_shared<Sprite>();
    sprite->image = img;
    sprite->path = path;
    call->decoded = sprite;
    tracePicture(path, "worker", "", 0);
    // Handed over once its texture is whole, so the first frame that shows it uploads nothing.
    web::uploadBeforeShown(img, [call, sprite] { call->settle(sprite); });
  });
}
#endif

bool Resources::isCached(const std::string& path) const {
  std::lock_guard lock(mu_);
  auto it = cache_.find(path);
  return it != cache_.end() && it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

namespace {

bool isReady(const std::shared_future<SpritePtr>& fut) {
  return fut.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Held by the cache alone: its future is the only owner of the sprite and the sprite the only
// owner of the pixels. A failed decode counts too; a missing picture (nullptr) does not, so
// it stays remembered and is reported once, not on every lookup.
bool onlyCached(const std::shared_future<SpritePtr>& fut) {
  try {
    const SpritePtr& s = fut.get();
    return s && s.use_count() == 1 && s->image.use_count() == 1;
  } catch (...) {
    return true;
  }
}

}  // namespace

bool Resources::isAhead(const std::string& path) const {
  return std::find(ahead_.begin(), ahead_.end(), path) != ahead_.end();
}

void Resources::trim() {
  std::lock_guard lock(mu_);
  std::erase_if(cache_, [&](auto& kv) { return isReady(kv.second) && onlyCached(kv.second) && !isAhead(kv.first); });
}

void Resources::keepAhead(const std::vector<std::string>& paths) {
  std::lock_guard lock(mu_);
  std::vector<std::string> before = std::move(ahead_);
  ahead_ = paths;
  for (const auto& p : ahead_) preloadLocked(p);
  for (const auto& p : before)
    if (!isAhead(p)) dropIfUnheld(p);
}

void Resources::dropIfUnheld(const std::string& path) {
  auto it = cache_.find(path);
  if (it == cache_.end()) return;
  if (!isReady(it->second)) {
    dropWhenDecoded_.insert(path);
    return;
  }
  if (onlyCached(it->second)) cache_.erase(it);
}

void Resources::forgetIfUnwanted(const std::string& path) {
  std::lock_guard lock(mu_);
  // Before the picture is handed over nobody can hold it, and whoever waits for it finds the
  // cache already settled.
  if (dropWhenDecoded_.erase(path) != 0 && !isAhead(path)) cache_.erase(path);
}

}  // namespace fark
