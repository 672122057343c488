/*
 * Sends bytes to a named function in a Web Worker and brings the reply to a C++ callback.
 * callWorker files the callback under a fresh id and posts that id with the input; the page's side
 * keeps one worker per script, with its own set of pending ids. The reply enters through
 * fark_web_worker_answer, which takes the callback out by id and runs it with the bytes, or with
 * nullopt on failure.
 */
#include "platform/web/WorkerCall.h"

#include <emscripten.h>

#include <map>

#include "platform/Log.h"

namespace fark::web {

namespace {

using Answer = std::function<void(std::optional<std::vector<std::uint8_t>>)>;

std::map<int, Answer>& waiting() {
  static std::map<int, Answer> calls;
  return calls;
}

// The page's side. A worker that fails to load or throws answers every call it holds with a
// failure, and so does every later call to it: the game never waits on a broken worker.
EM_JS(void, fark_worker_post, (const char* scriptText, const char* functionText, const std::uint8_t* data, int size, int id), {
  var script = UTF8ToString(scriptText), func = UTF8ToString(functionText);
  var input = HEAPU8.slice(data, data + size);
  var workers = Module.farkWorkers = Module.farkWorkers || {};
  function answer(callId, bytes) {
    if (!bytes) { Module["_fark_web_worker_answer"](callId, 0, 0, 0); return; }
    // Asks for at least one byte, so an empty answer still gets a block. It is freed once the call
    // returns, so the C++ side copies the bytes.
    var p = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, p);
    try { Module["_fark_web_worker_answer"](callId, p, bytes.length, 1); } finally { _free(p); }
  }
  var w = workers[script];
  if (!w) {
    w = workers[script] = { pending: {}, broken: false, worker: null };
    var fail = function (why) {
      if (w.broken) return;
      // Set before the held calls are answered: a callback that calls this script again is then
      // refused by timer, not posted.
      w.broken = true;
      console.warn("fark: the worker " + script + " failed (" + why + "); the page does its work itself");
      var ids = Object.keys(w.pending);
      w.pending = {};
      ids.forEach(function (k) { answer(Number(k), null); });
      try { if (w.worker) w.worker.terminate(); } catch (e) {}
    };
    w.fail = fail;
    try {
      if (typeof Worker !== "function") throw new Error("no Worker");
      w.worker = new Worker(script);
      w.worker.onmessage = function (e) {
        var m = e.data || {};
        // Responses not marked final are passed over, and so is an id already answered.
        if (!m.finalResponse || !(m.callbackId in w.pending)) return;
        delete w.pending[m.callbackId];
        var d = m.data;
        answer(m.callbackId, d ? (d instanceof Uint8Array ? d : new Uint8Array(d)) : new Uint8Array(0));
      };
      w.worker.onerror = function (e) { if (e && e.preventDefault) e.preventDefault(); fail((e && e.message) || "error"); };
      w.worker.onmessageerror = function () { fail("a message it could not read"); };
    } catch (e) {
      w.broken = true;
      console.warn("fark: no worker " + script + " (" + e.message + "); the page does its work itself");
    }
  }
  if (w.broken) { setTimeout(function () { answer(id, null); }, 0); return; }
  w.pending[id] = true;
  try {
    // Transfers the buffer instead of copying it again; slice already made it separate from the
    // game's memory.
    w.worker.postMessage({ funcName: func, callbackId: id, data: input }, [input.buffer]);
  } catch (e) {
    delete w.pending[id];
    setTimeout(function () { answer(id, null); }, 0);
  }
});

}  // namespace

void callWorker(const std::string& script, const std::string& function, const std::vector<std::uint8_t>& input, Answer done) {
  static int next = 1;
  const int id = next++;
  waiting()[id] = std::move(done);
  fark_worker_post(script.c_str(), function.c_str(), input.data(), static_cast<int>(input.size()), id);
}

}  // namespace fark::web

// The worker's answer (ok 1, the bytes) or its failure (ok 0), from the page's side above.
extern "C" EMSCRIPTEN_KEEPALIVE void fark_web_worker_answer(int id, const std::uint8_t* data, int size, int ok) {
  auto& calls = fark::web::waiting();
  auto it = calls.find(id);
  if (it == calls.end()) return;
  auto done = std::move(it->second);
  // Removed before the callback runs, so a second answer for this id finds nothing.
  calls.erase(it);
  try {
    if (ok) done(std::vector<std::uint8_t>(data, data + size));
    else done(std::nullopt);
  } catch (const std::exception& e) {
    fark::log::error(std::string("a worker's answer failed: ") + e.what());
  }
}
