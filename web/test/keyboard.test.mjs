// The page with the keyboard alone and as a screen reader meets it, in Chromium:
// the desktop program's errand by key presses (the same state and hero info file as
// the desktop's for the same build), the Tab order and the focus ring, and the
// accessibility tree: every control that takes the focus has a role and a name, and
// the portraits, goods and inventory slots are named from the data, in both
// languages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  addressCode, assertSameControls, assertSameFile, desktopApp, desktopRun, downloadedFile, isExportDateLine,
  launchChromium, pageTestsNeed, pageTestsReady, readTable, startServer,
} from './support.mjs';

const skip = !pageTestsReady() && pageTestsNeed;
const vexaState = (page) => page.evaluate(() => window.vexaState());
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

// Keys pressed in turn, as puppeteer names them, with modifiers before a "+".
async function keys(page, ...names) {
  for (const name of names) {
    const parts = name.split('+');
    const key = parts.pop();
    for (const modifier of parts) {
      await page.keyboard.down(modifier);
    }
    await page.keyboard.press(key);
    for (const modifier of parts.reverse()) {
      await page.keyboard.up(modifier);
    }
  }
}

async function openPage(browser, address) {
  const page = await browser.newPage();
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

test('a player does the whole errand with the keyboard alone, and the page ends as the desktop does',
  { skip }, async () => {
    const server = await startServer();
    const app = desktopApp();
    const downloads = mkdtempSync(path.join(tmpdir(), 'vexa-web-downloads-'));
    const browser = await launchChromium();
    try {
      const page = await openPage(browser, server.address);
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

      // Tavern 4 and its third hero.
      await keys(page, 'Tab', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'Enter');
      assert.equal(await focused(page), 'bbtnPub4');
      await keys(page, 'Tab', 'ArrowRight', 'ArrowRight', ' ');
      assert.equal(await focused(page), 'imgHeroFace3');
      // Tab goes on in the desktop's order, one stop for each group, past the empty
      // inventory, to the shops.
      const order = ['TabSheet2', 'bbtnSave', 'bbtnHeroLvl1', 'bbtnHeroLvl2', 'editExtraStre',
        'editExtraAgil', 'editExtraInte', 'editExtraArmr', 'editExtraAtak', 'editExtraAtakB',
        'imgItemFace1', 'bbtnShop1'];
      for (const id of order) {
        await keys(page, 'Tab');
        assert.equal(await focused(page), id, `Tab to ${id}`);
      }
      // The keyboard's focus shows its ring.
      assert.notEqual(await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle),
        'none');
      // Shop 9, two goods, the first removed again: the focus goes on to the second.
      await keys(page, 'End', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'Enter');
      assert.equal(await focused(page), 'bbtnShop9');
      await keys(page, 'Shift+Tab', 'Enter', 'ArrowRight', ' ');
      assert.equal(await focused(page), 'imgItemFace2');
      await keys(page, 'Shift+Tab');
      assert.equal(await focused(page), 'imgItem1');
      await keys(page, 'Enter');
      assert.equal(await focused(page), 'imgItem2');
      // Two levels up, 7 typed over the flat damage bonus, the hero info saved.
      await keys(page, 'Control+ArrowUp', 'Control+ArrowUp');
      await keys(page, 'Shift+Tab', '7');
      assert.equal(await focused(page), 'editExtraAtakB');
      await keys(page, ...Array(8).fill('Shift+Tab'));
      assert.equal(await focused(page), 'bbtnSave');
      await keys(page, 'Enter');
      const file = await downloadedFile(downloads);

      const shown = await vexaState(page);
      const code = await addressCode(page);
      // Hero 39 at level 3, goods 98 in the second slot, 7 flat damage.
      assert.match(code, /^VX1-H39-L3-I0\.98-E0\.0\.0\.0\.0\.7-C[0-9A-F]{4}$/);
      const { desktop, file: desktopFile } = desktopRun(code, app.folder);
      assert.deepEqual(shown.hero, desktop.hero, 'the hero record');
      assertSameControls(shown.controls, desktop, true, code);
      assertSameFile(file, desktopFile, isExportDateLine, code);

      // A click shows no ring.
      await page.click('[id="bbtnShop3"]');
      assert.equal(await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle), 'none');

      // The arrow keys in the rows of four portraits of tavern 4, whose tenth is hidden.
      assert.equal(await page.$eval('[id="imgHeroFace10"]', (e) => e.hidden), true);
      await page.focus('[id="imgHeroFace2"]');
      const steps = [['ArrowDown', 6], ['ArrowDown', 6], ['ArrowRight', 7], ['ArrowDown', 11],
        ['ArrowLeft', 9], ['End', 12], ['ArrowRight', 12], ['Home', 1], ['ArrowUp', 1]];
      for (const [key, portrait] of steps) {
        await keys(page, key);
        assert.equal(await focused(page), `imgHeroFace${portrait}`, `${key} to portrait ${portrait}`);
      }
      // Tab leaves the group, and Shift+Tab comes back to where the focus was.
      await keys(page, 'End', 'Tab', 'Shift+Tab');
      assert.equal(await focused(page), 'imgHeroFace12');
    } finally {
      await browser.close();
      server.stop();
      app.remove();
      rmSync(downloads, { recursive: true, force: true });
    }
  });

