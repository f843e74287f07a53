// Serves the site folder on 127.0.0.1 with the page's security policy: scripts and
// everything else from the site itself only, no eval (WebAssembly compiles under
// 'wasm-unsafe-eval'), no inline script or style; and cross-origin isolated, so that
// the optimizer's worker may share memory with its threads. --not-isolated leaves the
// isolation out, as a plain static host does: the page's service worker then adds it
// to what it answers with, from the next load on.
//   node web/serve.mjs --root DIR [--port N] [--not-isolated]
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import path from 'node:path';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const root = path.resolve(option('--root', '.'));
const port = Number(option('--port', '8080'));
// Port 0 takes a free port; the line printed names it.
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`serve: --port needs a port number, not "${option('--port', '')}"`);
  process.exit(2);
}

export const securityPolicy = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self' blob: data:",
  "connect-src 'self'",
  "worker-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "frame-ancestors 'none'",
  "form-action 'none'",
].join('; ');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.jpg': 'image/jpeg',
  '.gif': 'image/gif',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'application/octet-stream',
  '.map': 'application/json',
};

// The page and its workers in their own browsing context group, loading nothing that
// another origin has not allowed: SharedArrayBuffer is there.
export const isolationHeaders = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
};
const isolated = !args.includes('--not-isolated');

const server = createServer((request, response) => {
  const headers = {
    'Content-Security-Policy': securityPolicy,
    'X-Content-Type-Options': 'nosniff',
    'Referrer-Policy': 'no-referrer',
    'Cache-Control': 'no-cache',
    ...(isolated ? isolationHeaders : {}),
  };
  let file;
  try {
    const wanted = decodeURIComponent(new URL(request.url ?? '/', 'http://localhost').pathname);
    file = path.join(root, path.normalize(wanted));
    if (file !== root && !file.startsWith(root + path.sep)) {
      throw new Error('outside the site');
    }
    if (statSync(file).isDirectory()) {
      file = path.join(file, 'index.html');
    }
    statSync(file);
  } catch {
    response.writeHead(404, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' });
    response.end('not found\n');
    return;
  }
  response.writeHead(200, {
    ...headers,
    'Content-Type': types[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
  });
  createReadStream(file).pipe(response);
});
server.listen(port, '127.0.0.1', () => {
  console.log(`serving ${root} on http://127.0.0.1:${server.address().port}/`);
});
