// The local server of the built site (serve.mjs) on a free port, for the tests and the
// benchmarks: its address once it listens, and how to stop it. The site is served
// cross-origin isolated, or as a plain static host serves it ({ isolated: false }).
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export async function startServer(site, { isolated = true } = {}) {
  const server = spawn(process.execPath, [path.join(here, 'serve.mjs'), '--root', site, '--port', '0',
    ...(isolated ? [] : ['--not-isolated'])], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (found) {
        resolve(found[0]);
      }
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
  return { address, stop: () => server.kill() };
}
