// Fark's page: checks the browser, fetches the game with a progress bar of the bytes fetched,
// waits for a first tap (which also unlocks sound), then starts the game on the canvas with its
// data folder kept in the browser's storage. Every path is relative, so the site works from
// any folder of a web host.
(function () {
  "use strict";
  var DATA_DIR = "/fark-data", ASSET_DIR = "/assets";
  var params = new URLSearchParams(location.search);
  var statusEl = document.getElementById("status"), fill = document.getElementById("fill");
  var bar = document.getElementById("bar"), startButton = document.getElementById("start");
  var problemEl = document.getElementById("problem");
  window.farkReady = false;
  if (params.get("trace") === "1") window.farkTrace = window.farkTrace || [];

  function problem(text) {
    statusEl.hidden = true;
    bar.hidden = true;
    startButton.hidden = true;
    problemEl.hidden = false;
    problemEl.textContent = text;
  }

  function missingFeature() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") return "WebAssembly";
    if (!window.fetch || !window.Promise || !window.URLSearchParams) return "fetch";
    // Only whether the browser knows WebGL: making a context to try it costs a long task of
    // its own on a phone (the game makes its own). WebGL turned off shows when the game starts
    // (Module.farkNoCanvas).
    if (!window.WebGLRenderingContext) return "WebGL";
    return null;
  }

  var missing = missingFeature();
  if (missing) {
    problem("This browser cannot run Fark: it has no " + missing + " (or it is turned off). " +
            "Try a current Chrome, Firefox, Safari or Edge.");
    return;
  }

  // --- fetching with progress ---------------------------------------------------------------
  var total = 1, done = 0;
  function progress() {
    fill.style.width = Math.min(100, Math.round(done * 100 / total)) + "%";
  }
  function fetchBytes(url, expected) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ": " + response.status + " " + response.statusText);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) { done += b.byteLength; progress(); return new Uint8Array(b); });
      }
      var reader = response.body.getReader(), chunks = [], length = 0;
      function pump() {
        return reader.read().then(function (r) {
          if (r.done) {
            var out = new Uint8Array(length), at = 0;
            chunks.forEach(function (c) { out.set(c, at); at += c.length; });
            return out;
          }
          chunks.push(r.value);
          length += r.value.length;
          done += r.value.length;
          progress();
          return pump();
        });
      }
      return pump();
    });
  }
  // A file larger than a host's or a store's per-file limit is kept in parts; they join here.
  function fetchFile(entry) {
    if (!entry.parts) return fetchBytes(entry.url, entry.size);
    var list = [];
    for (var i = 0; i < entry.parts; i++) list.push(fetchBytes(entry.url + ".part" + i));
    return Promise.all(list).then(function (parts) {
      var out = new Uint8Array(entry.size), at = 0;
      parts.forEach(function (p) { out.set(p, at); at += p.length; });
      return out;
    });
  }
  function inLimitedParallel(items, n, fn) {
    var next = 0, results = new Array(items.length);
    function worker() {
      if (next >= items.length) return Promise.resolve();
      var i = next++;
      return fn(items[i]).then(function (r) { results[i] = r; return worker(); });
    }
    var workers = [];
    for (var k = 0; k < Math.min(n, items.length); k++) workers.push(worker());
    return Promise.all(workers).then(function () { return results; });
  }

  // The language decides whether the CJK font comes along.
  var CJK = { "zh": 1, "ja": 1, "ko": 1 };
  var CJK_NAMES = { "chinese": 1, "chinesesimplified": 1, "chinesetraditional": 1, "japanese": 1, "korean": 1 };
  function needsCjk() {
    var lang = params.get("lang");
    if (lang) return !!CJK_NAMES[lang.toLowerCase().replace(/[^a-z]/g, "")];
    var code = ((navigator.languages && navigator.languages[0]) || navigator.language || "").toLowerCase();
    return !!CJK[code.split("-")[0]];
  }

  // --- the lock: one tab plays on one progress --------------------------------------------
  function withProgressLock(start) {
    if (!navigator.locks || !navigator.locks.request) { start(); return; }
    navigator.locks.request("fark-progress", { ifAvailable: true }, function (lock) {
      if (!lock) {
        problem("Fark is already open in another tab or window of this browser. This one does not start, " +
                "so that neither loses progress. Close the other one, then reload this page.");
        return;
      }
      start();
      // Held for as long as this page lives.
      return new Promise(function () {});
    }).catch(function () { start(); });
  }

  // --- storage ---------------------------------------------------------------------------
  var saving = false, saveAgain = false;
  function saveStorage() {
    if (!window.Module || Module.farkStorageRefused) return;
    if (saving) { saveAgain = true; return; }
    saving = true;
    Module.FS.syncfs(false, function (err) {
      saving = false;
      if (err) console.warn("fark: progress not written to the browser's storage:", err);
      if (saveAgain) { saveAgain = false; saveStorage(); }
    });
  }

  function mountStorage() {
    var FS = Module.FS;
    FS.mkdirTree(DATA_DIR);
    try {
      if (!window.indexedDB) throw new Error("no IndexedDB");
      FS.mount(Module.IDBFS, {}, DATA_DIR);
    } catch (e) {
      Module.farkStorageRefused = true;
      return;
    }
    Module.addRunDependency("fark-storage");
    var settled = false;
    function settle(err) {
      if (settled) return;
      settled = true;
      if (err) {
        Module.farkStorageRefused = true;
        try { FS.unmount(DATA_DIR); } catch (e) {}
        FS.mkdirTree(DATA_DIR);
      }
      Module.removeRunDependency("fark-storage");
    }
    try { FS.syncfs(true, settle); } catch (e) { settle(e); }
    // A browser that never answers (some private modes) must not hold the game back.
    setTimeout(function () { settle(new Error("storage did not answer")); }, 5000);
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  }

  function writeFiles(files) {
    var FS = Module.FS;
    files.forEach(function (f) {
      var path = ASSET_DIR + "/" + f.path;
      FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
      FS.writeFile(path, f.bytes);
    });
  }

  // Pictures of later levels come when the game asks (or prefetches) them.
  function lazyUrl(path) {
    if (path.indexOf(ASSET_DIR + "/") !== 0) return null;
    var rel = path.substring(ASSET_DIR.length + 1);
    var entry = window.farkFiles && window.farkFiles.lazy[rel];
    return entry ? entry : null;
  }

  function arguments_() {
    var args = ["--data-dir", DATA_DIR, "--assets", ASSET_DIR];
    var lang = params.get("lang"), date = params.get("date"), ads = params.get("ads");
    if (lang && /^[A-Za-z() -]{1,40}$/.test(lang)) args.push("--lang", lang);
    if (date && /^\d{4}-\d{2}-\d{2}$/.test(date)) args.push("--date", date);
    if (ads && /^(always|never|flaky)$/.test(ads)) args.push("--ads", ads);
    return args;
  }

  // What level 1 does not need before it takes taps (the music, the menus' and dialogs'
  // pictures) comes after that, so that the first visit's download before level 1 stays small.
  // "Takes taps" as the page can tell it: the player's first touch on the game, or a few
  // seconds after the first frame in which the game fetched nothing (level 1's pictures have
  // come, been decoded and slid in). A file the game asked for meanwhile is not fetched again.
  var SETTLED_MS = 3000;
  var later = { started: false, timer: null, inFlight: 0 };
  function fetchLater() {
    if (later.started) return;
    later.started = true;
    clearTimeout(later.timer);
    var files = (window.farkFiles && window.farkFiles.later) || [];
    inLimitedParallel(files, 4, function (f) {
      if (haveFile(f.path)) return Promise.resolve();
      return fetchFile(f).then(function (bytes) { if (!haveFile(f.path)) writeFiles([{ path: f.path, bytes: bytes }]); })
        .catch(function (e) { console.warn("fark: " + e.message); });
    });
  }
  function haveFile(rel) {
    try { Module.FS.stat(ASSET_DIR + "/" + rel); return true; } catch (e) { return false; }
  }
  function laterWhenSettled() {
    if (later.started) return;
    clearTimeout(later.timer);
    if (later.inFlight === 0) later.timer = setTimeout(fetchLater, SETTLED_MS);
  }
  // The game's own fetches (platform/web/AssetFetch.cpp) report their start and end.
  function gameFetching(step) {
    later.inFlight = Math.max(0, later.inFlight + step);
    if (step > 0) clearTimeout(later.timer);
    else laterWhenSettled();
  }

  function startGame(wasm, files, audio) {
    var canvas = document.getElementById("canvas");
    window.Module = {
      canvas: canvas,
      arguments: arguments_(),
      wasmBinary: wasm.buffer,
      SDL2: audio ? { audioContext: audio } : undefined,
      farkWantsTrace: params.get("trace") === "1",
      farkStorageRefused: false,
      farkLazyFile: lazyUrl,
      farkSaveStorage: saveStorage,
      farkNoCanvas: function () {
        problem("This browser cannot run Fark: it has no WebGL (or it is turned off). " +
                "Try a current Chrome, Firefox, Safari or Edge.");
      },
      farkFirstFrame: function () {
        document.body.classList.add("playing");
        window.farkReady = true;
        laterWhenSettled();
        canvas.addEventListener("touchstart", fetchLater, { once: true, passive: true });
        canvas.addEventListener("mousedown", fetchLater, { once: true });
      },
      farkFetching: gameFetching,
      preRun: [function () { writeFiles(files); mountStorage(); }],
      print: function (t) { console.log(t); },
      printErr: function (t) { console.warn(t); },
      onAbort: function (what) { problem("Fark stopped: " + what + ". Reload the page to play again."); },
    };
    document.body.classList.add("starting");
    var script = document.createElement("script");
    script.src = "fark.js";
    script.onerror = function () { problem("The game could not be loaded (fark.js). Check the connection and reload."); };
    document.body.appendChild(script);
  }

  function watchPage() {
    function hidden(now) {
      if (!window.Module || !Module._fark_web_page_hidden) return;
      var ctx = Module.SDL2 && Module.SDL2.audioContext;
      if (now) {
        Module._fark_web_page_hidden(1);
        if (ctx && ctx.suspend) ctx.suspend().catch(function () {});
        saveStorage();
      } else {
        if (ctx && ctx.resume) ctx.resume().catch(function () {});
        Module._fark_web_page_hidden(0);
      }
    }
    document.addEventListener("visibilitychange", function () { hidden(document.visibilityState === "hidden"); });
    window.addEventListener("pagehide", function () { hidden(true); });
    window.addEventListener("pageshow", function () { if (document.visibilityState !== "hidden") hidden(false); });
    // The phone's back button: one entry of our own stays on the history, and going back from
    // it is the game's back key.
    try { history.pushState({ fark: true }, ""); } catch (e) {}
    window.addEventListener("popstate", function () {
      if (window.Module && Module._fark_web_back) Module._fark_web_back();
      try { history.pushState({ fark: true }, ""); } catch (e) {}
    });
    // No page zoom by double tap or pinch, no pull to refresh, no text selection.
    document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
    document.addEventListener("gesturestart", function (e) { e.preventDefault(); });
    document.addEventListener("dblclick", function (e) { e.preventDefault(); });
    document.addEventListener("selectstart", function (e) { e.preventDefault(); });
  }

  function load() {
    fetch("files.json").then(function (r) {
      if (!r.ok) throw new Error("files.json: " + r.status);
      return r.json();
    }).then(function (list) {
      window.farkFiles = list;
      var startup = list.startup.slice();
      if (needsCjk()) startup = startup.concat(list.cjk);
      total = list.wasm.size;
      startup.forEach(function (f) { total += f.size; });
      var wasm = fetchFile(list.wasm);
      var files = inLimitedParallel(startup, 6, function (f) {
        return fetchFile(f).then(function (bytes) { return { path: f.path, bytes: bytes }; });
      });
      return Promise.all([wasm, files]);
    }).then(function (got) {
      fill.style.width = "100%";
      statusEl.textContent = "Ready";
      startButton.hidden = false;
      startButton.focus();
      var started = false;
      function go(e) {
        if (started) return;
        started = true;
        if (e) e.preventDefault();
        // Sound may only start from a tap: the audio context is made and resumed here and
        // handed to the game.
        var audio = null;
        var Ctx = window.AudioContext || window.webkitAudioContext;
        if (Ctx) {
          try { audio = new Ctx(); if (audio.resume) audio.resume().catch(function () {}); } catch (err) { audio = null; }
        }
        startButton.hidden = true;
        statusEl.textContent = "Starting…";
        watchPage();
        startGame(got[0], got[1], audio);
      }
      startButton.addEventListener("touchend", go);
      startButton.addEventListener("click", go);
    }).catch(function (e) {
      problem("The game could not be loaded: " + e.message + ". Check the connection and reload the page.");
    });
  }

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    fetch("sw.js", { method: "HEAD" }).then(function (r) {
      if (r.ok) navigator.serviceWorker.register("sw.js").catch(function () {});
    }).catch(function () {});
  }
  withProgressLock(load);
})();
