// The page's picture decoder, off its thread: a PNG's bytes come in, its RGBA pixels go back
// (transferred, not copied), decoded by the browser's own decoder. platform/web/PictureDecode.cpp
// is the page's side.
//   in:  { id, bytes: ArrayBuffer }
//   out: { id, width, height, pixels: ArrayBuffer } or { id, refused: "why" }
// A refused picture is decoded by the page itself with the game's own decoder, so only pictures
// whose pixels come out exactly as that decoder's are taken here: 8-bit grey, RGB or palette
// without transparency (a canvas keeps its pixels premultiplied, which would change the colour
// of a pixel that is not opaque) and without colour-space chunks (the game's decoder ignores
// them; a browser may not).
"use strict";

var SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
var COLOUR_CHUNKS = { gAMA: 1, cHRM: 1, iCCP: 1, sRGB: 1, cICP: 1, mDCv: 1, cLLi: 1 };

function type(b, at) {
  return String.fromCharCode(b[at], b[at + 1], b[at + 2], b[at + 3]);
}

// Why this picture is not one to decode here, or "".
function refusal(b) {
  if (b.length < 33) return "too short for a PNG";
  for (var i = 0; i < 8; i++) if (b[i] !== SIGNATURE[i]) return "not a PNG";
  if (type(b, 12) !== "IHDR") return "no header chunk first";
  var depth = b[24], colour = b[25];
  if (depth !== 8) return "bit depth " + depth;
  if (colour !== 0 && colour !== 2 && colour !== 3) return "colour type " + colour + " has alpha";
  var at = 8;
  while (at + 8 <= b.length) {
    var length = ((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]) >>> 0;
    var t = type(b, at + 4);
    if (t === "tRNS") return "transparency (tRNS)";
    if (COLOUR_CHUNKS[t]) return "a colour-space chunk (" + t + ")";
    if (t === "IDAT" || t === "IEND") return "";
    at += 12 + length;
  }
  return "damaged chunks";
}

function decode(bytes) {
  var b = new Uint8Array(bytes);
  var why = refusal(b);
  if (why) return Promise.reject(new Error(why));
  if (typeof createImageBitmap !== "function" || typeof OffscreenCanvas !== "function")
    return Promise.reject(new Error("no createImageBitmap or OffscreenCanvas in this worker"));
  var blob = new Blob([b], { type: "image/png" });
  return createImageBitmap(blob, { premultiplyAlpha: "none", colorSpaceConversion: "none" }).then(function (bitmap) {
    var w = bitmap.width, h = bitmap.height;
    var canvas = new OffscreenCanvas(w, h);
    var ctx = canvas.getContext("2d", { willReadFrequently: true, alpha: true });
    if (!ctx) throw new Error("no 2d context");
    ctx.drawImage(bitmap, 0, 0);
    if (bitmap.close) bitmap.close();
    var data = ctx.getImageData(0, 0, w, h).data;
    // Opaque in, opaque out: anything else means the canvas changed the pixels.
    for (var i = 3; i < data.length; i += 4) if (data[i] !== 255) throw new Error("the canvas gave a pixel that is not opaque");
    return { width: w, height: h, pixels: data.buffer };
  });
}

self.onmessage = function (e) {
  var m = e.data || {};
  decode(m.bytes).then(function (got) {
    self.postMessage({ id: m.id, width: got.width, height: got.height, pixels: got.pixels }, [got.pixels]);
  }, function (err) {
    self.postMessage({ id: m.id, refused: String((err && err.message) || err) });
  });
};
