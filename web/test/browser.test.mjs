// The page in Debian's Chromium, without a window: random builds are made by
// clicks and typing, as a player makes them, and the page's texts (its test hook and
// what its elements show), its address and its downloaded hero info file are
// compared with the desktop program's for the same build code.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  assertSameControls, assertSameFile, desktopApp, desktopRun, hasDesktop, loadCore, newSession,
  randomFrom, root, site, startServer,
} from './support.mjs';

const chromium = process.env.VEXA_CHROMIUM ?? '/usr/bin/chromium';
const kBuilds = Number(process.env.VEXA_WEB_PAGE_BUILDS ?? 50);
const ready = existsSync(chromium) && existsSync(path.join(site, 'app.js')) && hasDesktop() &&
  existsSync(path.join(root, 'web', 'node_modules', 'puppeteer-core'));

const vexaState = (page) => page.evaluate(() => window.vexaState());
const isShown = (page, id) => page.$eval(`[id="${id}"]`, (e) => !e.hidden).catch(() => false);

async function click(page, id) {
  await page.click(`[id="${id}"]`);
}

// Types a whole number over the text of an extra-bonus edit (an emptied edit turns
// into "0" at once, as on the desktop), the way the desktop's hint asks: a negative
// number as its digits first, then the minus sign in front.
async function typeExtra(page, id, value) {
  await page.click(`[id="${id}"]`, { clickCount: 3 });
  await page.keyboard.type(String(Math.abs(value)));
  if (value < 0) {
    await page.keyboard.press('Home');
    await page.keyboard.type('-');
  }
}

async function clickRandomBuild(page, random) {
  let portrait = 0;
  while (portrait === 0) {
    await click(page, `bbtnPub${random(12) + 1}`);
    const shown = [];
    for (let k = 1; k <= 12; k += 1) {
      if (await isShown(page, `imgHeroFace${k}`)) {
        shown.push(k);
      }
    }
    portrait = shown.length > 0 ? shown[random(shown.length)] : 0;
  }
  await click(page, `imgHeroFace${portrait}`);
  const level = random(25) + 1;
  for (let i = 1; i < level; i += 1) {
    await click(page, 'bbtnHeroLvl2');
  }
  const buys = random(8);
  for (let i = 0; i < buys; i += 1) {
    await click(page, `bbtnShop${random(12) + 1}`);
    const goods = [];
    for (let k = 1; k <= 12; k += 1) {
      if (await isShown(page, `imgItemFace${k}`)) {
        goods.push(k);
      }
    }
    if (goods.length > 0) {
      await click(page, `imgItemFace${goods[random(goods.length)]}`);
    }
    const slot = random(6) + 1;
    if (random(4) === 0 && await isShown(page, `imgItem${slot}`)) {
      await click(page, `imgItem${slot}`);
    }
  }
  const edits = ['editExtraStre', 'editExtraAgil', 'editExtraInte', 'editExtraArmr', 'editExtraAtak',
    'editExtraAtakB'];
  for (const edit of edits) {
    if (random(2) === 0) {
      await typeExtra(page, edit, random(260) - 60);
    }
  }
}

// What the page's elements show must be what its test hook says they show.
async function assertElementsShow(page, controls, where) {
  const mismatches = await page.evaluate((all) => {
    const found = [];
    const lines = (text) => text.replace(/\r/g, '\n');
    for (const [name, control] of Object.entries(all)) {
      const element = document.getElementById(name);
      if (element === null) {
        continue;
      }
      if (control.text !== undefined) {
        const shown = element instanceof HTMLInputElement ? element.value
          : (element.querySelector('.caption') ?? element).textContent;
        if (shown !== lines(control.text)) {
          found.push(`${name} shows "${shown}", not "${control.text}"`);
        }
      }
      if (control.hint !== undefined && element.title !== lines(control.hint)) {
        found.push(`${name} has the hint "${element.title}"`);
      }
      if (control.visible !== undefined && element.hidden === control.visible) {
        found.push(`${name} is ${element.hidden ? 'hidden' : 'shown'}`);
      }
      if (control.lines !== undefined && element.textContent !== control.lines.join('\n')) {
        found.push(`${name} shows other lines`);
      }
    }
    return found;
  }, controls);
  assert.deepEqual(mismatches, [], where);
}

async function downloadedFile(folder) {
  for (let tries = 0; tries < 100; tries += 1) {
    // Chromium may show the file's name before its bytes are in: a download is
    // whole once no part file is left and the file is not empty.
    const all = readdirSync(folder);
    const files = all.filter((f) => f.endsWith('.txt'));
    if (files.length === 1 && !all.some((f) => f.endsWith('.crdownload')) &&
      statSync(path.join(folder, files[0])).size > 0) {
      const bytes = readFileSync(path.join(folder, files[0]));
      rmSync(path.join(folder, files[0]));
      return bytes;
    }
    await new Promise((resolve) => { setTimeout(resolve, 50); });
  }
  throw new Error('no hero info file was downloaded');
}

