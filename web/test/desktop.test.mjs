// The module against the desktop program: random builds made by clicks in the
// module are opened by vexasim from their build code, and the hero record, every
// control the module names and the hero info file must be the same.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import {
  assertSameControls, assertSameFile, clickRandomBuild, desktopApp, desktopBin, desktopRun, hasDesktop,
  loadCore,
  kVersionLine, newSession, randomFrom, state,
} from './support.mjs';

const kBuilds = Number(process.env.VEXA_WEB_BUILDS ?? 60);
const kDateMarker = '@@date@@';

test(`the module shows what the desktop program shows, on ${kBuilds} random builds`,
  { skip: !hasDesktop() && `no desktop program in ${desktopBin}` }, async () => {
    const core = await loadCore();
    const app = desktopApp();
    try {
      for (let seed = 1; seed <= kBuilds; seed += 1) {
        const session = await newSession(core);
        clickRandomBuild(session, randomFrom(seed));
        const code = session.buildCode();
        assert.notEqual(code, '', `build ${seed} has a code`);
        const bytes = session.exportFile(kVersionLine, kDateMarker);
        const module = state(session);
        const { desktop, file } = desktopRun(code, app.folder);
        const where = `build ${seed} (${code})`;

        assert.deepEqual(module.hero, desktop.hero, `${where}: the hero record`);
        assert.deepEqual(module.intItemSlot, desktop.intItemSlot, `${where}: the slots`);
        assert.equal(module.intPubNo, desktop.intPubNo, `${where}: the tavern`);
        assertSameControls(module.controls, desktop, module.intShopNo === desktop.intShopNo, where);
        assertSameFile(bytes, file, (line) => line === kDateMarker, where);
      }
    } finally {
      app.remove();
    }
  });

test('the growth table is the one vexadata stats gives, on 12 random builds',
  { skip: !hasDesktop() && `no desktop program in ${desktopBin}` }, async () => {
    const core = await loadCore();
    for (let seed = 101; seed <= 112; seed += 1) {
      const session = await newSession(core);
      clickRandomBuild(session, randomFrom(seed));
      const code = session.buildCode();
      const stats = execFileSync(path.join(desktopBin, 'vexadata'),
        ['stats', '--data', path.join(desktopBin, 'Data'), '--build', code, '--format', 'json'],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
      const rows = JSON.parse(session.growthJson());
      assert.equal(rows.length, 25, code);
      assert.deepEqual(rows, JSON.parse(stats), code);
    }
  });
