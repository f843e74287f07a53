// The workbench in the page, in Debian's Chromium with the site's security policy:
// pins and their differences, the item ranking and its search, the copied summary and
// the growth chart are compared with the desktop program (its scripted workbench and
// `vexadata stats`) on random builds; the target armour, the relative chart and the
// growth table's CSV with the desktop's, in the module and in the page, with the PNG
// of the chart; the saved builds survive a reload, a damaged or newer stored value and
// a full storage, and the previous visit's last build is listed after a reload.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { inflateSync } from 'node:zlib';
import {
  chromiumPath, clickRandomBuild, desktopBin, downloadedFile, desktopWorkbench, hasDesktop, launchChromium, loadCore,
  newSession, pinThenShow, randomFrom, readTable, root, showCode, site, startServer, state,
  workbenchState as workbench,
} from './support.mjs';

const kBuilds = Number(process.env.VEXA_WEB_WORKBENCH_BUILDS ?? 4);
const ready = existsSync(chromiumPath) && existsSync(path.join(site, 'app.js')) && hasDesktop() &&
  existsSync(path.join(root, 'web', 'node_modules', 'puppeteer-core'));
const skip = !ready && 'needs Chromium, puppeteer-core, the built site and the desktop program';
const kStorageKey = 'vexasim.savedBuilds';
const kLastBuildKey = 'vexasim.lastBuild';
// What the page says when the browser's storage refuses a write for want of room.
const kStorageFull = '浏览器存储空间不足, 未能保存; 已存构建保持不变';

let browser;
let server;
let core;

before(async () => {
  if (!ready) {
    return;
  }
  server = await startServer();
  core = await loadCore();
  codeSession = await newSession(core);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// A page of the site that records every policy violation and page error.
async function openPage(code = '') {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !/favicon/.test(message.text())) {
      errors.push(message.text());
    }
  });
  await page.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation',
      (event) => window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  await page.goto(`${server.address}${code === '' ? '' : `#${code}`}`, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]');
  return { page, errors };
}

async function assertClean(page, errors) {
  assert.deepEqual(await page.evaluate(() => window.violations), [], 'no policy violation');
  assert.deepEqual(errors, [], 'no error on the page');
}

// The hero record and slots a build code shows in the module.
let codeSession;
function shownBy(code) {
  codeSession.loadBuildCode(code);
  return state(codeSession);
}

async function open(page, id) {
  await page.evaluate((d) => { document.getElementById(d).open = true; }, id);
}

async function choose(page, id, value) {
  await page.select(`#${id}`, value);
}

// Random builds made by clicks in the module, by their codes.
async function randomCodes(seed, count) {
  const codes = [];
  for (let k = 0; k < count; k += 1) {
    const session = await newSession(core);
    clickRandomBuild(session, randomFrom(seed * 10 + k));
    codes.push(session.buildCode());
  }
  return codes;
}

// The number a difference's text shows, against the desktop's difference: within half
// a unit of the text's last digit.
function assertDifference(text, expected, where) {
  if (expected === null) {
    assert.equal(text, '—', where);
    return;
  }
  const decimals = (text.split('.')[1] ?? '').length;
  assert.ok(Math.abs(Number.parseFloat(text) - expected) <= 0.5 * 10 ** -decimals + 1e-9,
    `${where}: ${text} against ${expected}`);
}

function expectedVerdict(better, difference) {
  if (difference === null) {
    return 'unknown';
  }
  if (difference === 0 || better === 'neither') {
    return 'same';
  }
  return (better === 'higher') === (difference > 0) ? 'better' : 'worse';
}

