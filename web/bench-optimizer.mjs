// The optimizer in the page's Web Worker, in Debian's Chromium without a window,
// against the native `vexadata optimize --threads 2` on the same options: the heavy
// case of the workbench and five ordinary ones, each with the time of both, their
// ratio, and whether both found the same builds with the same figures and proof.
// The worker's time runs from the message that starts the search to its answer (the
// module is loaded before); the native time is the whole command, median of three.
// The page is cross-origin isolated, as web/serve.mjs serves it, and the worker
// searches on as many threads as Chromium counts processors (at most 64); on the
// module without threads with --not-isolated. On a larger machine, `taskset -c 0,1`
// gives both sides two processors, as Chromium then counts.
//   node --no-experimental-fetch web/bench-optimizer.mjs [SITE] [--ordinary] [--not-isolated]
//   (--ordinary leaves the heavy case out; VEXA_DESKTOP_BIN names build/bin)
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { startServer } from './localServer.mjs';
import { optimizerRequest } from './optimizerRequest.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const site = path.resolve(args.find((a) => !a.startsWith('--')) ?? path.join(here, '..', 'build-web', 'site'));
const bin = path.resolve(process.env.VEXA_DESKTOP_BIN ?? path.join(here, '..', 'build', 'bin'));
const chromium = process.env.VEXA_CHROMIUM ?? '/usr/bin/chromium';

const heavy = [39, 18, ['--weights', 'ehp=1,dps=40,mana=2,hp-regen=100,move-speed=10', '--budget', '30000',
  '--top', '100', '--all-items']];
const ordinary = [
  [7, 12, ['--weights', 'dps=40,ehp=1', '--budget', '9000']],
  [39, 18, ['--goal', 'ehp', '--budget', '5000']],
  [1, 10, ['--goal', 'dps', '--budget', '8000', '--keep', '98']],
  [50, 25, ['--goal', 'hp', '--unique']],
  [20, 15, ['--goal', 'dps-target', '--target-armour', '10', '--weights', 'move-speed=3']],
];
const cases = args.includes('--ordinary') ? ordinary : [heavy, ...ordinary];

// The code of the hero at the level with the kept items (vexadata compares the builds
// found with those), made by clicks in the module.
const require = createRequire(import.meta.url);
const core = await require(path.join(site, 'vexa-core.js'))({
  wasmBinary: readFileSync(path.join(site, 'vexa-core.wasm')) });
const table = (name) => JSON.parse(readFileSync(path.join(site, 'data', `${name}.json`), 'utf8'));
const session = new core.Session();
function codeOf(hero, level, kept) {
  // The records start afresh: level 1, no items.
  session.loadTables(table('HeroData'), table('ItemData'));
  session.showTavern(Math.floor((hero - 1) / 12) + 1);
  session.selectHero(((hero - 1) % 12) + 1);
  while (JSON.parse(session.stateJson()).hero.intHeroLvl !== level) {
    session.clickLevel(JSON.parse(session.stateJson()).hero.intHeroLvl < level ? 1 : -1);
  }
  for (const serial of kept) {
    session.showShop(Math.floor((serial - 1) / 12) + 1);
    session.buyGoods(((serial - 1) % 12) + 1);
  }
  return session.buildCode();
}

function requestOf(hero, level, options) {
  const keep = options.indexOf('--keep');
  const kept = keep >= 0 ? options[keep + 1].split(',').map(Number) : [];
  return optimizerRequest(codeOf(hero, level, kept), options);
}

function native(hero, level, options, threads) {
  const start = process.hrtime.bigint();
  const run = spawnSync(path.join(bin, 'vexadata'), ['optimize', '--data', path.join(bin, 'Data'),
    '--hero', String(hero), '--level', String(level), ...options, '--threads', String(threads),
    '--time-limit', '3600', '--format', 'json'], { encoding: 'utf8', maxBuffer: 1 << 26 });
  if (run.status !== 0) {
    throw new Error(run.stderr);
  }
  return { seconds: Number(process.hrtime.bigint() - start) / 1e9, report: JSON.parse(run.stdout) };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const withoutCounts = ({ considered, evaluated, ...rest }) => JSON.stringify(rest);

const { address, stop } = await startServer(site, { isolated: !args.includes('--not-isolated') });
// The heavy case may take minutes in the worker: the page's answer waits as long as
// the native command may take.
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: ['--no-sandbox'],
  protocolTimeout: 3_600_000 });
try {
  const page = await browser.newPage();
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]');
  // One worker with the module loaded, the sample tables in the page.
  await page.evaluate(async () => {
    const tables = {
      heroes: await (await fetch('data/HeroData.json')).json(),
      items: await (await fetch('data/ItemData.json')).json(),
    };
    const worker = new Worker('optimizer-worker.js');
    window.benchSearch = (request) => new Promise((resolve) => {
      const start = performance.now();
      worker.onmessage = (event) => {
        if (event.data.kind === 'done') {
          resolve({ seconds: (performance.now() - start) / 1000, outcome: event.data.outcome,
            threads: event.data.threads });
        }
      };
      // The worker speaks the page's language: Chinese, the texts as written.
      worker.postMessage({ tables, request, language: { code: 'zh', entries: [] } });
    });
    // The module and its threads' workers loaded: a request refused at once.
    await window.benchSearch({ code: '', options: {} });
  });
  const ratios = [];
  for (const [hero, level, options] of cases) {
    const request = requestOf(hero, level, options);
    request.options['time-limit'] = '3600';
    const runs = options === heavy[2] ? 1 : 3;
    const worker = [];
    let outcome;
    let threads;
    for (let i = 0; i < runs; i += 1) {
      const measured = await page.evaluate((r) => window.benchSearch(r), request);
      worker.push(measured.seconds);
      outcome = JSON.parse(measured.outcome);
      threads = measured.threads;
    }
    const two = [];
    const one = [];
    let report;
    for (let i = 0; i < runs; i += 1) {
      const measured = native(hero, level, options, 2);
      two.push(measured.seconds);
      report = measured.report;
      one.push(native(hero, level, options, 1).seconds);
    }
    const same = outcome.report !== undefined && withoutCounts(outcome.report) === withoutCounts(report);
    const ratio = median(worker) / median(two);
    ratios.push(ratio);
    console.log(`hero ${hero} level ${level} ${options.join(' ')}: ` +
      `worker on ${threads} thread${threads === 1 ? '' : 's'} ${median(worker).toFixed(3)} s, ` +
      `native 2 threads ${median(two).toFixed(3)} s, 1 thread ${median(one).toFixed(3)} s; ` +
      `ratio ${ratio.toFixed(1)}x (${(median(worker) / median(one)).toFixed(1)}x of one thread); ` +
      `${same ? 'same builds, figures and proof' : 'DIFFERENT RESULTS'}`);
  }
  console.log(`worst ratio ${Math.max(...ratios).toFixed(1)}x against native on 2 threads (target 3x)`);
} finally {
  await browser.close();
  stop();
}
