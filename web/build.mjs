// Bundles the page's TypeScript into OUT/app.js and copies the static files into
// OUT, the site folder that scripts/web.sh fills.
//   node web/build.mjs OUT
import { build } from 'esbuild';
import { cpSync } from 'node:fs';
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
});
cpSync(path.join(here, 'static'), out, { recursive: true });