test('the module\'s workbench calls before a hero is shown, with unknown figures and refused codes',
  { skip: !existsSync(path.join(site, 'vexa-core.wasm')) && 'needs the built site' }, async () => {
    const module = await loadCore();
    const session = await newSession(module);
    // Nothing to draw, compare, rank or copy before a hero is shown.
    assert.deepEqual(JSON.parse(module.workbenchChart(session, ['ehp'], false)).series, []);
    assert.deepEqual(JSON.parse(module.workbenchRanking(session, 'ehp', 6, '')).rows, []);
    assert.equal(module.workbenchSummary(session), '');
    assert.ok(JSON.parse(module.workbenchCompare(session, [], 0)).rows.every((row) => row.current === '—'));

    session.showTavern(1);
    session.selectHero(1);
    const code = session.buildCode();
    // Unknown figure keys are left out; a ranking of a figure that is no goal is empty.
    assert.deepEqual(JSON.parse(module.workbenchChart(session, ['nonsense', 'hp'], false)).series.map((s) => s.key), ['hp']);
    assert.deepEqual(JSON.parse(module.workbenchRanking(session, 'level', 6, '')).rows, []);
    // A pin whose code does not open says why, in the words the build code box uses,
    // and the other pins keep their places against the baseline.
    const refused = session.loadBuildCode('VX1-nonsense');
    const comparison = JSON.parse(module.workbenchCompare(session, ['VX1-nonsense', code], 1));
    assert.deepEqual(comparison.pins.map((pin) => pin.problem ?? pin.code), [refused, code]);
    // Against a pin that does not open there is no difference; pin 2 against itself
    // is the same wherever its figure is defined.
    for (const row of comparison.rows) {
      assert.deepEqual(row.pins[0], { text: '—', difference: '—', verdict: 'unknown' }, row.key);
    }
    const againstItself = JSON.parse(module.workbenchCompare(session, ['VX1-nonsense', code], 2)).rows;
    assert.ok(againstItself.every((row) => row.pins[1].verdict === (row.pins[1].text === '—' ? 'unknown' : 'same')));
    assert.ok(againstItself.some((row) => row.pins[1].verdict === 'same'));
    assert.equal(module.buildNameProblem('名字'), '');
    assert.notEqual(module.buildNameProblem(''), '');
    assert.equal(module.maxPins(), 4);
  });

