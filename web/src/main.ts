// The page: the classic main window's controls, each named as the desktop names it,
// driven by the core module. Every figure and text of the hero comes from the core;
// the page only places them and keeps the build code in the address.
import type { ControlState, Core, Session, SessionState } from './core';
import {
  type DataFolder, DataFolderError, type FolderFile, type TableJson, droppedFiles, pickedFiles,
  readDataFolder,
} from './dataFolder';
import { nameControls, nameFixedControls } from './access';
import { setUpKeyboard } from './keyboard';
import {
  type CatalogueEntry, type Language, buildLanguageChoice, chosenLanguage, loadCatalogue, translator,
} from './language';
import { texts, useTexts } from './texts';
import { type Workbench, startWorkbench } from './workbench';
import { buildOptimizer } from './optimizer/panel';
import { download } from './download';

const data = 'data';
// The player's data folder once one is open; until then the sample data.
let folder: DataFolder | null = null;
const folderAddresses = new Map<string, string>();
// The path in the folder of each address made for its files.
const folderPaths = new Map<string, string>();

// The address of a file of the data, by its path below the data folder.
function dataAddress(relative: string): string {
  if (folder === null) {
    return `${data}/${relative}`;
  }
  const key = relative.toLowerCase();
  let address = folderAddresses.get(key);
  if (address === undefined) {
    const file = folder.files.get(key);
    // A file the folder lacks is an empty picture, which fails as a damaged one does.
    address = URL.createObjectURL(file ?? new Blob([]));
    folderAddresses.set(key, address);
    folderPaths.set(address, relative);
  }
  return address;
}

const heroPicture = (serial: number, file: string) => dataAddress(`Image/Hero/${serial}/${file}`);
const itemPicture = (serial: number) => dataAddress(`Image/Item/${serial}.jpg`);

// The controls only the page sets (captions of the groups, the team line).
const pageControls: Record<string, ControlState> = {};
let core: Core;
let session: Session;
let lastState: SessionState;
let language: Language = 'zh';
// The catalogue's entries of the page's language (none for Chinese), for the optimizer's worker.
let catalogueEntries: CatalogueEntry[] = [];
// Puts the keyboard's groups right after a change of what is shown.
let refreshKeyboard = () => {};
let workbench: Workbench | null = null;
// The tables on show, for the optimizer's worker.
let tables: { heroes: TableJson; items: TableJson };

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K, name: string, parent: HTMLElement, className = ''): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (name !== '') {
    made.id = name;
  }
  if (className !== '') {
    made.className = className;
  }
  parent.append(made);
  return made;
}

const byId = (name: string) => document.getElementById(name);
// A hint's lines are separated by carriage returns; a tooltip takes line feeds.
const lines = (text: string) => text.replace(/\r/g, '\n');

function setHint(target: HTMLElement, hint: string) {
  target.title = lines(hint);
}

// Writes one control's state into its element.
function apply(name: string, state: ControlState) {
  const target = byId(name);
  if (target === null) {
    return;
  }
  if (state.text !== undefined) {
    if (target instanceof HTMLInputElement) {
      if (target.value !== state.text) {
        target.value = state.text;
      }
    } else {
      (target.querySelector('.caption') ?? target).textContent = lines(state.text);
    }
  }
  if (state.hint !== undefined) {
    setHint(target, state.hint);
  }
  if (state.visible !== undefined) {
    target.hidden = !state.visible;
  }
  if (state.enabled !== undefined && target instanceof HTMLButtonElement) {
    target.disabled = !state.enabled;
  }
  if (state.fontColor !== undefined) {
    target.style.color = state.fontColor;
  }
  if (state.lines !== undefined) {
    target.textContent = state.lines.join('\n');
  }
}

function picture(target: HTMLElement | null, source: string) {
  const image = target?.querySelector('img');
  if (image && image.getAttribute('src') !== source) {
    image.src = source;
  }
}

