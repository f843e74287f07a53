// The optimizer in the module and in the threaded module against `vexadata optimize`
// on the same options (the same builds, figures and proof; the counts of builds
// reached depend on the threads), a cancel from the progress, its refusals, and the
// page's optimizer panel in Chromium: a search in the worker, on threads where the
// page is cross-origin isolated and on the worker's thread alone where it is not,
// Cancel, and a result loaded into the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import {
  chromiumPath, desktopBin, hasDesktop, launchChromium, loadCore, loadThreadedCore, newSession, readTable, root,
  site, startServer,
} from './support.mjs';
import { optimizerRequest } from '../optimizerRequest.mjs';

const vexadata = path.join(desktopBin, 'vexadata');
const haveVexadata = existsSync(vexadata) && hasDesktop();
const core = await loadCore();
// The module without threads, and the threaded one on two threads where the site has it.
const haveThreaded = existsSync(path.join(site, 'vexa-core-threads.js'));
const kModules = [['the module', core], ...(haveThreaded ? [['the threaded module', await loadThreadedCore(2)]] : [])];

// The code of a build made by clicks: the hero, its level, the items bought.
async function codeOf(hero, level, items = []) {
  const session = await newSession(core);
  session.showTavern(Math.floor((hero - 1) / 12) + 1);
  session.selectHero(((hero - 1) % 12) + 1);
  for (let i = 1; i < level; i += 1) {
    session.clickLevel(1);
  }
  for (const serial of items) {
    session.showShop(Math.floor((serial - 1) / 12) + 1);
    session.buyGoods(((serial - 1) % 12) + 1);
  }
  const code = session.buildCode();
  session.delete();
  return code;
}

// The module's request for vexadata's options; the build searched for carries the
// kept items, which vexadata compares with.
async function requestOf(hero, level, options, keptSerials = []) {
  return optimizerRequest(await codeOf(hero, level, keptSerials), options);
}

function runVexadata(hero, level, options, format = 'json') {
  return spawnSync(vexadata, ['optimize', '--data', path.join(desktopBin, 'Data'), '--hero', String(hero),
    '--level', String(level), ...options, '--format', format], { encoding: 'utf8' });
}