test(`pins with their differences, the ranking and its search and the summary are the desktop's, on ${kBuilds} random builds`,
  { skip }, async () => {
    const config = mkdtempSync(path.join(tmpdir(), 'vexa-web-wb-'));
    const items = readTable('ItemData');
    const [serialColumn, nameColumn] = ['ItemSN', 'ItenNameCN']
      .map((name) => items.columns.findIndex((column) => column.name === name));
    const itemNames = new Map(items.rows.map((row) => [row[serialColumn], row[nameColumn]]));
    const goals = JSON.parse(core.goalFiguresJson()).map((goal) => goal.key);
    const { page, errors } = await openPage();
    try {
      await page.browserContext().overridePermissions(server.address,
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      await open(page, 'wbCompare');
      await open(page, 'wbRanking');
      for (let seed = 1; seed <= kBuilds; seed += 1) {
        const random = randomFrom(500 + seed);
        const [first, second, current] = await randomCodes(500 + seed, 3);
        const where = `builds ${first}, ${second}, ${current}`;
        // Two pins, then the current build; the pins of the last round are taken off.
        await pinThenShow(page, [first, second], current);
        const baseline = random(3);
        await choose(page, 'wbBaseline', (await page.$$eval('#wbBaseline option',
          (options, b) => options[b].value, baseline)));
        const figure = goals[random(goals.length)];
        const slot = random(6) + 1;
        await choose(page, 'wbRankFigure', figure);
        await choose(page, 'wbReplaceSlot', String(slot));
        const session = await newSession(core);
        session.loadBuildCode(current);
        const carried = state(session).intItemSlot.filter((serial) => serial !== 0);
        const searches = ['', `商店${random(12) + 1}`, `#${random(144) + 1}`, String(random(144) + 1),
          (itemNames.get(carried[0] ?? 1) ?? '').slice(0, 1)];
        const search = searches[random(searches.length)];
        await page.click('#wbRankSearch', { clickCount: 3 });
        await page.keyboard.press('Backspace');
        await page.type('#wbRankSearch', search);
        await page.click('#wbCopySummary');
        const shown = await workbench(page);

        const script = `workbench\npin\nbuild ${second}\npin\nbuild ${current}\nrank ${figure} ${slot}\n` +
          `${search === '' ? '' : `find-item ${search}\n`}copy-summary\n`;
        const desktop = desktopWorkbench(first, script, config);
        const figures = [desktop.workbench.figures, ...desktop.workbench.pins.map((p) => p.figures)];

        // Each pin: its heading, its figures' texts, and its difference from the baseline.
        assert.deepEqual(shown.pins, [first, second], where);
        assert.equal(shown.baseline, baseline, where);
        shown.comparison.pins.forEach((heading, p) => {
          const record = shownBy(heading.code);
          assert.equal(heading.hero, record.hero.strHeroTitlCN, `${where}: pin ${p + 1}'s hero`);
          assert.equal(heading.level, record.hero.intHeroLvl, `${where}: pin ${p + 1}'s level`);
          assert.deepEqual(heading.items, record.intItemSlot.filter((s) => s !== 0).map((s) => itemNames.get(s)),
            `${where}: pin ${p + 1}'s items`);
        });
        for (const row of shown.comparison.rows) {
          assert.equal(row.current, desktop.workbench.figures[row.key].text, `${where}: ${row.key}`);
          row.pins.forEach((cell, p) => {
            const here = `${where}: pin ${p + 1}, ${row.key}`;
            const pinned = desktop.workbench.pins[p].figures[row.key];
            const from = figures[baseline][row.key].value;
            const difference = pinned.value === null || from === null ? null : pinned.value - from;
            assert.equal(cell.text, pinned.text, here);
            assert.equal(row.better, desktop.workbench.pins[p].differences[row.key].better, here);
            assertDifference(cell.difference, difference, here);
            assert.equal(cell.verdict, expectedVerdict(row.better, difference), here);
            if (baseline === 0) {
              assert.equal(cell.verdict, desktop.workbench.pins[p].differences[row.key].verdict, here);
            }
          });
        }
        // The table the player sees: the same texts, better in green, worse in red.
        const table = await page.$$eval('#wbCompareTable tbody tr', (rows) => rows.map((row) =>
          [...row.children].map((cell) => [cell.textContent, getComputedStyle(cell).color])));
        const colours = { better: 'rgb(0, 128, 0)', worse: 'rgb(192, 0, 0)' };
        shown.comparison.rows.forEach((row, r) => {
          assert.equal(table[r][2][0], row.current, `${where}: ${row.key}`);
          row.pins.forEach((cell, p) => {
            const [text, colour] = table[r][4 + 2 * p];
            assert.equal(table[r][3 + 2 * p][0], cell.text, `${where}: ${row.key}`);
            assert.equal(text, cell.difference, `${where}: ${row.key}`);
            assert.equal(colour === colours.better ? 'better' : colour === colours.worse ? 'worse' : 'neither',
              colours[cell.verdict] ? cell.verdict : 'neither', `${where}: the colour of ${row.key}`);
          });
        });

        // The ranking: the same items in the same order with the same figures.
        const ranking = desktop.workbench.ranking;
        assert.equal(shown.ranking.slot, ranking.slot, `${where}: the slot`);
        assert.deepEqual(shown.ranking.rows.map((row) => ({ serial: row.serial, name: row.name,
          price: row.price, ...row.numbers })), ranking.items, `${where}: ranking of ${figure} for "${search}"`);
        assert.equal(await page.$$eval('#wbRankingTable tbody tr', (rows) => rows.length), ranking.items.length);

        assert.equal(shown.copied, desktop.build.copied.at(-1), `${where}: the summary`);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), shown.copied);

        // An item of the ranking bought into the build on show: the build the desktop
        // opens from the new code has the figure the ranking promised.
        const top = shown.ranking.rows[0];
        if (top !== undefined) {
          await page.click(`#wbBuy-${top.serial}`);
          const bought = await page.$eval('#buildCode', (e) => e.textContent);
          const after = desktopWorkbench(bought, 'workbench\n', config);
          assert.equal(after.workbench.figures[figure].value, top.numbers.value, `${where}: ${bought}`);
          assert.equal(shownBy(bought).intItemSlot[shown.ranking.slot - 1], top.serial, `${where}: ${bought}`);
        }
      }

      // A fifth pin is refused and nothing is pinned.
      while ((await workbench(page)).pins.length < core.maxPins()) {
        await page.click('#wbPin');
      }
      const full = (await workbench(page)).pins;
      await page.click('#wbPin');
      assert.deepEqual((await workbench(page)).pins, full);
      // A baseline of a pin that is not there is the current build.
      for (let n = full.length; n > 1; n -= 1) {
        await page.click('#wbUnpin');
      }
      await choose(page, 'wbBaseline', '固定3');
      assert.equal((await workbench(page)).baseline, 0);
      assert.equal(await page.$eval('#wbBaseline', (box) => box.selectedIndex), 0);
      // A search by a figure's caption finds the items that raise it, beyond their names.
      await choose(page, 'wbReplaceSlot', '6');
      await page.click('#wbRankSearch', { clickCount: 3 });
      await page.type('#wbRankSearch', '护甲');
      const byFigure = (await workbench(page)).ranking.rows;
      assert.ok(byFigure.some((row) => !row.name.includes('护甲')), 'items found by the figure they raise');
      await assertClean(page, errors);
    } finally {
      await page.close();
      rmSync(config, { recursive: true, force: true });
    }
  });

