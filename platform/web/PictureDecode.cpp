#include "platform/web/PictureDecode.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "platform/Log.h"

namespace fark::web {

namespace {

using Answer = std::function<void(std::optional<DecodedPixels>, const std::string&)>;

struct Waiting {
  Answer done;
  DecodedPixels got;
};

std::map<int, Waiting>& waiting() {
  static std::map<int, Waiting> calls;
  return calls;
}

// The page's side of the worker. The pixels land straight in the vector the game keeps
// (fark_web_picture_buffer), one copy on the page's thread. A worker that fails to load or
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
    w = Module.farkPictureWorker = { pending: {}, broken: false, worker: null };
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
        var pixels = new Uint8Array(m.pixels);
        var at = Module["_fark_web_picture_buffer"](m.id, m.width, m.height, pixels.length);
        if (!at) { answer(m.id, 0, m.width + "x" + m.height + " and " + pixels.length + " bytes do not agree"); return; }
        HEAPU8.set(pixels, at);
        answer(m.id, 1, "");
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

void forgetDecode(int call) { waiting().erase(call); }

}  // namespace fark::web

// Where the worker's pixels for call `id` go; 0 when the size does not add up.
extern "C" EMSCRIPTEN_KEEPALIVE std::uint8_t* fark_web_picture_buffer(int id, int width, int height, int size) {
  auto& calls = fark::web::waiting();
  auto it = calls.find(id);
  if (it == calls.end() || width <= 0 || height <= 0 || static_cast<long long>(width) * height * 4 != size) return nullptr;
  auto& got = it->second.got;
  got.width = width;
  got.height = height;
  got.pixels.resize(static_cast<std::size_t>(size));
  return got.pixels.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE void fark_web_picture_answer(int id, int ok, const char* why) {
  auto& calls = fark::web::waiting();
  auto it = calls.find(id);
  if (it == calls.end()) return;
  fark::web::Waiting call = std::move(it->second);
  calls.erase(it);
  try {
    if (ok) call.done(std::move(call.got), "");
    else call.done(std::nullopt, why ? why : "");
  } catch (const std::exception& e) {
    fark::log::error(std::string("a decoded picture could not be taken in: ") + e.what());
  }
}
