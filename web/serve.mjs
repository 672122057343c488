// A static file server for the web build, for trying it and testing it on this machine. It
// listens on the loopback address only, serves files from one folder and nothing outside it,
// and sends a file's precompressed twin (NAME.br or NAME.gz beside it) when the browser accepts
// that encoding. The game needs no special headers: what works here works on any plain host.
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.tsv': 'text/tab-separated-values; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.webp': 'image/webp',
  '.ico': 'image/x-icon',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
  '.mp3': 'audio/mpeg',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.ttc': 'font/collection',
  '.woff': 'font/woff',
  '.woff2': 'font/woff2',
  '.data': 'application/octet-stream',
};

export function contentType(file) {
  return types[path.extname(file).toLowerCase()] || 'application/octet-stream';
}

// The encodings the request accepts, best first, among those we keep twins for. A q of 0
// refuses an encoding; "*" stands for every encoding not named.
export function acceptedEncodings(header) {
  const q = new Map();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    let weight = 1;
    for (const p of params) {
      const m = /^\s*q=([0-9.]+)\s*$/.exec(p);
      if (m) weight = Number(m[1]);
    }
    q.set(name, weight);
  }
  const weight = (e) => (q.has(e) ? q.get(e) : q.has('*') ? q.get('*') : 0);
  return [['br', '.br'], ['gzip', '.gz']]
    .filter(([e]) => weight(e) > 0)
    .sort((a, b) => weight(b[0]) - weight(a[0]));
}

async function regularFile(file) {
  try {
    const st = await fs.stat(file);
    return st.isFile() ? st : null;
  } catch {
    return null;
  }
}

// The file a URL path names inside root, or null when it names nothing there: the path is
// decoded once, must not hold a NUL or a backslash, and must stay inside root after "." and
// ".." are resolved. A folder stands for its index.html.
export function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return decoded.endsWith('/') ? path.join(file, 'index.html') : file;
}

// Bytes a server sent, per URL path: every byte of each answer as it left for the socket, its
// headers included, whoever asked (the page, its offline worker, a worker of its own). A page's
// network log cannot give this: an answer its offline worker gave is logged there, but the
// worker's own fetch of it, the one that crossed the wire, is not.
export class SentBytes {
  constructor() {
    this.byPath = new Map();
  }
  add(urlPath, n) {
    this.byPath.set(urlPath, (this.byPath.get(urlPath) || 0) + n);
  }
  get total() {
    let t = 0;
    for (const n of this.byPath.values()) t += n;
    return t;
  }
  // The paths and bytes since an earlier snapshot (a Map from snapshot()).
  since(before = new Map()) {
    const out = new Map();
    for (const [p, n] of this.byPath) if (n > (before.get(p) || 0)) out.set(p, n - (before.get(p) || 0));
    return out;
  }
  snapshot() {
    return new Map(this.byPath);
  }
}

// The bytes one answer puts on its socket: the socket's count from the request's arrival to the
// answer's end. A browser sends one request at a time on an HTTP/1.1 connection, so nothing of
// another answer falls between.
function countSent(req, res, sent) {
  const socket = req.socket;
  const from = socket.bytesWritten;
  const urlPath = new URL(req.url, 'http://localhost').pathname;
  let counted = false;
  const done = () => {
    if (counted) return;
    counted = true;
    sent.add(urlPath, Math.max(0, socket.bytesWritten - from));
  };
  res.on('finish', done);
  res.on('close', done);
}

export function makeServer(dir, { log = false, sent = null } = {}) {
  const root = path.resolve(dir);
  return createServer(async (req, res) => {
    const started = Date.now();
    if (sent) countSent(req, res, sent);
    const finish = (status, headers = {}, body) => {
      res.writeHead(status, { ...headers, 'Content-Length': body ? Buffer.byteLength(body) : 0 });
      res.end(body);
      if (log) console.log(`${req.method} ${req.url} ${status} ${Date.now() - started} ms`);
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return finish(405, { Allow: 'GET, HEAD' });
    const url = new URL(req.url, 'http://localhost');
    let file = resolveInside(root, url.pathname);
    if (!file) return finish(400, { 'Content-Type': 'text/plain' }, 'bad path\n');
    let st = await regularFile(file);
    if (!st && (await regularFile(path.join(file, 'index.html')))) {
      // A folder named without its slash: send the browser to the folder, so relative links work.
      return finish(301, { Location: url.pathname + '/' + url.search });
    }
    if (!st) return finish(404, { 'Content-Type': 'text/plain' }, 'not found\n');
    const headers = {
      'Content-Type': contentType(file),
      'Cache-Control': 'no-cache',
      'Last-Modified': st.mtime.toUTCString(),
      Vary: 'Accept-Encoding',
    };
    for (const [encoding, suffix] of acceptedEncodings(req.headers['accept-encoding'])) {
      const twin = await regularFile(file + suffix);
      if (twin) {
        headers['Content-Encoding'] = encoding;
        file += suffix;
        st = twin;
        break;
      }
    }
    headers['Content-Length'] = st.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') return res.end();
    const stream = createReadStream(file);
    stream.on('error', () => res.destroy());
    stream.on('end', () => log && console.log(`${req.method} ${req.url} 200 ${Date.now() - started} ms`));
    stream.pipe(res);
  });
}

// Starts a server and resolves to its port (port 0 picks a free one).
export function listen(server, port) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server.address().port));
  });
}

async function main(argv) {
  let port = 8080, dir = null, log = false;
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--port' && i + 1 < argv.length) port = Number(argv[++i]);
    else if (a === '--log') log = true;
    else if (a === '--help' || a === '-h') {
      console.log('usage: web/serve.sh [--port N] [--log] [DIR]\nServes DIR (default build-web/site) on http://127.0.0.1:N/ (default 8080; 0 picks a free port).');
      return;
    } else if (!a.startsWith('-') && dir === null) dir = a;
    else throw new Error(`unknown argument "${a}" (try --help)`);
  }
  if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error('--port takes a number from 0 to 65535');
  dir ??= 'build-web/site';
  const st = await fs.stat(dir).catch(() => null);
  if (!st || !st.isDirectory()) throw new Error(`no folder ${dir} (build it first: web/build.sh)`);
  const server = makeServer(dir, { log });
  const bound = await listen(server, port);
  console.log(`serving ${path.resolve(dir)} at http://127.0.0.1:${bound}/`);
  const stop = () => server.close(() => process.exit(0));
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  main(process.argv.slice(2)).catch((e) => {
    console.error(`serve: ${e.message}`);
    process.exit(2);
  });
}