test(`the growth chart draws the figures the player ticks as vexadata stats gives them, on ${kBuilds} random builds`,
  { skip }, async () => {
    const figures = JSON.parse(core.figuresJson()).map((f) => f.key).filter((key) => key !== 'level');
    const { page, errors } = await openPage();
    try {
      await open(page, 'wbChart');
      for (let seed = 1; seed <= kBuilds; seed += 1) {
        const random = randomFrom(700 + seed);
        const [code] = await randomCodes(700 + seed, 1);
        await showCode(page, code);
        // Untick what is ticked, then tick one to three random figures.
        for (const box of await page.$$('#wbChart input:checked')) {
          await box.click();
        }
        const ticked = new Set();
        for (let n = random(3) + 1; n > 0; n -= 1) {
          ticked.add(figures[random(figures.length)]);
        }
        for (const key of ticked) {
          await page.click(`#wbChart-${key}`);
        }
        const chart = (await workbench(page)).chart;
        const stats = JSON.parse(execFileSync(path.join(desktopBin, 'vexadata'),
          ['stats', '--data', path.join(desktopBin, 'Data'), '--build', code, '--format', 'json'],
          { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }));
        const where = `${code}, ${[...ticked]}`;

        assert.deepEqual(chart.series.map((s) => s.key), figures.filter((key) => ticked.has(key)), where);
        assert.deepEqual(chart.drawn[0], stats.map((row) => row.level), where);
        chart.series.forEach((series, i) => {
          assert.deepEqual(chart.drawn[i + 1], stats.map((row) => row[series.key]), `${where}: ${series.key}`);
        });
        // The value axis at the core's round values, holding every value drawn.
        const drawnValues = chart.drawn.slice(1).flat().filter((v) => v !== null);
        const { low, high, step, ticks } = chart.scale;
        assert.deepEqual(chart.drawnScale, { min: low, max: high }, where);
        assert.ok(low <= Math.min(...drawnValues) && high >= Math.max(...drawnValues), where);
        assert.ok(ticks.length >= 2 && ticks.length <= 7, where);
        ticks.forEach((tick, k) => assert.ok(Math.abs(tick.value - (low + k * step)) < step * 1e-9, where));
        assert.equal(chart.level, stats.find((row) => row.level === chart.level)?.level, where);
        assert.equal(chart.level, Number(/-L(\d+)-/.exec(code)[1]), `${where}: the marker's level`);

        // Under the pointer, each figure's text at that level, as the desktop writes it.
        const level = random(25) + 1;
        const box = await (await page.$('#wbChartArea .u-over')).boundingBox();
        await page.mouse.move(box.x + ((level - 1) / 24) * (box.width - 1), box.y + box.height / 2);
        const legend = await page.$$eval('#wbChartArea .u-legend .u-series .u-value',
          (cells) => cells.map((cell) => cell.textContent));
        assert.equal(legend[0], String(level), `${where}: the level under the pointer`);
        chart.series.forEach((series, i) => {
          const text = stats[level - 1].texts[series.key] ?? series.texts[level - 1];
          assert.equal(legend[i + 1], text, `${where}: ${series.key} at level ${level}`);
        });
      }
      await assertClean(page, errors);
    } finally {
      await page.close();
    }
  });