// Shows what the core says, then the pictures of the hero and the slots, the
// messages, and the build code in the address.
function render() {
  lastState = JSON.parse(session.stateJson()) as SessionState;
  for (const [name, state] of Object.entries(lastState.controls)) {
    apply(name, state);
  }
  for (const [name, state] of Object.entries(pageControls)) {
    apply(name, state);
  }
  const hero = lastState.hero.intHeroSN as number;
  for (let k = 1; k <= 12; k += 1) {
    picture(byId(`imgHeroFace${k}`), heroPicture((lastState.intPubNo - 1) * 12 + k, '1.jpg'));
    if (lastState.intShopNo > 0) {
      picture(byId(`imgItemFace${k}`), itemPicture((lastState.intShopNo - 1) * 12 + k));
    }
  }
  lastState.intItemSlot.forEach((serial, i) => {
    if (serial !== 0) {
      picture(byId(`imgItem${i + 1}`), itemPicture(serial));
    }
  });
  picture(byId('imgGongjili'), dataAddress('Image/Other/5.jpg'));
  picture(byId('imgHujia'), dataAddress('Image/Other/4.jpg'));
  if (hero > 0) {
    picture(byId('imgHeroFace'), heroPicture(hero, '1.jpg'));
    picture(byId('imgHero'), heroPicture(hero, 'character.gif'));
    for (let n = 1; n <= 4; n += 1) {
      picture(byId(`imgSkillface${n}`), heroPicture(hero, `${n + 2}.jpg`));
    }
    const attribute = lastState.hero.intHeroAttr as number;
    if (attribute >= 1 && attribute <= 3) {
      picture(byId('imgHeroAttr'), dataAddress(`Image/Other/${attribute}.jpg`));
      picture(byId('imgHeroAttr2'), dataAddress(`Image/Other/${attribute}.jpg`));
    }
  }
  const messages = session.takeMessages();
  if (messages.length > 0) {
    const status = byId('messages');
    if (status) {
      status.textContent = lines(messages.join('\r'));
    }
  }
  const code = session.buildCode();
  const address = code === '' ? ' ' : `#${code}`;
  if (location.hash !== address.trim()) {
    history.replaceState(null, '', code === '' ? location.pathname : address);
  }
  showGrowthTable();
  workbench?.refresh();
  const codeBox = byId('buildCode');
  if (codeBox) {
    codeBox.textContent = code;
  }
  nameControls(core, session);
  refreshKeyboard();
}

function clickable(tag: 'button' | 'div', name: string, parent: HTMLElement, className: string,
  onClick: () => void) {
  const control = element(tag === 'div' ? 'button' : tag, name, parent, className);
  control.type = 'button';
  control.addEventListener('click', () => {
    onClick();
    render();
  });
  return control;
}

function withPicture(control: HTMLElement, alt = '') {
  const image = element('img', '', control);
  image.alt = alt;
  image.addEventListener('error', () => {
    image.classList.add('broken');
    // A picture of the player's folder that is missing or does not decode gets the
    // program's message, which names the file; the sample data's pictures are the
    // site's own.
    const relative = folderPaths.get(image.src);
    const status = byId('messages');
    if (folder !== null && relative !== undefined && status !== null) {
      status.textContent = lines(relative.startsWith('Image/Item/') ? texts.shopPictureMessage
        : `${texts.pictureMissing}\r${relative}`);
    }
  });
  image.addEventListener('load', () => image.classList.remove('broken'));
  return control;
}

function showTavern(tavern: number) {
  session.showTavern(tavern);
  pageControls.gboxPub = { text: texts.tavernCaptions[tavern - 1] };
}

function showShop(shop: number) {
  session.showShop(shop);
  pageControls.gboxShop = { text: texts.shopCaptions[shop - 1] };
}

function selectHero(portrait: number) {
  pageControls.stxtTeam = { text: texts.tavernHints[lastState.intPubNo - 1] };
  session.selectHero(portrait);
}

function buildTaverns(root: HTMLElement) {
  const bar = element('nav', 'taverns', root, 'taverns');
  texts.tavernCaptions.forEach((caption, i) => {
    const button = clickable('button', `bbtnPub${i + 1}`, bar, `tavern side${Math.floor(i / 4)}`,
      () => showTavern(i + 1));
    element('span', '', button, 'caption').textContent = lines(caption);
    setHint(button, texts.tavernHints[i]);
  });
  const group = element('fieldset', 'gboxPub', root, 'group pub');
  element('legend', '', group, 'caption');
  for (let k = 1; k <= 12; k += 1) {
    withPicture(clickable('button', `imgHeroFace${k}`, group, 'portrait', () => selectHero(k)));
  }
}

