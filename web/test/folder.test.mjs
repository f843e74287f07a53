// A player's own data folder opened in the page in Chromium, as the folder picker
// gives it: a copy of the sample Data folder shows what the sample data shows, and a
// damaged data store, one with another password, one without the goods table and a
// picture that does not decode get the desktop program's messages while the page
// keeps the data it had. A folder dropped on the page comes to the same.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync,
  writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  clickRandomBuild, desktopBin, hasDesktop, launchChromium, loadCore, newSession, randomFrom, root, site, startServer,
  state,
} from './support.mjs';

const chromium = process.env.VEXA_CHROMIUM ?? '/usr/bin/chromium';
const ready = existsSync(chromium) && existsSync(path.join(site, 'app.js')) && hasDesktop() &&
  existsSync(path.join(root, 'web', 'node_modules', 'puppeteer-core'));
const sampleStore = () => readFileSync(path.join(desktopBin, 'Data', 'hsdata.mdb'));

// The sample data store with one byte changed (xor 0x55) at the offset `find` gives.
function changedStore(find) {
  const bytes = sampleStore();
  bytes[find(bytes)] ^= 0x55;
  return bytes;
}

// What the page can be given, each with a data store made from the sample's bytes:
// 0x14 is the engine version in the header, 0x42 the first byte of the masked
// password; the catalogue names the goods table in UTF-16.
const badStores = [
  ['a damaged header', () => changedStore(() => 0x14)],
  ['another password', () => changedStore(() => 0x42)],
  ['no goods table', () => changedStore((b) => b.indexOf(Buffer.from('ItemData', 'utf16le')) + 14)],
];

// The desktop program's messages on an application folder whose Data holds `store`,
// but for the line that names the folders it searched, which only it has.
function desktopMessages(folder, store) {
  mkdirSync(path.join(folder, 'Data'), { recursive: true });
  writeFileSync(path.join(folder, 'Data', 'hsdata.mdb'), store);
  let json;
  try {
    json = execFileSync(path.join(desktopBin, 'vexasim'),
      ['--app-dir', folder, '--lang', 'zh', '--seed', '1', '--script', '-', '--state-json', '-'],
      { input: '', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8',
        stdio: ['pipe', 'pipe', 'ignore'], timeout: 60000 });
  } catch (error) {
    json = error.stdout;
  }
  return JSON.parse(json).messages.map((m) => m.split('\r')
    .filter((line) => !line.includes(folder)).join('\n'));
}

const vexaState = (page) => page.evaluate(() => window.vexaState());
const messages = (page) => page.$eval('#messages', (e) => e.textContent);

async function openFolder(page, folder) {
  const input = await page.$('#folderInput');
  await page.evaluate(() => { document.getElementById('messages').textContent = ''; });
  await input.uploadFile(folder);
  await page.waitForFunction(() => document.getElementById('messages').textContent !== '');
}

test('a data folder opens in the page, and one that cannot be used leaves the page on its data',
  { skip: !ready && 'needs Chromium, puppeteer-core, the built site and the desktop program' }, async () => {
    const work = mkdtempSync(path.join(tmpdir(), 'vexa-web-folder-'));
    const core = await loadCore();
    const sample = await newSession(core);
    clickRandomBuild(sample, randomFrom(7));
    const code = sample.buildCode();
    const server = await startServer();
    const browser = await launchChromium();
    try {
      const page = await browser.newPage();
      await page.goto(`${server.address}#${code}`, { waitUntil: 'load' });
      await page.waitForSelector('body[data-ready="true"]');
      const before = await vexaState(page);
      const face = () => page.$eval('#imgHeroFace img', (e) => e.src);
      const sampleFace = await face();

      for (const [what, store] of badStores) {
        const bytes = store();
        const [expected] = desktopMessages(path.join(work, 'desktop', what), bytes);
        const folder = path.join(work, 'page', what, 'Data');
        mkdirSync(folder, { recursive: true });
        writeFileSync(path.join(folder, 'hsdata.mdb'), bytes);
        await openFolder(page, folder);
        assert.equal(await messages(page), expected, what);
        assert.deepEqual(await vexaState(page), before, `${what}: the page keeps its data`);
        assert.equal(await face(), sampleFace, `${what}: the page keeps its pictures`);
      }

      // A copy of the sample Data folder, its data store's name in other letters and
      // one hero portrait that does not decode.
      const copy = path.join(work, 'copy', 'Data');
      cpSync(path.join(desktopBin, 'Data'), copy, { recursive: true, dereference: true });
      renameSync(path.join(copy, 'hsdata.mdb'), path.join(copy, 'HSData.MDB'));
      const hero = before.hero.intHeroSN;
      const damaged = hero === 1 ? 2 : 1;
      writeFileSync(path.join(copy, 'Image', 'Hero', String(damaged), '1.jpg'), 'not a picture');
      await openFolder(page, copy);
      assert.deepEqual(await vexaState(page), before, 'the copy shows the same build');
      assert.match(await face(), /^blob:/, 'the pictures are the folder\'s');
      await page.waitForFunction(() => document.querySelector('#imgHeroFace img').complete);
      assert.ok(await page.$eval('#imgHeroFace img', (e) => e.naturalWidth > 0), 'the portrait decodes');

      // Other builds, by their address, as the sample data shows them.
      for (const seed of [11, 12, 13]) {
        const other = await newSession(core);
        clickRandomBuild(other, randomFrom(seed));
        const otherCode = other.buildCode();
        await page.evaluate((c) => { location.hash = c; }, otherCode);
        await page.waitForFunction((c) => document.getElementById('buildCode').textContent === c, {},
          otherCode);
        const shown = await vexaState(page);
        const expected = JSON.parse(other.stateJson());
        assert.deepEqual(shown.hero, expected.hero, `build ${otherCode}`);
      }

      // The hero whose portrait does not decode: the desktop's message, naming the file.
      const withDamaged = await newSession(core);
      withDamaged.showTavern(1);
      withDamaged.selectHero(damaged);
      await page.evaluate(() => { document.getElementById('messages').textContent = ''; });
      await page.evaluate((c) => { location.hash = c; }, withDamaged.buildCode());
      await page.waitForFunction(() => document.getElementById('messages').textContent !== '');
      assert.equal(await messages(page), `英雄图片缺失或损坏\nImage/Hero/${damaged}/1.jpg`);
      assert.equal((await vexaState(page)).hero.intHeroSN, damaged, 'the page goes on');
    } finally {
      await browser.close();
      server.stop();
      rmSync(work, { recursive: true, force: true });
    }
  });

