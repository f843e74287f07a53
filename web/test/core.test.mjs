// The module's API as the page calls it: the handlers, their refusals and the texts
// they leave, under Node.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { desktopBin, hasDesktop, loadCore, newSession, readTable, state } from './support.mjs';

const core = await loadCore();
const heroes = readTable('HeroData');
const items = readTable('ItemData');
const column = (table, name) => table.columns.findIndex((c) => c.name === name);
const rowOf = (table, key, serial) => table.rows.find((r) => r[column(table, key)] === serial);

// A hero of the sample data that stands in a tavern, and its place there.
const availableHero = heroes.rows.find((r) => r[column(heroes, 'Available')] === true);
const heroSN = availableHero[column(heroes, 'HeroSN')];
const tavernOf = (serial) => Math.floor((serial - 1) / 12) + 1;
const placeOf = (serial) => ((serial - 1) % 12) + 1;

async function sessionWithHero() {
  const session = await newSession(core);
  session.showTavern(tavernOf(heroSN));
  session.selectHero(placeOf(heroSN));
  return session;
}

test('a tavern shows the available heroes with their serial and name as hint', async () => {
  const session = await newSession(core);
  for (const tavern of [1, 7, 12]) {
    session.showTavern(tavern);
    const controls = state(session).controls;
    for (let k = 1; k <= 12; k += 1) {
      const serial = (tavern - 1) * 12 + k;
      const row = rowOf(heroes, 'HeroSN', serial);
      const face = controls[`imgHeroFace${k}`];
      assert.equal(face.visible, row[column(heroes, 'Available')] === true, `hero ${serial}`);
      if (face.visible) {
        assert.equal(face.hint, `${serial}_${row[column(heroes, 'HeroName')]}`);
      }
    }
  }
});

test('a shop shows its goods with five-line hints: name, English name, price, function, recipe', async () => {
  const session = await newSession(core);
  session.showShop(3);
  const controls = state(session).controls;
  for (let k = 1; k <= 12; k += 1) {
    const row = rowOf(items, 'ItemSN', 24 + k);
    const goods = controls[`imgItemFace${k}`];
    if (!goods.visible) {
      continue;
    }
    const lines = goods.hint.split('\r');
    assert.equal(lines.length >= 5, true, goods.hint);
    assert.ok(lines[0].startsWith(row[column(items, 'ItenNameCN')]));
    assert.equal(lines[1], row[column(items, 'ItemNameEN')]);
    assert.equal(lines[2], `\uFFE5${row[column(items, 'ItemPrice')]}`);
  }
});

test('selecting a hero reads its record and fills both panels', async () => {
  const session = await sessionWithHero();
  const shown = state(session);
  assert.equal(shown.hero.intHeroSN, heroSN);
  assert.equal(shown.hero.intHeroLvl, 1);
  for (const name of ['stxtHPX', 'stxtMPX', 'stxtAtak', 'stxtArmr', 'stxtStreX', 'stxtAtak2', 'TabSheet3']) {
    assert.ok(shown.controls[name].text.length > 0, name);
  }
  assert.equal(shown.controls.bbtnInvoke.visible, heroSN === 39);
  assert.deepEqual(session.takeMessages(), []);
});

test('the level buttons step between 1 and 25 and the level label follows', async () => {
  const session = await sessionWithHero();
  session.clickLevel(-1);
  assert.equal(state(session).hero.intHeroLvl, 1);
  for (let i = 0; i < 30; i += 1) {
    session.clickLevel(1);
  }
  const shown = state(session);
  assert.equal(shown.hero.intHeroLvl, 25);
  assert.equal(shown.controls.stxtLvl.text, '25');
});