function buildHeroTabs(root: HTMLElement) {
  const tabs = element('section', 'PageControl1', root, 'tabs');
  const bar = element('div', '', tabs, 'tabbar');
  bar.setAttribute('role', 'tablist');
  const pages: HTMLElement[] = [];
  const names = ['TabSheet1', 'TabSheet2', 'TabSheet3', 'TabSheet4', 'TabSheet5', 'TabSheet6'];
  const initial = [texts.infoTab, texts.detailTab, '', '', '', ''];
  names.forEach((name, i) => {
    const tab = element('button', name, bar, 'tab');
    tab.type = 'button';
    tab.setAttribute('role', 'tab');
    element('span', '', tab, 'caption').textContent = initial[i];
    const page = element('div', `${name}Page`, tabs, 'page');
    page.setAttribute('role', 'tabpanel');
    page.hidden = i !== 1;
    tab.setAttribute('aria-selected', String(i === 1));
    tab.addEventListener('click', () => {
      pages.forEach((p, j) => {
        p.hidden = j !== i;
        byId(names[j])?.setAttribute('aria-selected', String(j === i));
      });
    });
    pages.push(page);
  });
  // The information tab.
  const info = pages[0];
  withPicture(element('div', 'imgHeroFace', info, 'face'));
  element('div', 'stxtTitle1', info, 'title');
  element('div', 'stxtName2', info, 'name');
  setHint(element('div', 'stxtHpMp', info, 'hpmp'), texts.hpMpHint);
  const base = element('dl', '', info, 'base');
  ['stxtStre1', 'stxtAgil1', 'stxtInte1', 'stxtAtak1', 'stxtAtakRnge1', 'stxtArmr00'].forEach((name, i) => {
    element('dt', '', base).textContent = texts.baseRows[i];
    element('dd', name, base);
  });
  // The detail tab.
  const detail = pages[1];
  withPicture(element('div', 'imgHeroAttr', detail, 'attr'));
  element('div', 'stxtTitle3', detail, 'title');
  element('div', 'stxtTeam', detail, 'team');
  const rows = element('dl', '', detail, 'detail');
  ['stxtAtak2', 'stxtStre2', 'stxtAgil2', 'stxtInte2', 'stxtArmr01', 'stxtMoveSped', 'stxtAtakRnge2',
    'stxtMislSped', 'stxtAtakAnim', 'stxtCastAnim', 'stxtAtakTime0', 'stxtsigh'].forEach((name, i) => {
    element('dt', '', rows).textContent = texts.detailRows[i];
    element('dd', name, rows);
  });
  const save = clickable('button', 'bbtnSave', detail, 'save', saveHeroInfo);
  element('span', '', save, 'caption').textContent = texts.save;
  save.disabled = true;
  // The skill tabs.
  for (let n = 1; n <= 4; n += 1) {
    const page = pages[n + 1];
    withPicture(element('div', `imgSkillface${n}`, page, 'skillface'));
    element('pre', `memoSkill${n * 10 + 1}`, page, 'memo');
    element('pre', `memoSkill${n * 10 + 2}`, page, 'memo');
  }
  const invoke = clickable('button', 'bbtnInvoke', pages[5], 'invoke', openSkillList);
  element('span', '', invoke, 'caption').textContent = texts.skillList;
  invoke.hidden = true;
}