test('saved builds follow the desktop\'s names and actions, survive a reload, a damaged or newer stored value and a full storage',
  { skip }, async () => {
    const config = mkdtempSync(path.join(tmpdir(), 'vexa-web-saved-'));
    const [fast, tank] = await randomCodes(900, 2);
    const { page, errors } = await openPage(fast);
    const stored = () => page.evaluate((key) => localStorage.getItem(key), kStorageKey);
    const saved = async () => (await workbench(page)).saved;
    const status = () => page.$eval('#wbStatus', (e) => e.textContent);
    const saveAs = async (name) => {
      await page.$eval('#wbSaveName', (input, value) => { input.value = value; }, name);
      await page.click('#wbSaveBuild');
    };
    try {
      await page.evaluate(() => localStorage.clear());
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      await open(page, 'wbSaved');
      // The names the desktop refuses or cleans, as the scripted mode saves them.
      const names = ['  速攻\u200B ', '上次的构建', 'a\u0007b', 'x'.repeat(101), '坦克'];
      for (const name of names) {
        if (name === '坦克') {
          await showCode(page, tank);
        }
        await saveAs(name);
      }
      await page.select('#wbSavedList', '坦克');
      await page.$eval('#wbSaveName', (input) => { input.value = '肉盾'; });
      await page.click('#wbRenameBuild');
      await page.select('#wbSavedList', '速攻');
      await page.click('#wbDeleteBuild');
      await page.click('#wbUndoSaved');
      // A pin saved under its own name.
      await open(page, 'wbCompare');
      await page.click('#wbPin');
      await page.click('#wbSavePin');
      const script = names.map((name) => `${name === '坦克' ? `build ${tank}\n` : ''}save-build "${name}"\n`).join('') +
        'rename-build 坦克 肉盾\ndelete-build 速攻\nundo-saved\npin\nsave-pin 1\n';
      const desktop = desktopWorkbench(fast, `workbench\n${script}`, config);
      assert.deepEqual(await saved(), desktop.workbench.saved.builds.map((b) => b.name));
      assert.deepEqual(JSON.parse(await stored()).builds, desktop.workbench.saved.builds);

      // After a reload the list is the same, and a saved build loads.
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      await open(page, 'wbSaved');
      assert.deepEqual(await saved(), desktop.workbench.saved.builds.map((b) => b.name));
      await page.select('#wbSavedList', '速攻');
      await page.click('#wbLoadBuild');
      assert.equal(await page.$eval('#buildCode', (e) => e.textContent), fast);

      // A full storage: the save is refused with a message, the list and the stored
      // value stay as they were.
      const before = await stored();
      await page.evaluate(() => {
        window.realSetItem = Storage.prototype.setItem;
        Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
      });
      await saveAs('新构建');
      assert.ok((await status()).includes(kStorageFull), await status());
      assert.equal(await stored(), before);
      assert.deepEqual(await saved(), desktop.workbench.saved.builds.map((b) => b.name));
      await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });

      // A damaged value is kept under a key of its own, reported, and the list starts
      // afresh; one of a newer version is listed but never written.
      const damaged = before.slice(0, before.length - 7);
      await page.evaluate((key, value) => localStorage.setItem(key, value), kStorageKey, damaged);
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      const aside = await page.evaluate((key) => Object.keys(localStorage).filter((k) => k.startsWith(`${key}.`)),
        kStorageKey);
      assert.equal(aside.length, 1);
      assert.match(await status(), new RegExp(aside[0].replace(/[.]/g, '\\.')));
      assert.equal(await page.evaluate((key) => localStorage.getItem(key), aside[0]), damaged);
      assert.deepEqual(await saved(), []);
      await open(page, 'wbSaved');
      await saveAs('重来');
      assert.deepEqual(await saved(), ['重来']);

      const newer = JSON.stringify({ format: 'vexasim-builds', version: 2, builds: [{ name: '将来', code: fast }] });
      await page.evaluate((key, value) => localStorage.setItem(key, value), kStorageKey, newer);
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      await open(page, 'wbSaved');
      assert.deepEqual(await saved(), ['将来']);
      await saveAs('现在');
      assert.equal(await stored(), newer);
      assert.deepEqual(await saved(), ['将来']);
      await assertClean(page, errors);
    } finally {
      await page.close();
      rmSync(config, { recursive: true, force: true });
    }
  });

// What the desktop's scripted mode says of a script line it refuses.
function desktopRefusal(code, line) {
  const run = spawnSync(path.join(desktopBin, 'vexasim'),
    ['--lang', 'zh', '--seed', '1', '--build', code, '--script', '-'],
    { input: `workbench\n${line}\n`, encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  assert.equal(run.status, 2, line);
  return run.stderr;
}

// The width and height of a PNG, after checking that it decodes: its signature, the
// checksum of every chunk, and image data that inflates to one filtered line a row.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k += 1) {
      c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    return c >>> 0;
  });
  const crc = (data) => {
    let c = 0xffffffff;
    for (const byte of data) {
      c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    }
    return (c ^ 0xffffffff) >>> 0;
  };
  let header = null;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    assert.equal(crc(bytes.subarray(at + 4, at + 8 + length)), bytes.readUInt32BE(at + 8 + length), type);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9] };
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[header.colour];
  const row = 1 + Math.ceil((header.width * channels * header.depth) / 8);
  assert.equal(inflateSync(Buffer.concat(data)).length, row * header.height, 'the image data');
  return { width: header.width, height: header.height };
}

