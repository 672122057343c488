#include "platform/web/PictureDecode.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/Log.h"
#include "platform/RunSoon.h"

namespace fark::web {

namespace {

using Answer = std::function<void(std::optional<DecodedPixels>, const std::string&)>;

struct Waiting {
  Answer done;
  DecodedPixels got;
  std::size_t size = 0;  // of the pixels the worker sent, once they are on the page
};

std::map<int, Waiting>& waiting() {
  static std::map<int, Waiting> calls;
  return calls;
}

// The page's side of the worker. The worker's pixels wait on the page's side (arrived) and are
// taken into the game's memory a few megabytes a task (fark_picture_copy): a level picture's
// 18 MB in one go is a task of 50 to 90 ms on a slow phone. A worker that fails to load or
// throws answers every call it holds with a failure, and so does every later call.
EM_JS(char*, fark_picture_worker_problem, (void), {
  var why = "";
  if (typeof Worker !== "function" || typeof OffscreenCanvas !== "function" || typeof createImageBitmap !== "function")
    why = "no Worker, OffscreenCanvas or createImageBitmap in this page";
  else if (Module.farkPictureWorker && Module.farkPictureWorker.broken)
    why = "the worker failed earlier";
  return stringToNewUTF8(why);
});

EM_JS(void, fark_picture_worker_post, (const std::uint8_t* data, int size, int id), {
  var input = HEAPU8.slice(data, data + size);
  function answer(callId, ok, why) {
    var text = stringToNewUTF8(why || "");
    try { Module["_fark_web_picture_answer"](callId, ok, text); } finally { _free(text); }
  }
  var w = Module.farkPictureWorker;
  if (!w) {
    w = Module.farkPictureWorker = { pending: {}, arrived: {}, broken: false, worker: null };
    var fail = function (why) {
      if (w.broken) return;
      w.broken = true;
      console.warn("fark: the picture worker failed (" + why + "); the page decodes its pictures itself");
      var ids = Object.keys(w.pending);
      w.pending = {};
      ids.forEach(function (k) { answer(Number(k), 0, "the worker failed: " + why); });
      try { if (w.worker) w.worker.terminate(); } catch (e) {}
    };
    try {
      if (typeof Worker !== "function" || typeof OffscreenCanvas !== "function" || typeof createImageBitmap !== "function")
        throw new Error("no Worker, OffscreenCanvas or createImageBitmap");
      w.worker = new Worker("fark-pictures.js");
      w.worker.onmessage = function (e) {
        var m = e.data || {};
        if (!(m.id in w.pending)) return;
        delete w.pending[m.id];
        if (m.refused !== undefined || !m.pixels) { answer(m.id, 0, m.refused || "no pixels"); return; }
        w.arrived[m.id] = new Uint8Array(m.pixels);
        Module["_fark_web_picture_arrived"](m.id, m.width, m.height, w.arrived[m.id].length);
      };
      w.worker.onerror = function (e) { if (e && e.preventDefault) e.preventDefault(); fail((e && e.message) || "it could not be loaded"); };
      w.worker.onmessageerror = function () { fail("a message it could not read"); };
    } catch (e) {
      w.broken = true;
      console.warn("fark: no picture worker (" + e.message + "); the page decodes its pictures itself");
    }
  }
  if (w.broken) { setTimeout(function () { answer(id, 0, "no worker"); }, 0); return; }
  w.pending[id] = true;
  // A worker that never answers must not hold a scene's loading bar for ever.
  setTimeout(function () {
    if (!(id in w.pending)) return;
    delete w.pending[id];
    answer(id, 0, "no answer from the worker in 30 s");
  }, 30000);
  try {
    w.worker.postMessage({ id: id, bytes: input.buffer }, [input.buffer]);
  } catch (e) {
    delete w.pending[id];
    setTimeout(function () { answer(id, 0, e.message); }, 0);
  }
});

// Bytes [from, from + n) of call `id`'s pixels into `to`; the page lets go of them with the last.
EM_JS(void, fark_picture_copy, (int id, double from, int n, std::uint8_t* to), {
  var got = Module.farkPictureWorker && Module.farkPictureWorker.arrived[id];
  if (!got) return;
  HEAPU8.set(got.subarray(from, from + n), to);
});

EM_JS(void, fark_picture_drop, (int id), {
  if (Module.farkPictureWorker) delete Module.farkPictureWorker.arrived[id];
});

constexpr std::size_t kTakenATask = 2u << 20;

void answer(int id, std::optional<DecodedPixels> got, const std::string& why) {
  auto& calls = waiting();
  auto it = calls.find(id);
  fark_picture_drop(id);
  if (it == calls.end()) return;
  Waiting call = std::move(it->second);
  calls.erase(it);
  try {
    call.done(std::move(got), why);
  } catch (const std::exception& e) {
    log::error(std::string("a decoded picture could not be taken in: ") + e.what());
  }
}

// Takes the next few megabytes of call `id`'s pixels in, and comes back for the rest.
void takeSome(int id) {
  auto it = waiting().find(id);
  if (it == waiting().end()) {
    fark_picture_drop(id);
    return;
  }
  Waiting& call = it->second;
  std::vector<std::uint8_t>& pixels = call.got.pixels;
  const std::size_t at = pixels.size(), n = std::min(kTakenATask, call.size - at);
  try {
    pixels.resize(at + n);
  } catch (const std::exception&) {
    answer(id, std::nullopt, "no room for the pixels");
    return;
  }
  fark_picture_copy(id, static_cast<double>(at), static_cast<int>(n), pixels.data() + at);
  if (pixels.size() < call.size) {
    runSoon([id] { takeSome(id); });
    return;
  }
  DecodedPixels done = std::move(call.got);
  answer(id, std::move(done), "");
}

}  // namespace

std::string workerProblem() {
  char* text = fark_picture_worker_problem();
  std::string why = text ? text : "";
  std::free(text);
  return why;
}

int decodeInWorker(const std::vector<std::uint8_t>& bytes, Answer done) {
  static int next = 1;
  const int id = next++;
  waiting()[id].done = std::move(done);
  fark_picture_worker_post(bytes.data(), static_cast<int>(bytes.size()), id);
  return id;
}

void forgetDecode(int call) {
  waiting().erase(call);
  fark_picture_drop(call);
}

}  // namespace fark::web

// The worker's pixels for call `id` are on the page: they are taken in over the next tasks.
extern "C" EMSCRIPTEN_KEEPALIVE void fark_web_picture_arrived(int id, int width, int height, int size) {
  auto& calls = fark::web::waiting();
  auto it = calls.find(id);
  if (it == calls.end()) return;
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height * 4 != size) {
    fark::web::answer(id, std::nullopt, std::to_string(width) + "x" + std::to_string(height) + " pixels in " + std::to_string(size) + " bytes");
    return;
  }
  auto& call = it->second;
  call.got.width = width;
  call.got.height = height;
  call.size = static_cast<std::size_t>(size);
  try {
    call.got.pixels.reserve(call.size);
  } catch (const std::exception&) {
    fark::web::answer(id, std::nullopt, "no room for the pixels");
    return;
  }
  fark::web::takeSome(id);
}

// The worker's refusal or failure of call `id`.
extern "C" EMSCRIPTEN_KEEPALIVE void fark_web_picture_answer(int id, int /*ok*/, const char* why) {
  fark::web::answer(id, std::nullopt, why ? why : "");
}
