// What the page's controls tell assistive technology, in the words the desktop
// program gives its controls (display/AccessibleTexts, through the module): a
// portrait its hero's name, a goods picture its item's name and price, an inventory
// slot its goods or that it is empty, each figure of the panels its caption and
// value (with the tooltip that explains it as its description). The pictures that
// only decorate have an empty text and say nothing.
import type { Core, Session } from './core';
import { texts } from './texts';

const byId = (name: string) => document.getElementById(name);
const lines = (text: string) => text.replace(/\r/g, '\n');

function name(id: string, text: string) {
  byId(id)?.setAttribute('aria-label', lines(text));
}

function describe(id: string, text: string) {
  const target = byId(id);
  if (target !== null) {
    if (text === '') {
      target.removeAttribute('aria-description');
    } else {
      target.setAttribute('aria-description', lines(text));
    }
  }
}

// A picture that shows something worth saying: its picture's text.
function namePicture(id: string, text: string) {
  const image = byId(id)?.querySelector('img');
  if (image) {
    image.alt = text;
  }
}

const shownText = (id: string) => byId(id)?.textContent ?? '';
const hintOf = (id: string) => byId(id)?.title ?? '';

// The values that are named by a caption beside them: [value, caption, explanation].
function figures(): [string, string, string][] {
  return [
    ['stxtHPX', texts.hpHint, ''], ['stxtMPX', texts.mpHint, ''], ['stxtLvl', texts.level, ''],
    ['stxtAtak', texts.attack, 'imgGongjili'], ['stxtArmr', texts.armour, 'imgHujia'],
    ['stxtStreX', texts.attributes[0], 'StaticText26'], ['stxtAgilX', texts.attributes[1], 'StaticText30'],
    ['stxtInteX', texts.attributes[2], 'StaticText28'], ['stxtHpMp', texts.hpMpHint, ''],
    ...['stxtStre1', 'stxtAgil1', 'stxtInte1', 'stxtAtak1', 'stxtAtakRnge1', 'stxtArmr00']
      .map((id, i): [string, string, string] => [id, texts.baseRows[i], '']),
    ...['stxtAtak2', 'stxtStre2', 'stxtAgil2', 'stxtInte2', 'stxtArmr01', 'stxtMoveSped', 'stxtAtakRnge2',
      'stxtMislSped', 'stxtAtakAnim', 'stxtCastAnim', 'stxtAtakTime0', 'stxtsigh']
      .map((id, i): [string, string, string] => [id, texts.detailRows[i], '']),
  ];
}

export const extraEdits = ['editExtraStre', 'editExtraAgil', 'editExtraInte', 'editExtraArmr',
  'editExtraAtak', 'editExtraAtakB'];

// The names that never change: the level buttons, the extra-bonus edits, the hero
// tabs, the skill list's text and the value labels' roles.
export function nameFixedControls(core: Core) {
  const level = (id: string, keys: string) => {
    const hint = hintOf(id);
    name(id, hint);
    describe(id, core.accessLevelButtonDescription(hint, keys));
    byId(id)?.setAttribute('aria-keyshortcuts', keys.replace('Ctrl', 'Control').replace(/\+(Up|Down)$/, '+Arrow$1'));
  };
  level('bbtnHeroLvl1', texts.levelDownKeys);
  level('bbtnHeroLvl2', texts.levelUpKeys);
  extraEdits.forEach((id, i) => {
    name(id, core.accessExtraBonus(texts.extrasCaption, texts.extras[i], texts.extraUnits[i]));
  });
  byId('PageControl1')?.querySelector('[role="tablist"]')?.setAttribute('aria-label', core.accessHeroTabs());
  name('Form2.Memo1', core.accessSpellText());
  namePicture('imgGongjili', core.accessAttackPicture());
  namePicture('imgHujia', core.accessArmourPicture());
  namePicture('imgHeroAttr2', core.accessAttributePicture());
  for (const [id] of figures()) {
    byId(id)?.setAttribute('role', 'definition');
  }
  for (const memo of ['Form2.Memo1', ...[1, 2, 3, 4].flatMap((n) => [`memoSkill${n * 10 + 1}`, `memoSkill${n * 10 + 2}`])]) {
    byId(memo)?.setAttribute('role', 'note');
  }
}

// The names that follow what is shown, after every change.
export function nameControls(core: Core, session: Session) {
  const names = JSON.parse(session.accessibleNamesJson()) as Record<string, string>;
  for (const [id, text] of Object.entries(names)) {
    name(id, text);
  }
  for (const [id, caption, explanation] of figures()) {
    name(id, core.accessFigure(caption, shownText(id)));
    if (explanation !== '') {
      describe(id, hintOf(explanation));
    }
  }
  namePicture('imgHeroFace', core.accessHeroPicture(shownText('stxtTitle1')));
  for (let n = 1; n <= 4; n += 1) {
    const skill = byId(`TabSheet${n + 2}`)?.textContent ?? '';
    name(`memoSkill${n * 10 + 1}`, core.accessSkillText(skill));
    name(`memoSkill${n * 10 + 2}`, core.accessSkillLevels(skill));
  }
}
