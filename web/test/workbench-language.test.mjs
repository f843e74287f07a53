// The workbench and the optimizer panel in English: pins, the ranking and its search,
// the copied summary and the optimizer's results compared with the desktop program's
// scripted workbench in English on random builds, their captions from the desktop's
// catalogue, the results computed in the optimizer's worker in English too; and no
// Chinese left in either section but data that has no English.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  clickRandomBuild, desktopWorkbench, launchChromium, loadCore, newSession, pageTestsNeed, pageTestsReady,
  pinThenShow, randomFrom, readTable, site, startServer, state, workbenchState,
} from './support.mjs';

const kBuilds = Number(process.env.VEXA_WEB_WORKBENCH_ENGLISH_BUILDS ?? 3);
const skip = !pageTestsReady() && pageTestsNeed;
const chinese = /[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]/;

let browser;
let server;
let core;
let english;  // the catalogue: (context, Chinese source) -> English
let items;    // serial -> { zh, en }

before(async () => {
  if (skip) {
    return;
  }
  server = await startServer();
  core = await loadCore();
  browser = await launchChromium('en-US');
  const entries = JSON.parse(readFileSync(path.join(site, 'i18n', 'en.json'), 'utf8')).entries;
  const texts = new Map(entries.filter((e) => e.comment === '').map((e) => [`${e.context}|${e.source}`, e.translation]));
  english = (context, source) => {
    const found = texts.get(`${context}|${source}`);
    assert.ok(found !== undefined, `the catalogue translates ${context} ${source}`);
    return found;
  };
  const table = readTable('ItemData');
  const column = (name) => table.columns.findIndex((c) => c.name === name);
  const [sn, zh, en, sold, price] = ['ItemSN', 'ItenNameCN', 'ItemNameEN', 'ItemAvailable', 'ItemPrice'].map(column);
  items = new Map(table.rows.map((row) => [row[sn],
    { zh: row[zh], en: row[en] || row[zh], cheap: row[sold] && row[price] <= 2000 }]));
});

after(async () => {
  await browser?.close();
  server?.stop();
});

async function openPage(code) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${server.address}?lang=en#${code}`, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]');
  for (const id of ['wbChart', 'wbCompare', 'wbRanking', 'wbSaved', 'optimizer']) {
    await page.evaluate((d) => { document.getElementById(d).open = true; }, id);
  }
  return { page, errors };
}

async function typeInto(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type(selector, text);
}

// The module's Chinese captions of the figures, for the catalogue's English ones.
async function chineseCaptions() {
  const captions = new Map(JSON.parse(core.figuresJson()).map((f) => [f.key, f.caption]));
  assert.ok([...captions.values()].every((caption) => chinese.test(caption)), 'the module speaks Chinese here');
  return captions;
}

