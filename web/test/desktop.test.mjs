// The module against the desktop program: random builds made by clicks in the
// module are opened by vexasim from their build code, and the hero record, every
// control the module names and the hero info file must be the same.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { clickRandomBuild, desktopBin, hasDesktop, loadCore, newSession, randomFrom, state } from './support.mjs';

const kBuilds = Number(process.env.VEXA_WEB_BUILDS ?? 60);
const kVersionLine = '   Vexa 6.72F';
const kDateMarker = '@@date@@';

// The desktop program's state and hero info file for a build code.
function desktopRun(code, appDir) {
  const json = execFileSync(path.join(desktopBin, 'vexasim'),
    ['--app-dir', appDir, '--seed', '1', '--build', code, '--script', '-', '--state-json', '-'],
    { input: 'save\n', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8',
      stdio: ['pipe', 'pipe', 'ignore'] });
  const desktop = JSON.parse(json);
  const file = readFileSync(path.join(appDir, '信息保存', `${desktop.hero.strHeroTitlCN}.txt`));
  return { desktop, file };
}

const lineSplit = (bytes) => Buffer.from(bytes).toString('latin1').split('\r\n');

// The members of a control the module sets that the desktop's must equal. A hidden
// picture keeps the hint of whatever it showed before, which depends on what was
// clicked before, and so does the shop on show.
function comparable(name, control, module, desktop) {
  const skip = new Set();
  if (control.visible === false) {
    skip.add('hint');
  }
  if (/^imgItemFace/.test(name) && module.intShopNo !== desktop.intShopNo) {
    return [];
  }
  if (name === 'bbtnSave' || name === 'memoSave') {
    // The file's folder and the date and time are the export's own.
    skip.add('hint').add('lines');
  }
  return Object.keys(control).filter((member) => !skip.has(member));
}

test(`the module shows what the desktop program shows, on ${kBuilds} random builds`,
  { skip: !hasDesktop() && `no desktop program in ${desktopBin}` }, async () => {
    const core = await loadCore();
    const appDir = mkdtempSync(path.join(tmpdir(), 'vexa-web-'));
    symlinkSync(path.join(desktopBin, 'Data'), path.join(appDir, 'Data'));
    try {
      for (let seed = 1; seed <= kBuilds; seed += 1) {
        const session = await newSession(core);
        clickRandomBuild(session, randomFrom(seed));
        const code = session.buildCode();
        assert.notEqual(code, '', `build ${seed} has a code`);
        const bytes = session.exportFile(kVersionLine, kDateMarker);
        const module = state(session);
        const { desktop, file } = desktopRun(code, appDir);
        const where = `build ${seed} (${code})`;

        assert.deepEqual(module.hero, desktop.hero, `${where}: the hero record`);
        assert.deepEqual(module.intItemSlot, desktop.intItemSlot, `${where}: the slots`);
        assert.equal(module.intPubNo, desktop.intPubNo, `${where}: the tavern`);
        for (const [name, control] of Object.entries(module.controls)) {
          const other = desktop.controls[name];
          assert.ok(other, `${where}: the desktop has a control ${name}`);
          for (const member of comparable(name, control, module, desktop)) {
            assert.deepEqual(control[member], other[member], `${where}: ${name}.${member}`);
          }
        }

        // The hero info file: the same bytes, line by line, but for the date.
        const ours = lineSplit(bytes);
        const theirs = lineSplit(file);
        assert.equal(ours.length, theirs.length, `${where}: lines of the file`);
        ours.forEach((line, i) => {
          if (line !== kDateMarker) {
            assert.equal(line, theirs[i], `${where}: line ${i + 1} of the file`);
          }
        });
      }
    } finally {
      rmSync(appDir, { recursive: true, force: true });
    }
  });