test('the extra-bonus edits take what the desktop takes and turn the rest into 0', async () => {
  const cases = [
    // edit, typed, text left in the edit, bonus field, value
    [1, '12', '12', 'intHeroExtraStre', 12],
    [2, ' -3 ', ' -3 ', 'intHeroExtraAgil', -3],
    [3, '1e2', '1e2', 'intHeroExtraInte', 100],
    [4, '2.5', '2.5', 'intHeroExtraArmr', 2],
    [5, '4294967297', '4294967297', 'intHeroExtraAtak', 1],
    [6, 'abc', '0', 'intHeroExtraAtakB', 0],
    [1, '', '0', 'intHeroExtraStre', 0],
    [2, '1,000', '0', 'intHeroExtraAgil', 0],
  ];
  const session = await sessionWithHero();
  const editNames = ['', 'editExtraStre', 'editExtraAgil', 'editExtraInte', 'editExtraArmr', 'editExtraAtak', 'editExtraAtakB'];
  for (const [edit, typed, left, field, value] of cases) {
    session.editExtra(edit, '7');
    session.editExtra(edit, typed);
    const shown = state(session);
    assert.equal(shown.controls[editNames[edit]].text, left, `edit ${edit} "${typed}"`);
    assert.equal(shown.hero[field], value, `edit ${edit} "${typed}"`);
  }
});

test('goods fill the first free slot, six at most, and a removed slot is filled again first', async () => {
  const session = await sessionWithHero();
  const shop = items.rows
    .map((r) => r[column(items, 'ItemSN')])
    .filter((sn) => sn >= 1 && sn <= 12);
  session.showShop(1);
  for (let i = 0; i < 7; i += 1) {
    session.buyGoods(1 + (i % shop.length));
  }
  assert.deepEqual(state(session).intItemSlot, [1, 2, 3, 4, 5, 6]);
  session.removeItem(3);
  let shown = state(session);
  assert.deepEqual(shown.intItemSlot, [1, 2, 0, 4, 5, 6]);
  assert.equal(shown.controls.imgItem3.visible, false);
  session.buyGoods(9);
  shown = state(session);
  assert.deepEqual(shown.intItemSlot, [1, 2, 9, 4, 5, 6]);
  assert.equal(shown.controls.imgItem3.visible, true);
});

test('a build code names the build on show and loads it back into a new session', async () => {
  const session = await sessionWithHero();
  session.clickLevel(1);
  session.clickLevel(1);
  session.editExtra(5, '-20');
  session.showShop(2);
  session.buyGoods(4);
  session.buyGoods(4);
  const code = session.buildCode();
  assert.match(code, /^VX1-H\d+-L3-I16\.16-E0\.0\.0\.0\.n20-C[0-9A-F]{4}$/);

  const other = await newSession(core);
  assert.equal(other.loadBuildCode(code), '');
  const [a, b] = [state(session), state(other)];
  assert.deepEqual(b.hero, a.hero);
  assert.deepEqual(b.intItemSlot, a.intItemSlot);
  for (const name of ['stxtHPX', 'stxtAtak', 'stxtArmr', 'gboxItem', 'editExtraAtak', 'imgGongjili']) {
    assert.deepEqual(b.controls[name], a.controls[name], name);
  }
});

test('a refused build code leaves the build as it was and says why', async () => {
  const session = await sessionWithHero();
  const code = session.buildCode();
  const before = session.stateJson();
  const mistyped = code.replace(/-L1-/, '-L2-');
  for (const wrong of ['hello', mistyped, 'VX9-H1-L1-I-E-C0000']) {
    const reason = session.loadBuildCode(wrong);
    assert.notEqual(reason, '', wrong);
    assert.equal(session.stateJson(), before, wrong);
  }
});

test('an extra beyond what a code holds gives no code', async () => {
  const session = await sessionWithHero();
  session.editExtra(1, '100000');
  assert.equal(session.buildCode(), '');
});

test('the hero info file is GBK with CR LF line ends and names the hero', async () => {
  const session = await sessionWithHero();
  const bytes = session.exportFile('   Vexa 6.72F', '2026-01-02 03:04:05');
  assert.ok(bytes instanceof Uint8Array);
  const text = new TextDecoder('gbk').decode(bytes);
  assert.ok(text.endsWith('\r\n'));
  assert.equal(text.split('\r\n').some((l) => l === 'VEXA版本:   Vexa 6.72F'), true);
  assert.equal(text.replace(/\r\n/g, '').includes('\n'), false);
  assert.ok(text.includes('2026-01-02 03:04:05'));
  assert.equal(session.exportFileName(), `${state(session).hero.strHeroTitlCN}.txt`);
  const after = state(session).controls;
  assert.equal(after.bbtnSave.enabled, false);
});