// The number a figure of the desktop's level table has, or null (undefined, infinite).
const finite = (value) => (typeof value === 'number' ? value : null);

// The relative view: each value over its value at level 1 times 100, a figure without
// one (or of 0) left out; against the desktop's level table, whose single-precision
// figures are written to their own precision.
function assertRelative(chart, ticked, table, where) {
  const kept = ticked.filter((key) => finite(table[0][key]) !== null && table[0][key] !== 0);
  assert.deepEqual(chart.series.map((series) => series.key), kept, where);
  for (const series of chart.series) {
    series.values.forEach((value, i) => {
      const expected = finite(table[i][series.key]) === null ? null : (table[i][series.key] / table[0][series.key]) * 100;
      if (expected === null || value === null) {
        assert.equal(value, expected, `${where}: ${series.key} at level ${i + 1}`);
      } else {
        assert.ok(Math.abs(value - expected) <= 1e-6 * Math.max(1, Math.abs(expected)),
          `${where}: ${series.key} at level ${i + 1}: ${value} against ${expected}`);
      }
    });
  }
  const values = chart.series.flatMap((series) => series.values).filter((v) => v !== null);
  assert.ok(chart.scale.low <= Math.min(0, ...values) && chart.scale.high >= Math.max(100, ...values), where);
}

test('the module measures against the target armour the desktop\'s box takes, and its relative chart and growth CSV are the desktop\'s',
  { skip: !(existsSync(path.join(site, 'vexa-core.wasm')) && hasDesktop()) && 'needs the built site and the desktop program' },
  async () => {
    const module = await loadCore();
    const session = await newSession(module);
    const figures = JSON.parse(module.figuresJson()).map((f) => f.key).filter((key) => key !== 'level');
    const config = mkdtempSync(path.join(tmpdir(), 'vexa-web-armour-'));
    try {
      const [first] = await randomCodes(1200, 1);
      session.loadBuildCode(first);
      // What the box cannot hold is refused in the page's language (in English, the
      // desktop's scripted mode's words), and changes nothing.
      assert.equal(module.setTargetArmour(session, '-3.5'), '');
      const english = JSON.parse(readFileSync(path.join(site, 'i18n', 'en.json'), 'utf8')).entries;
      for (const text of ['1000.5', '-100.01', '2.125', '1e2', 'nan']) {
        const refusal = module.setTargetArmour(session, text);
        assert.notEqual(refusal, '', text);
        assert.doesNotMatch(refusal, /[A-Za-z]/, `${text}: said in Chinese`);
        assert.equal(module.setLanguage('en', english), true);
        const inEnglish = module.setTargetArmour(session, text);
        assert.equal(module.setLanguage('zh', []), true);
        assert.ok(desktopRefusal(first, `target-armour ${text}`).includes(`(${inEnglish})`), text);
        assert.equal(JSON.parse(module.targetArmour(session)).value, -3.5, text);
      }
      const box = JSON.parse(module.targetArmour(session));
      assert.deepEqual([box.low, box.high, box.decimals], [-100, 1000, 2]);

      for (let seed = 1; seed <= kBuilds; seed += 1) {
        const random = randomFrom(1300 + seed);
        const [pin, current] = await randomCodes(1300 + seed, 2);
        const armour = ['-100', '1000', `${random(200) - 100}.${random(100)}`, String(random(1001))][random(4)];
        const where = `${current} against ${armour}, pin ${pin}`;
        session.loadBuildCode(current);
        assert.equal(module.setTargetArmour(session, armour), '', where);
        const csv = path.join(config, `growth-${seed}.csv`);
        const desktop = desktopWorkbench(pin, `workbench\ntarget-armour ${armour}\npin\nbuild ${current}\n` +
          `rank dps-target 6\nlevel-table\nexport-csv ${csv}\n`, config);
        assert.equal(desktop.workbench.targetArmour, Number(armour), where);
        assert.equal(JSON.parse(module.targetArmour(session)).value, Number(armour), where);

        // The figures of the build and of the pin, the ranking of the target's damage.
        for (const row of JSON.parse(module.workbenchCompare(session, [pin], 0)).rows) {
          assert.equal(row.current, desktop.workbench.figures[row.key].text, `${where}: ${row.key}`);
          assert.equal(row.pins[0].text, desktop.workbench.pins[0].figures[row.key].text, `${where}: pin's ${row.key}`);
        }
        const ranking = JSON.parse(module.workbenchRanking(session, 'dps-target', 6, ''));
        assert.deepEqual(ranking.rows.map((row) => ({ serial: row.serial, name: row.name, price: row.price, ...row.numbers })),
          desktop.workbench.ranking.items, where);
        assert.deepEqual(JSON.parse(session.growthJson()), desktop.workbench.levelTable, where);

        // The chart of every figure, relative to level 1 and as it is.
        const relative = JSON.parse(module.workbenchChart(session, figures, true));
        assert.equal(relative.valueTitle, '等级1 = 100', where);
        assertRelative(relative, figures, desktop.workbench.levelTable, where);
        const plain = JSON.parse(module.workbenchChart(session, ['dps-target'], false));
        assert.equal(plain.valueTitle, '', where);
        assert.deepEqual(plain.series[0].values, desktop.workbench.levelTable.map((row) => row['dps-target']), where);

        // The CSV the page downloads: the desktop export's bytes.
        assert.deepEqual(Buffer.from(module.workbenchGrowthCsv(session)), readFileSync(csv), where);
      }
      // Before a hero is shown there is nothing to export.
      const empty = await newSession(module);
      assert.equal(module.workbenchGrowthCsv(empty).length, 0);
      assert.equal(JSON.parse(module.workbenchChart(empty, ['dps'], true)).series.length, 0);
    } finally {
      rmSync(config, { recursive: true, force: true });
    }
  });

