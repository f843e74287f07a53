// What the tests of the web edition share: the built site, the module loaded from
// it with the sample tables, the desktop program for comparison, and a seeded
// random number generator for the random builds.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { startServer as startSiteServer } from '../localServer.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const site = path.resolve(process.env.VEXA_WEB_SITE ?? path.join(root, 'build-web', 'site'));
// The desktop program's folder (vexasim and its Data folder), for the comparisons.
export const desktopBin = path.resolve(process.env.VEXA_DESKTOP_BIN ?? path.join(root, 'build', 'bin'));

export function readTable(name) {
  return JSON.parse(readFileSync(path.join(site, 'data', `${name}.json`), 'utf8'));
}

// The module and one session with the sample tables loaded.
export async function loadCore() {
  const require = createRequire(import.meta.url);
  const createVexaCore = require(path.join(site, 'vexa-core.js'));
  const wasmBinary = readFileSync(path.join(site, 'vexa-core.wasm'));
  return createVexaCore({ wasmBinary });
}

// The threaded module, searching on `threads` threads in Node's worker threads, which
// it starts with it; its idle workers do not keep Node running once the tests end.
export async function loadThreadedCore(threads) {
  const require = createRequire(import.meta.url);
  const createVexaCore = require(path.join(site, 'vexa-core-threads.js'));
  const wasmBinary = readFileSync(path.join(site, 'vexa-core-threads.wasm'));
  const core = await createVexaCore({ wasmBinary, searchThreads: threads });
  for (const worker of core.PThread.unusedWorkers) {
    worker.unref();
  }
  return core;
}

export async function newSession(core) {
  const session = new core.Session();
  const problem = session.loadTables(readTable('HeroData'), readTable('ItemData'));
  if (problem !== '') {
    throw new Error(`the sample tables do not load: ${problem}`);
  }
  return session;
}

export function state(session) {
  return JSON.parse(session.stateJson());
}

export function hasDesktop() {
  return existsSync(path.join(desktopBin, 'vexasim')) &&
    existsSync(path.join(desktopBin, 'Data', 'hsdata.mdb'));
}

// Mulberry32: the same sequence for the same seed, so that a failing build can be
// found again.
export function randomFrom(seed) {
  let a = seed >>> 0;
  return (n) => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return Math.floor((((t ^ (t >>> 14)) >>> 0) / 4294967296) * n);
  };
}

// A random build made by clicks, as a player makes one: a tavern and one of its
// heroes, a level, up to six goods from random shops (now and then one removed again,
// which leaves a free slot between items) and some extra bonuses, typed as whole
// numbers. Returns nothing: the session shows the build.
export function clickRandomBuild(session, random) {
  const visible = (name) => JSON.parse(session.stateJson()).controls[name]?.visible === true;
  let portrait = 0;
  while (portrait === 0) {
    session.showTavern(random(12) + 1);
    const shown = [];
    for (let k = 1; k <= 12; k += 1) {
      if (visible(`imgHeroFace${k}`)) {
        shown.push(k);
      }
    }
    portrait = shown.length > 0 ? shown[random(shown.length)] : 0;
  }
  session.selectHero(portrait);
  const level = random(25) + 1;
  for (let i = 1; i < level; i += 1) {
    session.clickLevel(1);
  }
  const buys = random(8);
  for (let i = 0; i < buys; i += 1) {
    session.showShop(random(12) + 1);
    const goods = [];
    for (let k = 1; k <= 12; k += 1) {
      if (visible(`imgItemFace${k}`)) {
        goods.push(k);
      }
    }
    if (goods.length > 0) {
      session.buyGoods(goods[random(goods.length)]);
    }
    if (random(4) === 0) {
      session.removeItem(random(6) + 1);
    }
  }
  for (let edit = 1; edit <= 6; edit += 1) {
    if (random(2) === 0) {
      session.editExtra(edit, String(random(260) - 60));
    }
  }
}

// The version line of the about menu that the desktop program shows by default.
export const kVersionLine = '   Vexa 6.72F';

