// A static host for the benchmark, on this machine only, that answers as one far away over a phone's network would:
// each answer waits a while before its first byte, every connection shares one rate, and what a host would compress
// goes out gzipped. It tells each answer that it sent whole, with the bytes that crossed and when.
import http from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.pack': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};
// The pieces in which the shared rate is handed out: small enough that connections take turns.
const PIECE = 8192;

/// Serves `folder` on 127.0.0.1 at `bitsPerSecond` for all connections together (0 for no limit), each answer `delayMs`
/// after its request. Resolves to { port, sent, close }; `sent` fills with { name, bytes, at } for each answer sent whole.
export async function host(folder, { bitsPerSecond = 0, delayMs = 0 } = {}) {
  const sent = [];
  const bodies = new Map();
  // When the line is next free: each piece goes out after the one before it, whichever connection it is for.
  let lineFreeAt = 0;
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms)));
  async function paced(length) {
    if (!bitsPerSecond) {
      return;
    }
    const now = performance.now();
    lineFreeAt = Math.max(now, lineFreeAt) + (length * 8 * 1000) / bitsPerSecond;
    await sleep(lineFreeAt - now);
  }

  async function body(file) {
    const info = await stat(file);
    const known = bodies.get(file);
    if (known && known.modified === info.mtimeMs) {
      return known;
    }
    const plain = await readFile(file);
    const packed = gzipSync(plain, { level: 6 });
    // Compressed only where that gains something, as a host set up for it does: not the images and sounds.
    const entry = { modified: info.mtimeMs, plain, gzip: packed.length < plain.length * 0.95 ? packed : null,
      lastModified: new Date(Math.floor(info.mtimeMs / 1000) * 1000).toUTCString() };
    bodies.set(file, entry);
    return entry;
  }

  async function answer(request, response) {
    await sleep(delayMs);
    const url = new URL(request.url, 'http://host');
    const name = decodeURIComponent(url.pathname.slice(1)) || 'index.html';
    const file = path.join(folder, name);
    if (!file.startsWith(path.resolve(folder) + path.sep) || request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(404).end();
      return;
    }
    let entry;
    try {
      entry = await body(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': TYPES[path.extname(name)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache', 'Last-Modified': entry.lastModified, Vary: 'Accept-Encoding' };
    const since = request.headers['if-modified-since'];
    if (since && Date.parse(since) >= Date.parse(entry.lastModified)) {
      response.writeHead(304, headers).end();
      return;
    }
    const zipped = entry.gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    const bytes = zipped ? entry.gzip : entry.plain;
    if (zipped) {
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = bytes.length;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    for (let offset = 0; offset < bytes.length && !response.destroyed; offset += PIECE) {
      const piece = bytes.subarray(offset, offset + PIECE);
      await paced(piece.length);
      if (!response.write(piece)) {
        await new Promise((resolve) => response.once('drain', resolve));
      }
    }
    response.end();
    if (!response.destroyed) {
      sent.push({ name, bytes: bytes.length, at: Date.now() });
    }
  }

  const server = http.createServer((request, response) => {
    answer(request, response).catch(() => response.destroy());
  });
  folder = path.resolve(folder);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    port: server.address().port,
    sent,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
