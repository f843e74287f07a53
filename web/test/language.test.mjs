// The page in English, from the desktop program's catalogue: random builds compared
// with the desktop program in English (every text the module computes, the page's
// own captions and hints, the hero info file, which stays the classic Chinese one),
// the choice of the language (the browser's, the address's, the one made on the
// page and remembered), and the module's language under Node.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  assertSameControls, assertSameFile, clickRandomBuild, desktopApp, desktopRun, downloadedFile,
  isExportDateLine, launchChromium, loadCore, newSession, pageTestsNeed, pageTestsReady, randomFrom,
  root, site, startServer, state,
} from './support.mjs';

const kBuilds = Number(process.env.VEXA_WEB_ENGLISH_BUILDS ?? 6);
const skip = !pageTestsReady() && pageTestsNeed;
const catalogue = () => JSON.parse(readFileSync(path.join(site, 'i18n', 'en.json'), 'utf8'));

async function openPage(page, address) {
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]');
}

// The controls whose texts the page takes from the catalogue itself, not from the
// module: their captions and hints as the page shows them.
const ownControls = [
  ...Array.from({ length: 12 }, (_, i) => `bbtnPub${i + 1}`),
  ...Array.from({ length: 12 }, (_, i) => `bbtnShop${i + 1}`),
  'TabSheet2', 'StaticText2', 'StaticText4', 'StaticText24', 'StaticText26', 'StaticText28',
  'StaticText30', 'StaticText43', 'bbtnHeroLvl1', 'bbtnHeroLvl2', 'stxtHPX', 'stxtMPX', 'stxtLvl',
  'stxtHpMp', 'bbtnSave', 'bbtnInvoke',
];

function shownCaptions(page) {
  return page.evaluate((ids) => ids.map((id) => {
    const element = document.getElementById(id);
    return { id, text: (element.querySelector('.caption') ?? element).textContent, hint: element.title };
  }), ownControls);
}

test(`in English the page shows what the desktop program shows in English, on ${kBuilds} random builds`,
  { skip }, async () => {
    const core = await loadCore();
    const server = await startServer();
    const app = desktopApp();
    const downloads = mkdtempSync(path.join(tmpdir(), 'vexa-web-downloads-'));
    const browser = await launchChromium('en-US');
    try {
      const page = await browser.newPage();
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      for (let seed = 1; seed <= kBuilds; seed += 1) {
        const session = await newSession(core);
        clickRandomBuild(session, randomFrom(5000 + seed));
        const code = session.buildCode();
        const where = `English build ${seed} (${code})`;
        await openPage(page, `${server.address}#${code}`);
        await page.click('[id="bbtnSave"]');
        const file = await downloadedFile(downloads);
        const shown = await page.evaluate(() => window.vexaState());
        const { desktop, file: desktopFile } = desktopRun(code, app.folder, 'save\n', 'en');
        assert.equal(desktop.language, 'en');

        assert.deepEqual(shown.hero, desktop.hero, `${where}: the hero record`);
        assertSameControls(shown.controls, desktop,
          shown.controls.gboxShop?.text === desktop.controls.gboxShop.text, where);
        for (const { id, text, hint } of await shownCaptions(page)) {
          const theirs = desktop.controls[id];
          assert.equal(text, theirs.text.replace(/\r/g, '\n'), `${where}: ${id} caption`);
          if (id !== 'bbtnSave') {  // its hint names the desktop's folder
            assert.equal(hint, theirs.hint.replace(/\r/g, '\n'), `${where}: ${id} hint`);
          }
        }
        assertSameFile(file, desktopFile, isExportDateLine, where);
      }

      // Hero 39's skill list: the spells' English names, and an English spell text.
      const hero39 = await newSession(core);
      hero39.showTavern(4);
      hero39.selectHero(3);
      await openPage(page, `${server.address}#${hero39.buildCode()}`);
      await page.click('[id="TabSheet6"]');
      await page.click('[id="bbtnInvoke"]');
      await page.click('[id="spell3"]');
      await page.waitForFunction(() => document.getElementById('Form2.Memo1').textContent !== '');
      const { desktop } = desktopRun(hero39.buildCode(), app.folder, 'skills\nspell 3\n', 'en');
      assert.equal(await page.$eval('[id="Form2.Memo1"]', (e) => e.textContent),
        desktop.controls['Form2.Memo1'].lines.join('\n'));
      // The desktop's spell pictures Image2 to Image11 hold the spells 1, 3, 5, 7, 9, 2, 4, ...
      const spellNames = await page.$$eval('.spell span', (all) => all.map((e) => e.textContent));
      [1, 3, 5, 7, 9, 2, 4, 6, 8, 10].forEach((spell, i) => {
        assert.equal(spellNames[spell - 1], desktop.controls[`Form2.Image${i + 2}`].hint, `spell ${spell}`);
      });
    } finally {
      await browser.close();
      server.stop();
      app.remove();
      rmSync(downloads, { recursive: true, force: true });
    }
  });