// A folder for the desktop program with the Data folder beside it, where its hero
// info files go.
export function desktopApp() {
  const folder = mkdtempSync(path.join(tmpdir(), 'vexa-web-'));
  symlinkSync(path.join(desktopBin, 'Data'), path.join(folder, 'Data'));
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// The desktop program's state after a script (a save, unless told otherwise) on a
// build code, in Chinese unless told otherwise, and the hero info file the save wrote.
export function desktopRun(code, appDir, script = 'save\n', language = 'zh') {
  const json = execFileSync(path.join(desktopBin, 'vexasim'),
    ['--app-dir', appDir, '--lang', language, '--seed', '1', '--build', code, '--script', '-',
      '--state-json', '-'],
    { input: script, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8',
      stdio: ['pipe', 'pipe', 'ignore'] });
  const desktop = JSON.parse(json);
  if (!script.includes('save')) {
    return { desktop };
  }
  const file = readFileSync(path.join(appDir, '信息保存', `${desktop.hero.strHeroTitlCN}.txt`));
  return { desktop, file };
}

export const lineSplit = (bytes) => Buffer.from(bytes).toString('latin1').split('\r\n');

// The members of a control the module sets that the desktop's must equal. A hidden
// picture keeps the hint of whatever it showed before, which depends on what was
// clicked before, and so does the shop on show.
function comparable(name, control, sameShop) {
  const skip = new Set();
  if (control.visible === false) {
    skip.add('hint');
  }
  if (/^(imgItemFace|gboxShop)/.test(name) && !sameShop) {
    return [];
  }
  if (name === 'bbtnSave' || name === 'memoSave') {
    // The file's folder and the date and time are the export's own.
    skip.add('hint').add('lines');
  }
  return Object.keys(control).filter((member) => !skip.has(member));
}

// Every control of `shown` (the module's or the page's) against the desktop
// program's state.
export function assertSameControls(shown, desktop, sameShop, where) {
  for (const [name, control] of Object.entries(shown)) {
    const other = desktop.controls[name];
    assert.ok(other, `${where}: the desktop has a control ${name}`);
    for (const member of comparable(name, control, sameShop)) {
      assert.deepEqual(control[member], other[member], `${where}: ${name}.${member}`);
    }
  }
}

// The hero info file: the same bytes, line by line, but for the date and time.
export function assertSameFile(ours, theirs, isDateLine, where) {
  const [a, b] = [lineSplit(ours), lineSplit(theirs)];
  assert.equal(a.length, b.length, `${where}: lines of the file`);
  a.forEach((line, i) => {
    if (!isDateLine(line, i, a)) {
      assert.equal(line, b[i], `${where}: line ${i + 1} of the file`);
    }
  });
}

// Debian's Chromium without a window, its languages those of a Chinese player
// (the page speaks the browser's language), or of an English one.
export const chromiumPath = process.env.VEXA_CHROMIUM ?? '/usr/bin/chromium';
// Whether the tests in Chromium can run: the browser, puppeteer-core, the built site
// and the desktop program they compare with.
export const pageTestsReady = () => existsSync(chromiumPath) && existsSync(path.join(site, 'app.js')) &&
  hasDesktop() && existsSync(path.join(root, 'web', 'node_modules', 'puppeteer-core'));
export const pageTestsNeed = 'needs Chromium, puppeteer-core, the built site and the desktop program';

export async function launchChromium(language = 'zh-CN') {
  const { default: puppeteer } = await import('puppeteer-core');
  return puppeteer.launch({ executablePath: chromiumPath, headless: true,
    args: ['--no-sandbox', `--accept-lang=${language}`] });
}

// The build code in the page's address, asked of the page itself: puppeteer's
// page.url() learns of an address changed in the page by an event that may come
// after the next command, one keystroke late.
export const addressCode = (page) => page.evaluate(() => decodeURIComponent(location.hash.slice(1)));

// The line after the game version holds the date and time of the export.
export const isExportDateLine = (line, i, all) => i > 0 && all[i - 1].startsWith('VEXA');

// The one file ending in `ending` (a hero info file by default) the page downloaded
// into `folder`, taken away; with `named`, its name too.
export async function downloadedFile(folder, ending = '.txt', named = false) {
  for (let tries = 0; tries < 100; tries += 1) {
    // Chromium may show the file's name before its bytes are in: a download is
    // whole once no part file is left and the file is not empty.
    const all = readdirSync(folder);
    const files = all.filter((f) => f.endsWith(ending));
    if (files.length === 1 && !all.some((f) => f.endsWith('.crdownload')) &&
      statSync(path.join(folder, files[0])).size > 0) {
      const bytes = readFileSync(path.join(folder, files[0]));
      rmSync(path.join(folder, files[0]));
      return named ? { name: files[0], bytes } : bytes;
    }
    await new Promise((resolve) => { setTimeout(resolve, 50); });
  }
  throw new Error(`no ${ending} file was downloaded`);
}

// The site served on a free port, and its address.
export const startServer = (options) => startSiteServer(site, options);

// The workbench's part of the test hook.
export const workbenchState = async (page) => (await page.evaluate(() => window.vexaState())).workbench;

// Shows a build code in the page through its address.
export async function showCode(page, code) {
  await page.evaluate((c) => { location.hash = c; }, code);
  await page.waitForFunction((c) => document.getElementById('buildCode').textContent === c, {}, code);
}

// The workbench's pins made anew: those on show taken off, then each build of `pins`
// pinned in turn; then `current` on show.
export async function pinThenShow(page, pins, current) {
  for (let n = (await workbenchState(page)).pins.length; n > 0; n -= 1) {
    await page.click('#wbUnpin');
  }
  for (const code of pins) {
    await showCode(page, code);
    await page.click('#wbPin');
  }
  await showCode(page, current);
}

// The desktop program's state after a workbench script on a build code, with its
// saved builds in `configHome`.
export function desktopWorkbench(code, script, configHome, language = 'zh') {
  return JSON.parse(execFileSync(path.join(desktopBin, 'vexasim'),
    ['--lang', language, '--seed', '1', '--build', code, '--script', '-', '--state-json', '-'],
    { input: script, encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore'],
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: configHome } }));
}
