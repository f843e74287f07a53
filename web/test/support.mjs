// What the tests of the web edition share: the built site, the module loaded from
// it with the sample tables, the desktop program for comparison, and a seeded
// random number generator for the random builds.
import { readFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const site = process.env.VEXA_WEB_SITE ?? path.join(root, 'build-web', 'site');
// The desktop program's folder (vexasim and its Data folder), for the comparisons.
export const desktopBin = process.env.VEXA_DESKTOP_BIN ?? path.join(root, 'build', 'bin');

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