test('the page speaks the browser\'s language, the address\'s, or the one chosen on the page, which it remembers',
  { skip }, async () => {
    const server = await startServer();
    const english = await launchChromium('en-US');
    const chinese = await launchChromium('zh-CN');
    const spoken = (page) => page.evaluate(() => [document.documentElement.lang,
      document.querySelector('#bbtnPub1 .caption').textContent]);
    try {
      const page = await english.newPage();
      await openPage(page, server.address);
      assert.deepEqual(await spoken(page), ['en', 'Int\nGuard 1']);
      await openPage(page, `${server.address}?lang=zh`);
      assert.deepEqual(await spoken(page), ['zh-CN', '智力\n近卫1']);

      const other = await chinese.newPage();
      await openPage(other, server.address);
      assert.deepEqual(await spoken(other), ['zh-CN', '智力\n近卫1']);
      // The choice opens the page again in English with the same build, and stays.
      const code = decodeURIComponent(new URL(other.url()).hash.slice(1));
      await Promise.all([other.waitForNavigation(), other.select('#languageChoice', 'en')]);
      await other.waitForSelector('body[data-ready="true"]');
      assert.deepEqual(await spoken(other), ['en', 'Int\nGuard 1']);
      assert.equal(decodeURIComponent(new URL(other.url()).hash.slice(1)), code);
      await openPage(other, server.address);
      assert.deepEqual(await spoken(other), ['en', 'Int\nGuard 1'], 'the choice is remembered');
      await Promise.all([other.waitForNavigation(), other.select('#languageChoice', 'zh')]);
      await other.waitForSelector('body[data-ready="true"]');
      await openPage(other, server.address);
      assert.deepEqual(await spoken(other), ['zh-CN', '智力\n近卫1']);
    } finally {
      await english.close();
      await chinese.close();
      server.stop();
    }
  });

test('the module speaks the language it is given, and Chinese again without a catalogue', async () => {
  const core = await loadCore();
  assert.equal(core.setLanguage('fr', []), false);
  assert.equal(core.languageCode(), 'zh');
  assert.equal(core.setLanguage('en', catalogue().entries), true);
  const session = await newSession(core);
  session.showTavern(4);
  session.selectHero(3);
  session.showShop(9);
  session.buyGoods(2);
  let shown = state(session).controls;
  assert.equal(shown.bbtnSave.text, 'Save info');
  assert.equal(shown.gboxItem.text, 'Inventory (2600)');
  assert.match(shown.imgHeroFace3.hint, /^39_[A-Za-z]/);
  assert.match(shown.imgItemFace2.hint, /^[A-Za-z][^\r]*\r[^\x00-\x7f]/, 'the English name first');
  assert.equal(JSON.parse(session.accessibleNamesJson()).imgItem1, `Inventory slot 1: ${shown.imgItemFace2.hint.split('(')[0]}, price 2600`);
  assert.equal(core.accessFigure('Dmg', '1-2'), 'Dmg 1-2');
  assert.equal(JSON.parse(core.figuresJson())[0].caption, 'Level');
  // A refused build code says why in the catalogue's words, the figures kept.
  const english = new Map(catalogue().entries.map((e) => [`${e.context}\u0000${e.source}`, e.translation]));
  const notACode = english.get('BuildCode\u0000这不是构建代码(应形如 %1)');
  assert.ok(notACode, 'the catalogue has the refusal');
  const [before, after] = notACode.split('%1');
  const refused = session.loadBuildCode('VX1-nonsense');
  assert.ok(refused.startsWith(before) && refused.endsWith(after) && /VX1-/.test(refused), refused);
  assert.match(session.loadBuildCode('VX1-H200-L1-I-E-C0000'), /^[\x00-\x7f]*$/);

  assert.equal(core.setLanguage('zh', []), true);
  session.selectHero(3);
  shown = state(session).controls;
  assert.equal(shown.bbtnSave.text, '保存信息');
  assert.match(shown.stxtTitle1.text, /^[^\x00-\x7f]/);
});

test('the catalogue converter reads Linguist\'s XML as lrelease does', async () => {
  const { catalogueOf } = await import('../catalogue.mjs');
  const xml = `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>TForm1</name>
    <!-- a comment of the file -->
    <message>
        <source>饰品商人<byte value="xd"/>希娜</source>
        <translation>Sina the<byte value="xd"/>Trader</translation>
    </message>
    <message>
        <source>攻击力</source>
        <comment>narrow label</comment>
        <translation>Dmg</translation>
    </message>
    <message>
        <source>&lt;a &amp; b&gt; &quot;x&quot; &apos;y&apos; &#x4e2d;&#25991;</source>
        <translation type="unfinished">&lt;a and b&gt;</translation>
    </message>
    <message>
        <source>空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旧</source>
        <translation type="vanished">Old</translation>
    </message>
    <message>
        <source>更旧</source>
        <translation type="obsolete">Older</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>两行
文字</source>
        <translation>Two
lines</translation>
    </message>
</context>
</TS>
`;
  assert.deepEqual(catalogueOf(xml), {
    language: 'en',
    entries: [
      { context: 'TForm1', source: '饰品商人\r希娜', comment: '', translation: 'Sina the\rTrader' },
      { context: 'TForm1', source: '攻击力', comment: 'narrow label', translation: 'Dmg' },
      { context: 'TForm1', source: '<a & b> "x" \'y\' 中文', comment: '', translation: '<a and b>' },
      { context: 'TForm2', source: '两行\n文字', comment: '', translation: 'Two\nlines' },
    ],
  });
  for (const broken of ['<TS><context></TS>', '<TS>&nbsp;</TS>', '<other/>',
    '<TS><context><message numerus="yes"><source>n</source></message></context></TS>']) {
    assert.throws(() => catalogueOf(broken), Error, broken);
  }
  // The site ships the desktop's catalogue as it stands.
  const fromSource = catalogueOf(readFileSync(path.join(root, 'ui', 'translations', 'vexasim_en.ts'), 'utf8'));
  assert.deepEqual(catalogue(), fromSource);
});