function buildLivePanel(root: HTMLElement) {
  const panel = element('section', 'live', root, 'live');
  withPicture(element('div', 'imgHero', panel, 'figure'));
  const level = element('div', '', panel, 'level');
  const down = clickable('button', 'bbtnHeroLvl1', level, 'step', () => session.clickLevel(-1));
  down.textContent = '<';
  setHint(down, texts.levelDown);
  element('span', 'StaticText2', level).textContent = texts.level;
  setHint(element('span', 'stxtLvl', level, 'value'), texts.levelHint);
  const up = clickable('button', 'bbtnHeroLvl2', level, 'step', () => session.clickLevel(1));
  up.textContent = '>';
  setHint(up, texts.levelUp);
  const hp = element('div', '', panel, 'hpmp');
  setHint(element('span', 'stxtHPX', hp, 'hp'), texts.hpHint);
  setHint(element('span', 'stxtMPX', hp, 'mp'), texts.mpHint);
  const figures = element('dl', '', panel, 'figures');
  const row = (icon: string, label: string, value: string, caption: string) => {
    const term = element('dt', label, figures);
    if (icon !== '') {
      withPicture(element('span', icon, term, 'icon'));
    }
    element('span', '', term, 'caption').textContent = caption;
    element('dd', value, figures);
  };
  row('imgGongjili', 'StaticText4', 'stxtAtak', texts.attack);
  row('imgHujia', 'StaticText24', 'stxtArmr', texts.armour);
  withPicture(element('div', 'imgHeroAttr2', panel, 'attr2'));
  row('', 'StaticText26', 'stxtStreX', texts.attributes[0]);
  row('', 'StaticText30', 'stxtAgilX', texts.attributes[1]);
  row('', 'StaticText28', 'stxtInteX', texts.attributes[2]);
  // The six extra bonuses.
  const extras = element('fieldset', 'extras', panel, 'extras');
  const legend = element('legend', 'StaticText43', extras);
  legend.textContent = texts.extrasCaption;
  setHint(legend, texts.extrasHint);
  const editNames = ['editExtraStre', 'editExtraAgil', 'editExtraInte', 'editExtraArmr',
    'editExtraAtak', 'editExtraAtakB'];
  editNames.forEach((name, i) => {
    const label = element('label', '', extras, 'extra');
    element('span', '', label).textContent = texts.extras[i];
    if (texts.extraHints[i] !== '') {
      setHint(label, texts.extraHints[i]);
    }
    const edit = element('input', name, label);
    edit.value = '0';
    edit.inputMode = 'decimal';
    edit.autocomplete = 'off';
    edit.addEventListener('input', () => {
      session.editExtra(i + 1, edit.value);
      render();
    });
    edit.addEventListener('focus', () => edit.select());
    if (texts.extraUnits[i] !== '') {
      element('span', '', label).textContent = texts.extraUnits[i];
    }
  });
}

function buildItems(root: HTMLElement) {
  const inventory = element('fieldset', 'gboxItem', root, 'group inventory');
  element('legend', '', inventory, 'caption').textContent = texts.inventory;
  for (let slot = 1; slot <= 6; slot += 1) {
    const control = withPicture(clickable('button', `imgItem${slot}`, inventory, 'slot',
      () => session.removeItem(slot)));
    control.hidden = true;
  }
  const shop = element('fieldset', 'gboxShop', root, 'group shop');
  element('legend', '', shop, 'caption');
  for (let k = 1; k <= 12; k += 1) {
    withPicture(clickable('button', `imgItemFace${k}`, shop, 'goods', () => session.buyGoods(k)));
  }
  const shops = element('nav', 'shops', root, 'shops');
  texts.shopCaptions.forEach((caption, i) => {
    const button = clickable('button', `bbtnShop${i + 1}`, shops, 'shopbutton', () => showShop(i + 1));
    element('span', '', button, 'caption').textContent = lines(caption);
  });
}

// The growth table of the build on show, levels 1 to 25, with the workbench's texts;
// filled while it is open.
function buildGrowthTable(root: HTMLElement) {
  const details = element('details', 'growth', root, 'growth');
  element('summary', '', details).textContent = texts.growthTable;
  const table = element('table', 'growthTable', details);
  const head = element('tr', '', element('thead', '', table));
  for (const figure of JSON.parse(core.figuresJson()) as { key: string; caption: string }[]) {
    const cell = element('th', '', head);
    cell.textContent = figure.caption;
    cell.scope = 'col';
  }
  element('tbody', 'growthRows', table);
  details.addEventListener('toggle', showGrowthTable);
}

function showGrowthTable() {
  const details = byId('growth') as HTMLDetailsElement | null;
  const body = byId('growthRows');
  if (details === null || body === null || !details.open) {
    return;
  }
  body.replaceChildren();
  for (const line of JSON.parse(session.growthTextsJson()) as string[][]) {
    const row = element('tr', '', body);
    for (const text of line) {
      element('td', '', row).textContent = text;
    }
  }
}

// The optimizer's request starts from the workbench's target armour.
function setOptimizerArmour(armour: string) {
  const box = byId('optTargetArmour') as HTMLInputElement | null;
  if (box !== null) {
    box.value = armour;
  }
}