// Drops a folder on the page as the desktop's file manager does: Chromium's own drag
// and drop, with the folder's path.
async function dropFolder(page, folder) {
  await page.evaluate(() => { document.getElementById('messages').textContent = ''; });
  const cdp = await page.createCDPSession();
  const data = { items: [], files: [folder], dragOperationsMask: 1 };
  for (const type of ['dragEnter', 'dragOver', 'drop']) {
    await cdp.send('Input.dispatchDragEvent', { type, x: 200, y: 200, data });
  }
  await page.waitForFunction(() => document.getElementById('messages').textContent !== '');
  await cdp.detach();
}

test('a data folder dropped on the page opens as the folder button opens it',
  { skip: !ready && 'needs Chromium, puppeteer-core, the built site and the desktop program' }, async () => {
    const work = mkdtempSync(path.join(tmpdir(), 'vexa-web-drop-'));
    const core = await loadCore();
    const sample = await newSession(core);
    clickRandomBuild(sample, randomFrom(21));
    const code = sample.buildCode();
    // A copy of the sample Data folder with one portrait that does not decode, and a
    // folder whose data store has a damaged header.
    const copy = path.join(work, 'copy', 'Data');
    cpSync(path.join(desktopBin, 'Data'), copy, { recursive: true, dereference: true });
    const damaged = state(sample).hero.intHeroSN === 1 ? 2 : 1;
    writeFileSync(path.join(copy, 'Image', 'Hero', String(damaged), '1.jpg'), 'not a picture');
    const bad = path.join(work, 'bad', 'Data');
    mkdirSync(bad, { recursive: true });
    writeFileSync(path.join(bad, 'hsdata.mdb'), badStores[0][1]());
    const withDamaged = await newSession(core);
    withDamaged.showTavern(1);
    withDamaged.selectHero(damaged);

    const server = await startServer();
    const browser = await launchChromium();
    try {
      // What each way of opening leaves: the message and state after the bad folder,
      // after the copy, and after showing the hero whose portrait does not decode.
      const results = [];
      for (const open of [openFolder, dropFolder]) {
        // Each in a context of its own: neither sees the last build the other left.
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(`${server.address}#${code}`, { waitUntil: 'load' });
        await page.waitForSelector('body[data-ready="true"]');
        const result = [];
        for (const folder of [bad, copy]) {
          await open(page, folder);
          result.push(await messages(page), await vexaState(page),
            await page.$eval('#imgHeroFace img', (e) => e.src.startsWith('blob:')));
        }
        await page.evaluate(() => { document.getElementById('messages').textContent = ''; });
        await page.evaluate((c) => { location.hash = c; }, withDamaged.buildCode());
        await page.waitForFunction(() => document.getElementById('messages').textContent !== '');
        result.push(await messages(page), (await vexaState(page)).hero);
        results.push(result);
        await context.close();
      }
      const [byButton, byDrop] = results;
      assert.equal(byButton[3], '已打开您的数据文件夹', 'the button opened the copy');
      assert.equal(byButton[5], true, 'the pictures are the folder\'s');
      assert.deepEqual(byDrop, byButton);
    } finally {
      await browser.close();
      server.stop();
      rmSync(work, { recursive: true, force: true });
    }
  });