test(`in English the workbench and the optimizer panel show what the desktop shows in English, on ${kBuilds} random builds`,
  { skip }, async () => {
    const config = mkdtempSync(path.join(tmpdir(), 'vexa-web-wb-en-'));
    const captions = await chineseCaptions();
    const goals = JSON.parse(core.goalFiguresJson()).map((goal) => goal.key);
    const codes = [];
    for (let k = 0; k < 3 * kBuilds; k += 1) {
      const session = await newSession(core);
      clickRandomBuild(session, randomFrom(1300 + k));
      codes.push(session.buildCode());
    }
    const { page, errors } = await openPage(codes[0]);
    try {
      for (let round = 0; round < kBuilds; round += 1) {
        const random = randomFrom(1400 + round);
        const [first, second, current] = codes.slice(3 * round, 3 * round + 3);
        const where = `builds ${first}, ${second}, ${current}`;
        await pinThenShow(page, [first, second], current);
        const figure = goals[random(goals.length)];
        const slot = random(6) + 1;
        await page.select('#wbRankFigure', figure);
        await page.select('#wbReplaceSlot', String(slot));
        const session = await newSession(core);
        session.loadBuildCode(current);
        const carried = state(session).intItemSlot.filter((serial) => serial !== 0);
        const searches = ['', `Shop ${random(12) + 1}`, `#${random(144) + 1}`,
          (items.get(carried[0] ?? 1)?.en ?? '').slice(0, 3).toLowerCase()];
        const search = searches[random(searches.length)];
        await typeInto(page, '#wbRankSearch', search);
        await page.click('#wbCopySummary');

        // The optimizer on the current build, an item kept by its English name.
        const cheap = [...items.keys()].filter((serial) => items.get(serial).cheap);
        const kept = cheap[random(cheap.length)];
        await page.select('#optGoal', 'ehp');
        await typeInto(page, '#optKeep', '');
        await typeInto(page, '#optFind', `#${kept}`);
        await page.waitForSelector('#optFound li button');
        await page.click('#optFound li button');  // Keep
        assert.equal(await page.$eval('#optKeep', (e) => e.value), items.get(kept).en);
        await page.evaluate(() => {
          document.getElementById('optTop').value = '3';
          const budget = document.getElementById('optBudgetOn');
          if (!budget.checked) {
            budget.click();
          }
          document.getElementById('optBudget').value = '6000';
        });
        await page.click('#optStart');
        await page.waitForFunction(() => document.getElementById('optStatus').dataset.proven !== undefined ||
          !document.getElementById('optStart').disabled);
        const shown = await workbenchState(page);

        const script = `workbench\npin\nbuild ${second}\npin\nbuild ${current}\nrank ${figure} ${slot}\n` +
          `${search === '' ? '' : `find-item ${search}\n`}copy-summary\n` +
          `optimize ehp budget=6000 top=3 keep=${kept}\n`;
        const desktop = desktopWorkbench(first, script, config, 'en');

        // The pins' headings: the English title, the level and the English item names.
        const pinHeads = await page.$$eval('#wbCompareTable th.wb-pin', (cells) => cells.map((c) => c.textContent));
        shown.comparison.pins.forEach((heading, p) => {
          session.loadBuildCode(heading.code);
          const record = state(session);
          const names = record.intItemSlot.filter((s) => s !== 0).map((s) => items.get(s).en);
          assert.equal(heading.hero, record.hero.strHeroTitlEN || record.hero.strHeroTitlCN, `${where}: pin ${p + 1}`);
          assert.deepEqual(heading.items, names, `${where}: pin ${p + 1}'s items`);
          assert.equal(pinHeads[p], english('ui::WorkbenchWindow', '固定%1\n%2 %3级\n%4')
            .replace('%1', p + 1).replace('%2', heading.hero).replace('%3', heading.level)
            .replace('%4', names.length === 0 ? english('ui::WorkbenchWindow', '无物品')
              : names.join(english('ui::WorkbenchWindow', '、'))), `${where}: pin ${p + 1}'s heading`);
        });
        for (const row of shown.comparison.rows) {
          assert.equal(row.caption, english('BuildFigures', captions.get(row.key)), row.key);
          assert.equal(row.current, desktop.workbench.figures[row.key].text, `${where}: ${row.key}`);
          row.pins.forEach((cell, p) => assert.equal(cell.text, desktop.workbench.pins[p].figures[row.key].text,
            `${where}: pin ${p + 1}, ${row.key}`));
        }
        // The ranking: the desktop's items with their English names, the shops as it
        // writes them.
        assert.deepEqual(shown.ranking.rows.map((row) => ({ serial: row.serial, name: row.name, price: row.price,
          ...row.numbers })), desktop.workbench.ranking.items, `${where}: ranking of ${figure} for "${search}"`);
        for (const row of shown.ranking.rows) {
          assert.equal(row.shop, english('RankingModel', '商店%1').replace('%1', Math.ceil(row.serial / 12)));
        }
        assert.equal(shown.copied, desktop.build.copied.at(-1), `${where}: the summary`);

        // The optimizer's results, computed in the worker: the desktop's builds, the
        // items by their English names, the changes with English captions.
        const status = await page.$eval('#optStatus', (e) => e.textContent);
        const report = desktop.optimizer;
        assert.ok(status.startsWith(english('ui::OptimizerTab', '已证明最优')), `${where}: ${status}`);
        assert.match(status, /^Proven best; \d+ builds considered, \d+ computed exactly$/, where);
        const rows = await page.$$eval('#optResults tbody tr', (all) => all.map((row) =>
          [...row.querySelectorAll('td')].slice(0, 6).map((cell) => cell.textContent)));
        assert.ok(rows.length > 0, `${where}: builds found`);
        assert.deepEqual(rows.map((cells) => cells[4]), report.builds.map((b) => b.code), `${where}: the builds found`);
        rows.forEach((cells, r) => {
          const serials = report.builds[r].items.map((item) => item.serial);
          assert.ok(serials.includes(kept), `${where}: item ${kept} kept`);
          assert.equal(cells[3], serials.map((s) => items.get(s).en).join(english('ui::OptimizerTab', '、')), where);
          const captionsEn = [...captions.values()].map((c) => english('BuildFigures', c));
          for (const change of cells[5] === '' ? [] : cells[5].split(english('ui::OptimizerTab', '，'))) {
            assert.ok(captionsEn.some((caption) => change.startsWith(`${caption} `)), `${where}: ${change}`);
          }
        });
      }
      assert.deepEqual(errors, [], 'no error on the page');
    } finally {
      await page.close();
      rmSync(config, { recursive: true, force: true });
    }
  });

test('in English no Chinese is left in the workbench and the optimizer panel but data that has no English',
  { skip }, async () => {
    const session = await newSession(core);
    clickRandomBuild(session, randomFrom(1500));
    const { page, errors } = await openPage(session.buildCode());
    try {
      // Every part with something in it: two pins, a ranking, the chart, a saved
      // build, the summary, the optimizer's items found and its results.
      await page.click('#wbPin');
      await page.click('#wbPin');
      await page.click('#wbChart input');
      await page.$eval('#wbSaveName', (input) => { input.value = 'Fast'; });
      await page.click('#wbSaveBuild');
      await page.click('#wbCopySummary');
      await page.focus('#optFind');
      await page.type('#optFind', 'Shop 2');
      await page.select('#optGoal', 'ehp');
      await page.click('#optStart');
      await page.waitForFunction(() => document.getElementById('optStatus').dataset.proven !== undefined);
      await page.click('#optFound li button');
      const texts = await page.evaluate(() => {
        const found = [];
        for (const id of ['workbench', 'optimizer']) {
          const section = document.getElementById(id);
          const walker = document.createTreeWalker(section, NodeFilter.SHOW_TEXT);
          for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
            found.push(node.textContent);
          }
          for (const element of section.querySelectorAll('*')) {
            for (const name of ['title', 'placeholder', 'aria-label']) {
              found.push(element.getAttribute(name) ?? '');
            }
            if (element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement) {
              found.push(element.value);
            }
          }
        }
        return found;
      });
      assert.ok(texts.some((text) => /Pin 1/.test(text)) && texts.some((text) => /Proven best/.test(text)),
        'the parts are filled');
      // The data's texts that have no English are shown as stored.
      const withoutEnglish = [...items.values()].filter((item) => item.en === item.zh).map((item) => item.zh);
      const left = texts.filter((text) => chinese.test(text) &&
        !withoutEnglish.some((name) => text.includes(name)));
      assert.deepEqual(left, [], 'no Chinese text');
      assert.deepEqual(errors, [], 'no error on the page');
    } finally {
      await page.close();
    }
  });