function saveHeroInfo() {
  const bytes = session.exportFile(texts.versionLine, new Date().toLocaleString());
  download(new Blob([bytes], { type: 'text/plain;charset=gbk' }), session.exportFileName());
}

function buildSkillList(root: HTMLElement) {
  const dialog = element('dialog', 'Form2', root, 'skilllist');
  element('h2', '', dialog).textContent = texts.skillListTitle;
  const portrait = element('img', 'Image1', dialog, 'portrait39');
  portrait.src = 'images/skilllist-portrait.jpg';
  portrait.alt = '';
  const spells = element('div', '', dialog, 'spells');
  texts.spells.forEach((name, i) => {
    const button = element('button', `spell${i + 1}`, spells, 'spell');
    button.type = 'button';
    const image = element('img', '', button);
    image.src = `images/spell${i + 1}.jpg`;
    image.alt = '';
    element('span', '', button).textContent = name;
    button.addEventListener('click', () => showSpell(i + 1));
  });
  element('pre', 'Form2.Memo1', dialog, 'memo');
  const close = element('button', '', dialog, 'close');
  close.type = 'button';
  close.textContent = texts.close;
  close.addEventListener('click', () => dialog.close());
}

async function showSpell(spell: number) {
  const memo = byId('Form2.Memo1');
  if (memo === null) {
    return;
  }
  // The English interface reads the spell's English text where the data has one.
  const files = language === 'en' ? [`${spell}.en.txt`, `${spell}.txt`] : [`${spell}.txt`];
  for (const file of files) {
    try {
      memo.textContent = core.spellTextLines(await dataBytes(`Image/Hero/39/${file}`)).join('\n');
      return;
    } catch {
      // the next file, or the message
    }
  }
  memo.textContent = texts.spellNotFound;
}

// The bytes of a file of the data, by its path below the data folder.
async function dataBytes(relative: string): Promise<Uint8Array> {
  if (folder !== null) {
    const file = folder.files.get(relative.toLowerCase());
    if (file === undefined) {
      throw new Error(`no ${relative}`);
    }
    return new Uint8Array(await file.arrayBuffer());
  }
  const response = await fetch(`${data}/${relative}`);
  if (!response.ok) {
    throw new Error(String(response.status));
  }
  return new Uint8Array(await response.arrayBuffer());
}

function openSkillList() {
  (byId('Form2') as HTMLDialogElement).showModal();
}

// Shows the build a code names; says why when the code is refused.
function loadCode(code: string): boolean {
  const problem = session.loadBuildCode(code);
  const status = byId('messages');
  if (status) {
    status.textContent = problem;
  }
  if (problem !== '') {
    return false;
  }
  const state = JSON.parse(session.stateJson()) as SessionState;
  pageControls.gboxPub = { text: texts.tavernCaptions[state.intPubNo - 1] };
  pageControls.stxtTeam = { text: texts.tavernHints[state.intPubNo - 1] };
  if (state.intShopNo === 0) {
    showShop(1);
  } else {
    pageControls.gboxShop = { text: texts.shopCaptions[state.intShopNo - 1] };
  }
  return true;
}