test('the page\'s target armour, its relative chart, the growth exports and the last build of the previous visit',
  { skip }, async () => {
    const config = mkdtempSync(path.join(tmpdir(), 'vexa-web-gaps-'));
    const downloads = mkdtempSync(path.join(tmpdir(), 'vexa-web-gaps-downloads-'));
    const [code, other] = await randomCodes(1400, 2);
    const { page, errors } = await openPage(code);
    const status = () => page.$eval('#wbStatus', (e) => e.textContent);
    const armourBox = () => page.$eval('#wbTargetArmour', (e) => e.value);
    const setArmour = async (text) => {
      await page.click('#wbTargetArmour', { clickCount: 3 });
      await page.keyboard.press('Backspace');
      await page.type('#wbTargetArmour', text);
      await page.$eval('#wbTargetArmour', (e) => e.dispatchEvent(new Event('change')));
    };
    const reload = async () => {
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
    };
    try {
      await page.evaluate(() => localStorage.clear());
      await reload();
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      for (const id of ['wbCompare', 'wbRanking', 'wbChart']) {
        await open(page, id);
      }
      // A value the box does not take: the desktop's message, the armour as it was.
      await setArmour('1000.5');
      assert.equal(await status(), core.setTargetArmour(codeSession, '1000.5'));
      assert.equal(await armourBox(), '0');
      assert.equal((await workbench(page)).targetArmour, '0');

      const armour = '37.25';
      await setArmour(armour);
      await choose(page, 'wbRankFigure', 'dps-target');
      await choose(page, 'wbReplaceSlot', '6');
      const shown = await workbench(page);
      const files = { csv: path.join(config, 'growth.csv'), png: path.join(config, 'growth.png') };
      const desktop = desktopWorkbench(code, `workbench\ntarget-armour ${armour}\nrank dps-target 6\nlevel-table\n` +
        `export-csv ${files.csv}\nexport-chart ${files.png}\n`, config);
      for (const row of shown.comparison.rows) {
        assert.equal(row.current, desktop.workbench.figures[row.key].text, row.key);
      }
      assert.deepEqual(shown.ranking.rows.map((row) => ({ serial: row.serial, name: row.name, price: row.price, ...row.numbers })),
        desktop.workbench.ranking.items);
      const ticked = shown.chart.series.map((series) => series.key);
      shown.chart.series.forEach((series, i) => {
        assert.deepEqual(shown.chart.drawn[i + 1], desktop.workbench.levelTable.map((row) => finite(row[series.key])), series.key);
      });
      // The page's growth table and the optimizer's request follow the armour.
      await page.$eval('#growth', (details) => { details.open = true; details.dispatchEvent(new Event('toggle')); });
      const table = await page.$$eval('#growthRows tr', (rows) => rows.map((row) => [...row.children].map((c) => c.textContent)));
      const keys = JSON.parse(core.figuresJson()).map((f) => f.key);
      const level = shownBy(code).hero.intHeroLvl;
      for (const key of ['dps', 'dps-target', 'ehp']) {
        assert.equal(table[level - 1][keys.indexOf(key)], desktop.workbench.figures[key].text, `the growth table's ${key}`);
      }
      assert.equal(await page.$eval('#optTargetArmour', (e) => e.value), armour);

      // The relative view, with its axis caption, from the core.
      await page.click('#wbChartRelative');
      const relative = (await workbench(page)).chart;
      assert.equal(relative.valueTitle, '等级1 = 100');
      assert.equal(relative.drawnAxisCaption, relative.valueTitle);
      assertRelative(relative, ticked, desktop.workbench.levelTable, 'the relative view');
      relative.series.forEach((series, i) => assert.deepEqual(relative.drawn[i + 1], series.values, series.key));

      // The downloads: the desktop's CSV bytes; a PNG of the desktop's size, titled by the core.
      await page.click('#wbExportCsv');
      const csv = await downloadedFile(downloads, '.csv', true);
      assert.equal(csv.name, relative.export.csvName);
      assert.deepEqual(csv.bytes, readFileSync(files.csv));
      assert.match(await status(), new RegExp(csv.name.replace(/[.+]/g, '\\$&')));
      await page.click('#wbExportChart');
      const png = await downloadedFile(downloads, '.png', true);
      assert.equal(png.name, relative.export.pngName);
      assert.deepEqual(pngSize(png.bytes), pngSize(readFileSync(files.png)));
      assert.deepEqual(pngSize(png.bytes), { width: relative.export.width, height: relative.export.height });
      // Decoded by the browser: more than the ground and the title, the lines below it.
      const coloured = await page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const { data } = context.getImageData(0, 100, bitmap.width, bitmap.height - 100);
        let count = 0;
        for (let i = 0; i < data.length; i += 4) {
          count += Math.max(data[i], data[i + 1], data[i + 2]) - Math.min(data[i], data[i + 1], data[i + 2]) > 60 ? 1 : 0;
        }
        return count;
      }, png.bytes.toString('base64'));
      assert.ok(coloured > 1000, `${coloured} coloured pixels`);
      assert.equal(relative.title, `${shownBy(code).hero.strHeroTitlCN} ${level}级  ${code}`);

      // The last build: the build on show when the page was left heads the list after
      // the reload, and loads as the desktop loads its previous run's.
      await showCode(page, other);
      await reload();
      await open(page, 'wbSaved');
      assert.equal(await armourBox(), armour, 'the armour is remembered');
      assert.equal((await workbench(page)).lastBuild, other);
      const caption = core.lastBuildCaption();
      assert.equal(await page.$eval('#wbSavedList option', (o) => o.textContent), `${caption}  ${other}`);
      // Leaving or hiding the page keeps this visit's build, and the list still shows
      // the previous visit's.
      await showCode(page, code);
      await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
      assert.equal(await page.evaluate((key) => localStorage.getItem(key), kLastBuildKey), code);
      assert.equal((await workbench(page)).lastBuild, other);
      await page.$eval('#wbSavedList', (list) => { list.selectedIndex = 0; });
      await page.click('#wbLoadBuild');
      assert.equal(await page.$eval('#buildCode', (e) => e.textContent), other);
      mkdirSync(path.join(config, 'vexasim'), { recursive: true });
      writeFileSync(path.join(config, 'vexasim', 'builds.json'),
        JSON.stringify({ format: 'vexasim-builds', version: 1, builds: [], last: other }));
      const previous = desktopWorkbench(code, 'workbench\nload-last-build\n', config);
      assert.equal(previous.workbench.saved.last, other);
      assert.equal(previous.build.code, other);
      assert.equal(await status(), previous.workbench.status);
      // A write the browser refuses is reported, and the stored build stays.
      await page.evaluate(() => {
        Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
        window.dispatchEvent(new Event('pagehide'));
      });
      assert.equal(await status(), kStorageFull);
      assert.equal(await page.evaluate((key) => localStorage.getItem(key), kLastBuildKey), code);
      await assertClean(page, errors);
    } finally {
      await page.close();
      rmSync(config, { recursive: true, force: true });
      rmSync(downloads, { recursive: true, force: true });
    }
  });