// The rank, value, price and code, and the item names, of each build of vexadata's
// text for people.
function valuesAndNames(text) {
  const values = [...text.matchAll(/^#(\d+) {2}value (\S+) {2}price (\d+) {2}code (\S+)$/gm)]
    .map((found) => found.slice(1));
  const names = [...text.matchAll(/^ {3}items:(.*)$/gm)].map((found) =>
    [...found[1].matchAll(/ \d+ ([^;]*);/g)].map((item) => item[1]));
  return { values, names };
}

function newOptimizer(module = core) {
  const optimizer = new module.Optimizer();
  assert.equal(optimizer.loadTables(readTable('HeroData'), readTable('ItemData')), '');
  return optimizer;
}

// Everything but the counts of builds reached and computed.
const withoutCounts = ({ considered, evaluated, ...rest }) => rest;

// A weighted goal with a budget (about six seconds in the module), and ordinary ones:
// a figure with a budget, with kept and excluded items by serial and by name, one
// copy of each item, every item, a target's armour.
const kCases = [
  [7, 12, ['--weights', 'dps=40,ehp=1', '--budget', '9000', '--top', '20']],
  [39, 18, ['--goal', 'ehp', '--budget', '5000']],
  [1, 10, ['--goal', 'dps', '--budget', '8000', '--keep', '98', '--exclude', '51,寒铁之牙'], [98]],
  [50, 25, ['--goal', 'hp', '--unique', '--top', '3']],
  [98, 6, ['--goal', 'mana', '--budget', '3000', '--all-items', '--top', '10']],
  [20, 15, ['--goal', 'dps-target', '--target-armour', '10', '--weights', 'move-speed=3']],
];

test('the modules find the builds vexadata optimize finds, with the same figures and proof',
  { skip: !haveVexadata && `no vexadata in ${desktopBin}` }, async () => {
    for (const [module, loaded] of kModules) {
      await findsWhatVexadataFinds(module, loaded);
    }
  });

async function findsWhatVexadataFinds(module, loaded) {
  const optimizer = newOptimizer(loaded);
  for (const [hero, level, options, kept] of kCases) {
    const where = `${module}: hero ${hero} level ${level} ${options.join(' ')}`;
    const native = runVexadata(hero, level, options);
    assert.equal(native.status, 0, `${where}: ${native.stderr}`);
    const expected = JSON.parse(native.stdout);
    const request = await requestOf(hero, level, options, kept);
    assert.equal(optimizer.check(request), '', where);
    let calls = 0;
    const outcome = JSON.parse(optimizer.run(request, (fraction) => {
      calls += 1;
      assert.ok(fraction >= 0 && fraction <= 1, `${where}: progress ${fraction}`);
    }));
    assert.equal(outcome.error, undefined, where);
    assert.ok(calls >= 1, `${where}: the progress is reported`);
    assert.equal(expected.proven, true, where);
    assert.deepEqual(withoutCounts(outcome.report), withoutCounts(expected), where);
    assert.equal(outcome.rows.length, expected.builds.length, where);
    // The result table's texts: vexadata's in the Chinese interface.
    const { values, names } = valuesAndNames(runVexadata(hero, level, options, 'text').stdout);
    assert.deepEqual(outcome.rows.map((row) => [row.rank, row.value, row.price, row.code]), values,
      `${where}: the ranks, values, prices and codes`);
    assert.deepEqual(outcome.rows.map((row) => row.items), names.map((n) => n.join('、')), `${where}: the items`);
  }
  optimizer.delete();
}

// The heavy search, cancelled by its progress once it has reached builds: the best
// builds found so far, not proven, as vexadata's cancelled search reports them.
test('a progress that returns true cancels the search, which returns the best builds found so far',
  async () => {
    for (const [module, loaded] of kModules) {
      const optimizer = newOptimizer(loaded);
      const request = await requestOf(39, 18, ['--weights', 'ehp=1,dps=40,mana=2,hp-regen=100,move-speed=10',
        '--budget', '30000', '--all-items']);
      let calls = 0;
      let askedAt = 0;
      const started = Date.now();
      const outcome = JSON.parse(optimizer.run(request, (fraction, considered) => {
        calls += 1;
        if (askedAt === 0 && considered > 0) {
          askedAt = calls;
        }
        return askedAt !== 0;
      }));
      optimizer.delete();
      assert.equal(outcome.error, undefined, module);
      assert.equal(outcome.report.proven, false, module);
      assert.equal(outcome.report.ending, 'cancelled', module);
      assert.equal(outcome.report.builds.length, 5, module);
      assert.equal(outcome.rows.length, 5, module);
      // The search ends at the next progress (or the last one it reports).
      assert.ok(calls <= askedAt + 2, `${module}: ${calls} calls, cancelled at ${askedAt}, in ${Date.now() - started} ms`);
    }
  });

// Refused by the options' parser, by the search itself, and a name the data lacks.
const kRefused = [
  ['--weights', 'dps=x'],
  ['--goal', 'ehp', '--budget', '-5'],
  ['--goal', 'ehp', '--weights', 'dps=40,dps=2'],
  ['--goal', 'nothing'],
  ['--goal', 'ehp', '--keep', '不存在的物品'],
  ['--goal', 'ehp', '--keep', '98', '--exclude', '98'],
  ['--goal', 'ehp', '--keep', '98,98', '--unique'],
  ['--goal', 'ehp', '--keep', '1,2,3,4,5,6,7'],
  ['--goal', 'ehp', '--keep', '98,102', '--budget', '100'],
  ['--goal', 'ehp', '--keep', '999'],
  ['--goal', 'ehp', '--target-armour', 'many'],
];

test('refused options get the reason vexadata optimize gives, from both modules',
  { skip: !haveVexadata && `no vexadata in ${desktopBin}` }, async () => {
    for (const [module, loaded] of kModules) {
      await refusesAsVexadataDoes(module, loaded);
    }
  });

// The module's search of the items to keep or exclude: the workbench's reading of a
// search, by serial number, name, shop or a figure the item raises.
test('the item search finds an item by its serial number, name, shop or a figure it raises', async () => {
  const optimizer = newOptimizer();
  const code = await codeOf(39, 18);
  const catalog = JSON.parse(optimizer.catalogJson(code));
  const item = catalog.find((each) => each.serial === 98);
  assert.ok(item !== undefined && item.raises.length > 0, 'item 98 and what it raises');
  const serials = (items) => items.map((each) => each.serial);
  const holding = (text) => serials(catalog.filter((each) =>
    each.name.includes(text) || each.raises.includes(text) || `商店${each.shop}` === text));
  const cases = [
    ['', serials(catalog)],
    ['98', [98]],
    [' #98 ', [98]],
    ['#9999', []],
    [`商店${item.shop}`, holding(`商店${item.shop}`)],
    [item.name.slice(1, 3), holding(item.name.slice(1, 3))],
    [item.raises[0], holding(item.raises[0])],
  ];
  for (const [search, expected] of cases) {
    const found = JSON.parse(optimizer.foundJson(code, search));
    assert.deepEqual(serials(found), expected, `"${search}"`);
    assert.deepEqual(found, catalog.filter((each) => expected.includes(each.serial)), `"${search}": the items`);
  }
  assert.ok(holding(item.raises[0]).some((serial) => !catalog.find((each) => each.serial === serial)
    .name.includes(item.raises[0])), 'items found by the figure they raise, beyond their names');
  optimizer.delete();
});

async function refusesAsVexadataDoes(module, loaded) {
  const optimizer = newOptimizer(loaded);
  for (const options of kRefused) {
    const where = `${module}: ${options.join(' ')}`;
    const native = runVexadata(39, 18, options);
    assert.equal(native.status, 2, `${where}: ${native.stdout}`);
    const reason = native.stderr.split('\n')[0].replace(/^vexadata optimize: /, '');
    const request = await requestOf(39, 18, options);
    const checked = optimizer.check(request);
    const outcome = JSON.parse(optimizer.run(request, () => undefined));
    assert.equal(outcome.error, reason, `${where}: the search's reason`);
    assert.ok(checked === '' || checked === reason, `${where}: the check says ${checked}`);
  }
  optimizer.delete();
}

const pageReady = existsSync(chromiumPath) && existsSync(path.join(site, 'optimizer-worker.js')) &&
  existsSync(path.join(root, 'web', 'node_modules', 'puppeteer-core'));

// The threads the page's worker searches on where the page is cross-origin isolated:
// one per processor, as vexadata optimize takes them, at most 64.
const isolatedThreads = (page) => page.evaluate(() => Math.min(navigator.hardwareConcurrency, 64));
const status = (page) => page.$eval('#optStatus',
  (e) => ({ text: e.textContent, proven: e.dataset.proven, threads: e.dataset.threads }));

// The heavy search for the best hundred builds in the panel (seconds on many threads,
// a minute on one), cancelled once it has posted builds found: the best hundred found
// so far, not proven; the panel ready for the next search.
async function cancelHeavySearch(page) {
  await page.select('#optGoal', '');
  await page.type('#optWeights', 'ehp=1,dps=40,mana=2,hp-regen=100,move-speed=10');
  await page.click('#optBudgetOn');
  await page.click('#optBudget', { clickCount: 3 });
  await page.keyboard.type('30000');
  await page.click('#optAllItems');
  await page.click('#optTop', { clickCount: 3 });
  await page.keyboard.type('100');
  await page.click('#optStart');
  await page.waitForFunction(() => (document.getElementById('optProgress')?.value ?? 0) > 0 ||
    /已考察/.test(document.getElementById('optStatus')?.textContent ?? ''));
  // The page answers while the worker searches.
  const before = await page.evaluate(() => window.vexaState().controls.stxtLvl.text);
  await page.click('#bbtnHeroLvl1');
  assert.notEqual(await page.evaluate(() => window.vexaState().controls.stxtLvl.text), before);
  await page.click('#bbtnHeroLvl2');
  await page.click('#optCancel');
  await page.waitForFunction(() => document.getElementById('optStatus')?.dataset.proven !== undefined);
  const cancelled = await status(page);
  assert.equal(cancelled.proven, 'false', cancelled.text);
  assert.match(cancelled.text, /^已取消：目前找到的最好配装，未证明最优；考察 \d+ 套配装，精确计算 \d+ 套$/);
  const rows = await page.$$eval('#optResults tbody tr', (r) => r.length);
  assert.equal(rows, 100, 'the best hundred found so far');
  assert.equal(await page.$eval('#optStart', (e) => e.disabled), false);
  assert.equal(await page.$eval('#optCancel', (e) => e.disabled), true);
  // The heavy options taken back, for the next search.
  await page.click('#optWeights', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.click('#optAllItems');
  await page.click('#optTop', { clickCount: 3 });
  await page.keyboard.type('5');
}

// The best builds for ehp within 5000 gold as the module finds them, for the build
// of 39 at level 18.
async function expectedEhpCodes() {
  const optimizer = newOptimizer();
  const expected = JSON.parse(optimizer.run({ code: await codeOf(39, 18), figure: 'ehp',
    options: { budget: '5000', 'target-armour': '0', top: '5', unique: false, 'all-items': false } },
  () => undefined));
  optimizer.delete();
  return expected;
}

// A search for ehp within 5000 gold in the panel, to its end: the codes of the builds found.
async function searchEhp(page) {
  await page.select('#optGoal', 'ehp');
  if (!(await page.$eval('#optBudgetOn', (e) => e.checked))) {
    await page.click('#optBudgetOn');
  }
  await page.click('#optBudget', { clickCount: 3 });
  await page.keyboard.type('5000');
  await page.click('#optStart');
  await page.waitForFunction(() => document.getElementById('optStatus')?.dataset.proven === 'true');
  return page.$$eval('#optResults tbody button', (b) => b.map((e) => e.dataset.code));
}

// A new page of the site showing hero 39 at level 18, ready, and the page's errors.
async function openWithHero39(browser, server) {
  const page = await browser.newPage();
  const failures = [];
  page.on('pageerror', (error) => failures.push(String(error)));
  await page.goto(`${server.address}#${await codeOf(39, 18)}`, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]');
  return { page, failures };
}

test('the page searches in its worker on threads, Cancel keeps the best found so far, and a build found loads',
  { skip: !pageReady && 'no Chromium, built site or puppeteer-core' }, async () => {
    const server = await startServer();
    const browser = await launchChromium();
    try {
      const { page, failures } = await openWithHero39(browser, server);
      // Served by our server, the page is cross-origin isolated: its worker shares
      // memory with the threads of the threaded module, and Cancel is a flag there.
      assert.equal(await page.evaluate(() => window.crossOriginIsolated), true);
      await page.click('#optimizer summary');

      await cancelHeavySearch(page);
      assert.equal((await status(page)).threads, String(await isolatedThreads(page)));

      // A search after the cancel, in the same worker, to its end, on threads: the
      // module's builds.
      const codes = await searchEhp(page);
      assert.equal((await status(page)).threads, String(await isolatedThreads(page)));
      const expected = await expectedEhpCodes();
      assert.deepEqual(codes, expected.report.builds.map((b) => b.code));
      const cells = await page.$$eval('#optResults tbody tr:first-child td', (c) => c.map((e) => e.textContent));
      // Every column's text the module's: the table's own, as the desktop's tab writes it.
      const first = expected.rows[0];
      assert.deepEqual(cells.slice(0, 6), [first.rank, first.value, first.price, first.items, first.code,
        first.changes]);
      assert.deepEqual([first.rank, first.price, first.code],
        ['1', String(expected.report.builds[0].price), codes[0]]);

      // The second build found, loaded: the page shows it and its address follows.
      await page.click('#optResults tbody tr:nth-child(2) button');
      assert.equal(decodeURIComponent(await page.evaluate(() => location.hash)), `#${codes[1]}`);
      assert.equal(await page.$eval('#buildCode', (e) => e.textContent), codes[1]);

      // The item search finds an item by its serial number and keeps it by name.
      const catalog = newOptimizer();
      const named98 = JSON.parse(catalog.catalogJson(codes[1])).find((item) => item.serial === 98).name;
      catalog.delete();
      await page.click('#optFind');
      await page.keyboard.type('98');
      await page.waitForSelector('#optFound li');
      assert.equal(await page.$$eval('#optFound li', (found) => found.length), 1);
      await page.click('#optFound li button');
      assert.equal(await page.$eval('#optKeep', (e) => e.value), named98);
      await page.click('#optKeep', { clickCount: 3 });
      await page.keyboard.press('Backspace');

      // A refused option says why, and no search starts.
      await page.type('#optKeep', '不存在的物品');
      await page.click('#optStart');
      const checker = newOptimizer();
      const reason = checker.check({ code: codes[1], figure: 'ehp', options: { keep: '不存在的物品' } });
      checker.delete();
      assert.match(reason, /不存在的物品/);
      assert.equal((await status(page)).text, reason);
      assert.equal(await page.$eval('#optCancel', (e) => e.disabled), true);

      // Offline, once the service worker has the site: the worker and its module too.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      server.stop();
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      await page.click('#optimizer summary');
      // The same search as online: the same builds found, on threads.
      assert.deepEqual(await searchEhp(page), codes);
      assert.equal((await status(page)).threads, String(await isolatedThreads(page)));
      assert.deepEqual(failures, []);
    } finally {
      await browser.close();
      server.stop();
    }
  });

test('on a host without the isolation headers the worker searches on its own thread, then on threads once the ' +
  'service worker isolates the page', { skip: !pageReady && 'no Chromium, built site or puppeteer-core' }, async () => {
  const server = await startServer({ isolated: false });
  const browser = await launchChromium();
  try {
    const { page, failures } = await openWithHero39(browser, server);
    assert.equal(await page.evaluate(() => window.crossOriginIsolated), false);
    await page.click('#optimizer summary');
    // Without shared memory: the module without threads, and Cancel ends the worker.
    await cancelHeavySearch(page);
    const expected = (await expectedEhpCodes()).report.builds.map((b) => b.code);
    assert.deepEqual(await searchEhp(page), expected);
    assert.equal((await status(page)).threads, '1');

    // Loaded again through the service worker, which adds the isolation headers.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await page.evaluate(() => window.crossOriginIsolated), true);
    await page.click('#optimizer summary');
    await cancelHeavySearch(page);
    assert.deepEqual(await searchEhp(page), expected);
    assert.equal((await status(page)).threads, String(await isolatedThreads(page)));
    assert.deepEqual(failures, []);
  } finally {
    await browser.close();
    server.stop();
  }
});

// The panel with a worker that is not the site's: one whose module never starts (it
// hears the search and never answers) or one that fails on the search.
const kWorkers = {
  silent: 'self.onmessage = () => {};',
  failing: "self.onmessage = () => { throw new Error('the module failed'); };",
};

// The page's workers once those it ended are gone (puppeteer hears of it a moment later).
async function workersLeft(page) {
  for (let tries = 0; tries < 100 && page.workers().length > 0; tries += 1) {
    await new Promise((resolve) => { setTimeout(resolve, 50); });
  }
  return page.workers().length;
}

async function pageWithWorker(browser, server, worker) {
  const page = await browser.newPage();
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (new URL(request.url()).pathname.endsWith('/optimizer-worker.js')) {
      void request.respond({ status: 200, contentType: 'text/javascript', body: kWorkers[worker],
        headers: { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' } });
    } else {
      void request.continue();
    }
  });
  await page.goto(`${server.address}#${await codeOf(39, 18)}`, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#optimizer summary');
  await page.select('#optGoal', 'ehp');
  await page.click('#optStart');
  return page;
}

test('Cancel frees the panel from a worker that has not started its search, and a worker that fails is ended',
  { skip: !pageReady && 'no Chromium, built site or puppeteer-core' }, async () => {
    const browser = await launchChromium();
    try {
      for (const isolated of [true, false]) {
        const server = await startServer({ isolated });
        try {
          // Nothing found before the search starts: the cancel says so, and the panel
          // takes the next search.
          const silent = await pageWithWorker(browser, server, 'silent');
          assert.equal(await silent.evaluate(() => window.crossOriginIsolated), isolated);
          assert.equal(await silent.$eval('#optStart', (e) => e.disabled), true);
          await silent.click('#optCancel');
          await silent.waitForFunction(() => document.getElementById('optStatus')?.dataset.proven === 'false',
            { timeout: 5000 });
          assert.match((await status(silent)).text, /^已取消：目前找到的最好配装，未证明最优；考察 0 套配装，精确计算 0 套$/);
          assert.equal(await silent.$eval('#optStart', (e) => e.disabled), false, `isolated ${isolated}`);
          assert.equal(await silent.$eval('#optCancel', (e) => e.disabled), true, `isolated ${isolated}`);
          assert.equal(await workersLeft(silent), 0, `isolated ${isolated}: the silent worker is ended`);
          await silent.close();

          // A worker that fails says so and is ended, not left holding its module.
          const failing = await pageWithWorker(browser, server, 'failing');
          await failing.waitForFunction(() => document.getElementById('optStart')?.disabled === false);
          assert.equal((await status(failing)).text, '优化器无法在此浏览器中运行');
          assert.equal(await workersLeft(failing), 0, `isolated ${isolated}: the failed worker is ended`);
          await failing.close();
        } finally {
          server.stop();
        }
      }
    } finally {
      await browser.close();
    }
  });