test('spell texts become the lines the skill list shows, by their byte-order mark', () => {
  const gbk = Uint8Array.from([0xc4, 0xe3, 0xba, 0xc3, 0x0d, 0x0a, 0x61, 0x0d, 0x0a]);
  assert.deepEqual(core.spellTextLines(gbk), ['你好', 'a']);
  const utf8 = Uint8Array.from([0xef, 0xbb, 0xbf, 0x62, 0x0a, 0x63]);
  assert.deepEqual(core.spellTextLines(utf8), ['b', 'c']);
  assert.deepEqual(core.spellTextLines(new Uint8Array()), []);
});

test('tables that cannot be used are refused with a reason', async () => {
  const session = new core.Session();
  const broken = { name: 'HeroData', columns: [{ name: 'HeroSN', type: 'nonsense' }], rows: [] };
  assert.match(session.loadTables(broken, readTable('ItemData')), /unknown column type/);
  const ragged = { name: 'HeroData', columns: [{ name: 'HeroSN', type: 'long' }], rows: [[1, 2]] };
  assert.match(session.loadTables(ragged, readTable('ItemData')), /one value per column/);
});

test('tables loaded again (a player\'s data folder) show the same build from its code, extras and all',
  async () => {
    const session = await newSession(core);
    session.showTavern(2);
    session.selectHero(1);
    session.clickLevel(1);
    session.showShop(4);
    session.buyGoods(1);
    session.editExtra(2, '168');
    session.editExtra(3, '-23');
    const code = session.buildCode();
    const before = state(session);
    assert.equal(session.loadTables(heroes, items), '');
    assert.equal(session.loadBuildCode(code), '');
    assert.equal(session.buildCode(), code);
    assert.deepEqual(state(session).hero, before.hero);
  });

test('the header check takes the sample data store and refuses a changed password or a damaged header',
  { skip: !hasDesktop() && `no sample data store in ${desktopBin}` }, () => {
    const page0 = readFileSync(path.join(desktopBin, 'Data', 'hsdata.mdb')).subarray(0, 4096);
    assert.equal(core.checkDataStoreHeader(page0), '');
    const changed = (offset) => {
      const copy = Uint8Array.from(page0);
      copy[offset] ^= 0x55;
      return copy;
    };
    // 0x42: the first byte of the masked password; 4: the engine name; 0x14: the version.
    for (const [what, bytes] of [['password', changed(0x42)], ['engine name', changed(4)],
      ['version', changed(0x14)], ['short file', page0.subarray(0, 100)]]) {
      assert.notEqual(core.checkDataStoreHeader(bytes), '', what);
    }
  });

test('the growth table has every figure at every level, and nothing before a hero is chosen', async () => {
  const empty = await newSession(core);
  assert.deepEqual(JSON.parse(empty.growthJson()), []);
  const session = await sessionWithHero();
  const rows = JSON.parse(session.growthJson());
  const keys = JSON.parse(core.figuresJson()).map((f) => f.key);
  assert.deepEqual(rows.map((r) => r.level), Array.from({ length: 25 }, (_, i) => i + 1));
  for (const key of keys) {
    assert.ok(key in rows[0], key);
  }
  // The row of the build's own level is what the live panel shows, and the texts of
  // the table are the panel's for its figures.
  assert.equal(rows[0].texts.hp, state(session).controls.stxtHPX.text);
  const texts = JSON.parse(session.growthTextsJson());
  assert.equal(texts.length, 25);
  texts.forEach((line, level) => {
    assert.equal(line.length, keys.length);
    keys.forEach((key, i) => {
      if (key in rows[level].texts) {
        assert.equal(line[i], rows[level].texts[key], `level ${level + 1} ${key}`);
      }
    });
  });
});
