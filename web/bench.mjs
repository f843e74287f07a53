// The web edition's figures, measured in Debian's Chromium without a window on the
// built site: the size of the module and the page's code compressed (gzip -9 and
// brotli) and that of the optimizer's threaded module, the time from navigation to
// the interactive page, and the time of one click's recalculation and redraw (the
// level button, median and slowest of 200).
//   node --no-experimental-fetch web/bench.mjs [SITE]
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { startServer } from './localServer.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '..', 'build-web', 'site'));
const chromium = process.env.VEXA_CHROMIUM ?? '/usr/bin/chromium';

let raw = 0;
let gzip = 0;
let brotli = 0;
for (const file of ['vexa-core.wasm', 'vexa-core.js', 'app.js', 'optimizer-worker.js', 'index.html', 'style.css',
  'uplot.css', 'sw.js', 'data/HeroData.json', 'data/ItemData.json']) {
  const bytes = readFileSync(path.join(site, file));
  raw += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
  brotli += brotliCompressSync(bytes).length;
}
const kb = (n) => `${(n / 1024).toFixed(0)} KiB`;
console.log(`module, code and tables: ${kb(raw)}, gzip ${kb(gzip)}, brotli ${kb(brotli)}`);
// The threaded module, which only the optimizer's worker loads, where the page is
// cross-origin isolated (the service worker stores it with the rest).
let threaded = 0;
for (const file of ['vexa-core-threads.wasm', 'vexa-core-threads.js', 'vexa-core-threads.worker.js']) {
  threaded += gzipSync(readFileSync(path.join(site, file)), { level: 9 }).length;
}
console.log(`the optimizer's threaded module: gzip ${kb(threaded)}`);

const { address, stop } = await startServer(site);
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: ['--no-sandbox', '--accept-lang=zh-CN'] });
try {
  const loads = [];
  for (let i = 0; i < 5; i += 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${address}#VX1-H39-L1-I-E-C0000`, { waitUntil: 'load' });
    await page.waitForSelector('body[data-ready="true"]');
    loads.push(await page.evaluate(() => performance.getEntriesByName('vexa-ready')[0].startTime));
    await context.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`first load to an interactive page: median ${loads[2].toFixed(0)} ms, slowest ${loads[4].toFixed(0)} ms (5 fresh visits)`);

  const page = await browser.newPage();
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]');
  const clicks = await page.evaluate(() => {
    const times = [];
    for (let i = 0; i < 200; i += 1) {
      const button = document.getElementById(i % 50 < 25 ? 'bbtnHeroLvl2' : 'bbtnHeroLvl1');
      const start = performance.now();
      button.click();
      times.push(performance.now() - start);
    }
    return times.sort((a, b) => a - b);
  });
  console.log(`one click, recalculation and redraw: median ${clicks[100].toFixed(2)} ms, slowest ${clicks[199].toFixed(2)} ms (200 clicks)`);
} finally {
  await browser.close();
  stop();
}
