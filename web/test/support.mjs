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