// Role and name of every control that can take the focus, as the browser tells
// assistive technology, by id.
async function focusableControls(page) {
  const handles = await page.$$('button, input, select, summary, textarea, [tabindex]');
  const found = [];
  for (const handle of handles) {
    const [id, shown] = await handle.evaluate((e) => [e.id, e.checkVisibility()]);
    if (!shown) {
      continue;
    }
    const node = await page.accessibility.snapshot({ root: handle, interestingOnly: false });
    found.push({ id, role: node?.role ?? '', name: node?.name ?? '', description: node?.description ?? '' });
  }
  return found;
}

const column = (table, name) => table.columns.findIndex((c) => c.name === name);
function rowOf(table, key, serial) {
  return table.rows.find((r) => r[column(table, key)] === serial);
}

// What the data says a portrait and a goods picture are called, in a language: the
// English name where the data has one, the stored one otherwise.
function dataName(table, row, stored, english, language) {
  const englishName = row[column(table, english)];
  return language === 'en' && englishName ? englishName : row[column(table, stored)];
}

for (const [language, priceText] of [['zh', '，价格 '], ['en', ', price ']]) {
  test(`in ${language}, every focusable control has a role and a name, and the portraits, goods and slots are named from the data`,
    { skip }, async () => {
      const heroes = readTable('HeroData');
      const items = readTable('ItemData');
      const server = await startServer();
      const browser = await launchChromium();
      try {
        // Hero 39 with goods 98 in the second slot, shop 9 on show.
        const page = await openPage(browser, `${server.address}?lang=${language}#VX1-H39-L3-I0.98-E7-CAA80`);
        const controls = await focusableControls(page);
        const unnamed = controls.filter((c) => c.role === '' || c.role === 'generic' || c.name.trim() === '');
        assert.deepEqual(unnamed, [], 'controls without a role or a name');
        const byId = new Map(controls.map((c) => [c.id, c]));

        const state = await vexaState(page);
        const tavern = Math.floor((state.hero.intHeroSN - 1) / 12) + 1;
        for (let k = 1; k <= 12; k += 1) {
          const row = rowOf(heroes, 'HeroSN', (tavern - 1) * 12 + k);
          if (row[column(heroes, 'Available')]) {
            assert.equal(byId.get(`imgHeroFace${k}`).name,
              dataName(heroes, row, 'HeroName', 'HeroNameEn', language), `portrait ${k}`);
          } else {
            assert.equal(byId.has(`imgHeroFace${k}`), false, `hidden portrait ${k}`);
          }
        }
        const goodsName = (serial) => {
          const row = rowOf(items, 'ItemSN', serial);
          return `${dataName(items, row, 'ItenNameCN', 'ItemNameEN', language)}${priceText}${row[column(items, 'ItemPrice')]}`;
        };
        for (let k = 1; k <= 12; k += 1) {
          const serial = 8 * 12 + k;
          if (rowOf(items, 'ItemSN', serial)[column(items, 'ItemAvailable')]) {
            assert.equal(byId.get(`imgItemFace${k}`).name, goodsName(serial), `goods ${k}`);
          }
        }
        assert.match(byId.get('imgItem2').name, new RegExp(`2.*${goodsName(98)}$`), 'the slot names its goods');
        assert.equal(byId.has('imgItem1'), false, 'an empty slot is hidden');
        // The live panel's figures are read with their captions; the decorations say nothing.
        const figures = await page.$$eval('[role="definition"]', (all) => all.map((e) => [e.getAttribute('aria-label'), e.textContent]));
        assert.ok(figures.length >= 27, 'every figure of the panels is named');
        for (const [label, text] of figures) {
          assert.ok(label.endsWith(` ${text}`) && label.length > text.length + 1, `${label} names ${text}`);
        }
        const silent = await page.$$eval('#imgHero img, #imgHeroAttr img, [id^="imgSkillface"] img, .portrait img, .goods img, .slot img',
          (all) => all.filter((e) => e.alt !== '').map((e) => e.closest('[id]').id));
        assert.deepEqual(silent, [], 'decorating pictures have no text');
      } finally {
        await browser.close();
        server.stop();
      }
    });
}
