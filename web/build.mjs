// Bundles the page's TypeScript into OUT/app.js and copies the static files into
// OUT, the site folder that scripts/web.sh fills.
//   node web/build.mjs OUT
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = process.argv[2];
if (!out) {
  console.error('usage: node web/build.mjs OUT');
  process.exit(2);
}
await build({
  entryPoints: [path.join(here, 'src', 'main.ts')],
  bundle: true,
  format: 'esm',
  target: 'es2020',
  minify: true,
  sourcemap: true,
  outfile: path.join(out, 'app.js'),
  logLevel: 'warning',
  // mdb-reader uses Node's Buffer, and Node's crypto streams for stores the page
  // never reads.
  inject: [path.join(here, 'src', 'bufferShim.ts')],
  alias: {
    'create-hash': path.join(here, 'src', 'noOfficeCrypto.ts'),
    'browserify-aes/browser.js': path.join(here, 'src', 'noOfficeCrypto.ts'),
  },
});
// The optimizer's Web Worker, a classic worker script that loads the module itself.
await build({
  entryPoints: [path.join(here, 'src', 'optimizer', 'worker.ts')],
  bundle: true,
  format: 'iife',
  target: 'es2020',
  minify: true,
  sourcemap: true,
  outfile: path.join(out, 'optimizer-worker.js'),
  logLevel: 'warning',
});
cpSync(path.join(here, 'static'), out, { recursive: true });
// The growth chart's own style sheet, served from the site like every other file.
cpSync(path.join(here, 'node_modules', 'uplot', 'dist', 'uPlot.min.css'), path.join(out, 'uplot.css'));

// The service worker's version: a digest of the files it stores at install, so that
// a new build replaces what a visitor stored.
const digest = createHash('sha256');
for (const file of ['index.html', 'app.js', 'optimizer-worker.js', 'style.css', 'uplot.css', 'vexa-core.js',
  'vexa-core.wasm', 'vexa-core-threads.js', 'vexa-core-threads.wasm', 'vexa-core-threads.worker.js',
  'data/HeroData.json', 'data/ItemData.json', 'i18n/en.json']) {
  digest.update(readFileSync(path.join(out, file)));
}
const worker = path.join(out, 'sw.js');
writeFileSync(worker, readFileSync(worker, 'utf8')
  .replace('__VEXA_SITE_VERSION__', digest.digest('hex').slice(0, 16)));
