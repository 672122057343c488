#include "platform/web/AssetFetch.h"

#include <emscripten.h>

#include <memory>

#include "platform/Log.h"

namespace fark::web {

namespace {

EM_JS(int, fark_can_fetch, (const char* path), {
  return Module.farkLazyFile && Module.farkLazyFile(UTF8ToString(path)) ? 1 : 0;
});

// Writes the joined parts into the file system, folders made as needed.
EM_JS(int, fark_fetch_sync, (const char* pathText), {
  var path = UTF8ToString(pathText);
  var entry = Module.farkLazyFile && Module.farkLazyFile(path);
  if (!entry) return 0;
  var urls = [];
  if (entry.parts) for (var i = 0; i < entry.parts; i++) urls.push(entry.url + ".part" + i);
  else urls.push(entry.url);
  var out = new Uint8Array(entry.size), at = 0;
  for (var k = 0; k < urls.length; k++) {
    var xhr = new XMLHttpRequest();
    xhr.open("GET", urls[k], false);
    xhr.overrideMimeType("text/plain; charset=x-user-defined");
    try { xhr.send(null); } catch (e) { return 0; }
    if (xhr.status !== 200 && xhr.status !== 0) return 0;
    var text = xhr.responseText;
    if (at + text.length > out.length) return 0;
    for (var j = 0; j < text.length; j++) out[at++] = text.charCodeAt(j) & 0xff;
  }
  if (at !== out.length) return 0;
  FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
  FS.writeFile(path, out);
  if (Module.farkFetched) Module.farkFetched(path, out.length);
  return 1;
});

EM_JS(void, fark_fetch_async, (const char* pathText, int callback, int arg), {
  var path = UTF8ToString(pathText);
  var entry = Module.farkLazyFile && Module.farkLazyFile(path);
  // The page holds back what level 1 does not need while the game still fetches.
  if (Module.farkFetching) Module.farkFetching(1);
  function finish() {
    if (Module.farkFetching) Module.farkFetching(-1);
    dynCall("vi", callback, [arg]);
  }
  if (!entry) { finish(); return; }
  var urls = [];
  if (entry.parts) for (var i = 0; i < entry.parts; i++) urls.push(entry.url + ".part" + i);
  else urls.push(entry.url);
  function fetchParts() {
    return Promise.all(urls.map(function (u) {
      return fetch(u).then(function (r) {
        if (!r.ok) throw new Error(u + ": " + r.status);
        return r.arrayBuffer();
      });
    })).then(function (parts) {
      var out = new Uint8Array(entry.size), at = 0;
      parts.forEach(function (p) { out.set(new Uint8Array(p), at); at += p.byteLength; });
      if (at !== entry.size) throw new Error(path + ": " + at + " bytes, expected " + entry.size);
      try { FS.stat(path); } catch (e) {
        FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
        FS.writeFile(path, out);
        if (Module.farkFetched) Module.farkFetched(path, out.length);
      }
    });
  }
  // Started once the game's current task is over: a picture preloaded and then asked for at
  // once in the same task (a level's lower picture) is fetched by the asking decode, and this
  // fetch then finds it there instead of downloading it a second time.
  new Promise(function (resolve) { setTimeout(resolve, 0); }).then(function () {
    try { FS.stat(path); return null; } catch (e) {}
    return fetchParts();
  }).catch(function (e) {
    console.warn("fark: " + e.message);
  }).then(finish);
});

void whenFetched(void* arg) {
  std::unique_ptr<std::function<void()>> done(static_cast<std::function<void()>*>(arg));
  (*done)();
}

}  // namespace

bool canFetch(const std::string& file) { return fark_can_fetch(file.c_str()) != 0; }

bool fetchNow(const std::string& file) {
  bool ok = fark_fetch_sync(file.c_str()) != 0;
  if (!ok) log::warn("could not fetch " + file + " from the site");
  return ok;
}

void fetchThen(const std::string& file, std::function<void()> done) {
  auto* held = new std::function<void()>(std::move(done));
  fark_fetch_async(file.c_str(), static_cast<int>(reinterpret_cast<std::intptr_t>(&whenFetched)),
                   static_cast<int>(reinterpret_cast<std::intptr_t>(held)));
}

}  // namespace fark::web