test(`the page shows what the desktop program shows, on ${kBuilds} random builds`,
  { skip: !ready && 'needs Chromium, puppeteer-core, the built site and the desktop program' }, async () => {
    const { default: puppeteer } = await import('puppeteer-core');
    const server = await startServer();
    const app = desktopApp();
    const downloads = mkdtempSync(path.join(tmpdir(), 'vexa-web-downloads-'));
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
      args: ['--no-sandbox'] });
    try {
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      page.on('console', (message) => {
        if (message.type() === 'error') {
          errors.push(message.text());
        }
      });
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      for (let seed = 1; seed <= kBuilds; seed += 1) {
        await page.goto(server.address, { waitUntil: 'load' });
        await page.waitForSelector('body[data-ready="true"]');
        await clickRandomBuild(page, randomFrom(1000 + seed));
        // The address as the page holds it: puppeteer's page.url() learns of a
        // replaceState by an event that may come after the last keystroke's answer.
        const code = decodeURIComponent((await page.evaluate(() => location.hash)).slice(1));
        const where = `page build ${seed} (${code})`;
        assert.match(code, /^VX1-/, where);
        await click(page, 'bbtnSave');
        const file = await downloadedFile(downloads);
        const shown = await vexaState(page);
        const { desktop, file: desktopFile } = desktopRun(code, app.folder);

        assert.deepEqual(shown.hero, desktop.hero, `${where}: the hero record`);
        assertSameControls(shown.controls, desktop,
          shown.controls.gboxShop?.text === desktop.controls.gboxShop.text, where);
        await assertElementsShow(page, shown.controls, where);
        // The line after the game version holds the date and time of the export.
        assertSameFile(file, desktopFile, (line, i, all) => i > 0 && all[i - 1].startsWith('VEXA'),
          where);

        // The address opens the same build in a new visit.
        const visit = await browser.newPage();
        await visit.goto(`${server.address}#${code}`, { waitUntil: 'load' });
        await visit.waitForSelector('body[data-ready="true"]');
        const reopened = await vexaState(visit);
        assert.deepEqual(reopened.hero, shown.hero, `${where}: opened from the address`);
        await visit.close();
      }
      // Favicons aside, nothing the page asks for is missing and nothing fails.
      assert.deepEqual(errors.filter((e) => !/favicon|404/.test(e)), []);
    } finally {
      await browser.close();
      server.stop();
      app.remove();
      rmSync(downloads, { recursive: true, force: true });
    }
  });

test('hero 39: the skill list shows the desktop\'s spell texts, the growth table the module\'s, and a reload works offline',
  { skip: !ready && 'needs Chromium, puppeteer-core, the built site and the desktop program' }, async () => {
    const { default: puppeteer } = await import('puppeteer-core');
    const session = await newSession(await loadCore());
    session.showTavern(4);
    session.selectHero(3);
    const code = session.buildCode();
    const server = await startServer();
    const app = desktopApp();
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
      args: ['--no-sandbox'] });
    try {
      const page = await browser.newPage();
      await page.goto(`${server.address}#${code}`, { waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      await click(page, 'TabSheet6');
      await click(page, 'bbtnInvoke');
      for (const spell of [3, 10]) {
        const before = await page.$eval('[id="Form2.Memo1"]', (e) => e.textContent);
        await click(page, `spell${spell}`);
        await page.waitForFunction(
          (text) => document.getElementById('Form2.Memo1').textContent !== text, {}, before);
        const shown = await page.$eval('[id="Form2.Memo1"]', (e) => e.textContent);
        const { desktop } = desktopRun(code, app.folder, `skills\nspell ${spell}\n`);
        assert.equal(shown, desktop.controls['Form2.Memo1'].lines.join('\n'), `spell ${spell}`);
      }

      // The growth table, once opened, shows the module's texts for the same build.
      await page.keyboard.press('Escape');
      await page.click('#growth summary');
      // The table fills on the toggle event, which comes after the click.
      await page.waitForFunction(() => document.querySelectorAll('#growthRows tr').length > 0);
      const rows = await page.$$eval('#growthRows tr',
        (lines) => lines.map((line) => [...line.children].map((cell) => cell.textContent)));
      assert.deepEqual(rows, JSON.parse(session.growthTextsJson()));

      // Once the service worker has the site, the page loads without the server.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      server.stop();
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal((await vexaState(page)).hero.intHeroSN, 39);
    } finally {
      await browser.close();
      server.stop();
      app.remove();
    }
  });