const codeInAddress = () => decodeURIComponent(location.hash.replace(/^#/, ''));

// The build of the address, when it names one the data has; otherwise the desktop
// program's random first selection: a tavern, one of its first three heroes and one
// of the first ten shops.
function firstSelection() {
  const code = codeInAddress();
  if (code !== '' && loadCode(code)) {
    return;
  }
  randomSelection();
}

function randomSelection() {
  const random = (n: number) => Math.floor(Math.random() * n);
  showTavern(random(12) + 1);
  lastState = JSON.parse(session.stateJson()) as SessionState;
  selectHero(random(3) + 1);
  showShop(random(10) + 1);
}

// The columns every data store must have: those of the sample tables.
let neededColumns: { heroes: TableJson['columns']; items: TableJson['columns'] };

// Opens a player's data folder in place of the data on show, and shows the same build
// when the folder has its hero and goods. A folder that cannot be used gets the
// program's message, and the page keeps the data it had.
async function openFolder(found: FolderFile[]) {
  const status = byId('messages') as HTMLElement;
  const code = session.buildCode();
  let opened: DataFolder;
  try {
    opened = await readDataFolder(found, core, neededColumns.heroes, neededColumns.items);
    const problem = session.loadTables(opened.heroes, opened.items);
    if (problem !== '') {
      throw new DataFolderError(problem);
    }
  } catch (error) {
    status.textContent = lines(texts.dataStoreMessage);
    status.dataset.reason = error instanceof DataFolderError ? error.reason : String(error);
    return;
  }
  for (const address of folderAddresses.values()) {
    URL.revokeObjectURL(address);
  }
  folderAddresses.clear();
  folderPaths.clear();
  folder = opened;
  tables = { heroes: opened.heroes, items: opened.items };
  lastState = JSON.parse(session.stateJson()) as SessionState;
  if (code === '' || !loadCode(code)) {
    randomSelection();
  }
  render();
  status.textContent = texts.folderOpened;
  delete status.dataset.reason;
}

function buildFolderPicker(root: HTMLElement) {
  const label = element('label', 'openFolder', root, 'openfolder');
  element('span', '', label).textContent = texts.openFolder;
  setHint(label, texts.openFolderHint);
  const input = element('input', 'folderInput', label);
  input.type = 'file';
  input.webkitdirectory = true;
  input.addEventListener('change', () => {
    if (input.files !== null && input.files.length > 0) {
      void openFolder(pickedFiles(input.files)).finally(() => { input.value = ''; });
    }
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    if (event.dataTransfer !== null) {
      void droppedFiles(event.dataTransfer).then(openFolder);
    }
  });
}

// The test hook: the hero record and the controls, named as in the desktop
// program's state JSON.
function vexaState() {
  const state = JSON.parse(session.stateJson()) as SessionState;
  return { hero: state.hero, controls: { ...state.controls, ...pageControls },
    workbench: workbench?.state() };
}

async function start() {
  const root = byId('app') as HTMLElement;
  const status = byId('messages') as HTMLElement;
  language = chosenLanguage();
  document.documentElement.lang = language === 'zh' ? 'zh-CN' : 'en';
  try {
    const catalogue = await loadCatalogue(language);
    useTexts(language, translator(catalogue));
    status.textContent = texts.loading;
    const [loaded, heroes, items] = await Promise.all([
      createVexaCore(),
      fetch(`${data}/HeroData.json`).then((r) => r.json()),
      fetch(`${data}/ItemData.json`).then((r) => r.json()),
    ]);
    core = loaded;
    catalogueEntries = catalogue?.entries ?? [];
    core.setLanguage(language, catalogueEntries);
    neededColumns = { heroes: heroes.columns, items: items.columns };
    tables = { heroes, items };
    session = new core.Session();
    const problem = session.loadTables(heroes, items);
    if (problem !== '') {
      throw new Error(problem);
    }
  } catch (error) {
    status.textContent = `${texts.dataFailed}: ${String(error)}`;
    return;
  }
  status.textContent = '';
  document.title = texts.title;
  buildTaverns(element('div', '', root, 'roster'));
  buildHeroTabs(root);
  buildLivePanel(root);
  buildItems(element('div', '', root, 'items'));
  buildSkillList(root);
  buildGrowthTable(root);
  buildFolderPicker(root);
  buildLanguageChoice(root, language, texts.languageChoice);
  refreshKeyboard = setUpKeyboard();
  nameFixedControls(core);
  workbench = startWorkbench(root, core, session, (code) => {
    const shown = loadCode(code);
    render();
    return shown ? '' : (byId('messages')?.textContent ?? '');
  }, render, (armour) => setOptimizerArmour(armour));
  buildOptimizer(root, {
    core, buildCode: () => session.buildCode(), tables: () => tables,
    load: (code) => { loadCode(code); render(); },
    language: { code: language, entries: catalogueEntries },
  });
  setOptimizerArmour(workbench.targetArmour());
  lastState = JSON.parse(session.stateJson()) as SessionState;
  firstSelection();
  render();
  window.addEventListener('hashchange', () => {
    const code = codeInAddress();
    if (code !== session.buildCode()) {
      loadCode(code);
      render();
    }
  });
  (window as unknown as { vexaState: typeof vexaState }).vexaState = vexaState;
  performance.mark('vexa-ready');
  document.body.dataset.ready = 'true';
}

// Offline after the first visit.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => undefined);
}
void start();
