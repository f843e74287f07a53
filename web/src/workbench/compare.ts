// Pinned builds (at most the core's number, as on the desktop) against the current
// build: one row a figure, each pin's value and its difference from the baseline the
// player chooses (the current build or a pin), green where better, red where worse.
import type { Comparison, PinHeading, WorkbenchHost } from './api';
import { button, cell, option, part, select } from './dom';
import { fill, workbenchTexts as t } from './texts';

export class PinnedBuilds {
  readonly root: HTMLDetailsElement;
  private readonly pinChoice: HTMLSelectElement;
  private readonly baselineChoice: HTMLSelectElement;
  private readonly table: HTMLTableElement;
  private pins: string[] = [];
  private baseline = 0;
  private shown: Comparison | null = null;

  // `save` keeps a pin among the saved builds under a name.
  constructor(private readonly host: WorkbenchHost, parent: HTMLElement,
    private readonly report: (text: string) => void,
    private readonly save: (name: string, code: string) => void) {
    this.root = part('wbCompare', t.compare);
    const row = document.createElement('div');
    row.className = 'wb-row';
    const pin = button('wbPin', t.pin, () => this.pin());
    this.pinChoice = select('wbPinChoice', t.pinChoice);
    const load = button('wbLoadPin', t.loadPin, () => this.loadPin(this.pinChoice.selectedIndex + 1));
    const copyButton = button('wbCopyPin', t.copyPin, () => this.copyPin(this.pinChoice.selectedIndex + 1));
    const saveButton = button('wbSavePin', t.savePin, () => this.savePin(this.pinChoice.selectedIndex + 1));
    const unpin = button('wbUnpin', t.unpin, () => this.unpin(this.pinChoice.selectedIndex + 1));
    const baselineLabel = document.createElement('label');
    baselineLabel.textContent = t.baseline;
    this.baselineChoice = select('wbBaseline', t.baseline);
    baselineLabel.append(this.baselineChoice);
    this.baselineChoice.addEventListener('change',
      () => this.setBaseline(this.baselineChoice.selectedIndex));
    row.append(pin, this.pinChoice, load, copyButton, saveButton, unpin, baselineLabel);
    this.table = document.createElement('table');
    this.table.id = 'wbCompareTable';
    this.table.className = 'wb-table';
    const scroller = document.createElement('div');
    scroller.className = 'wb-scroll';
    scroller.append(this.table);
    this.root.append(row, scroller);
    parent.append(this.root);
    this.root.addEventListener('toggle', () => this.refresh());
    this.fillChoices();
  }

  pin() {
    const limit = this.host.core.maxPins();
    if (this.pins.length >= limit) {
      this.report(fill(t.tooManyPins, limit));
      return;
    }
    const code = this.host.session.buildCode();
    if (code === '') {
      return;
    }
    this.pins.push(code);
    this.fillChoices();
    this.refresh();
    this.report(fill(t.pinned, this.pins.length));
  }

  unpin(number: number) {
    if (number < 1 || number > this.pins.length) {
      this.report(fill(t.noPin, number));
      return;
    }
    this.pins.splice(number - 1, 1);
    // The baseline follows its pin; gone, the current build takes its place.
    this.baseline = this.baseline === number ? 0 : this.baseline > number ? this.baseline - 1 : this.baseline;
    this.fillChoices();
    this.refresh();
    this.report(fill(t.unpinned, number));
  }

  loadPin(number: number) {
    const code = this.pins[number - 1];
    if (code === undefined) {
      this.report(fill(t.noPin, number));
      return;
    }
    const problem = this.host.loadCode(code);
    this.report(problem === '' ? fill(t.pinLoaded, number) : problem);
  }

  copyPin(number: number) {
    const code = this.pins[number - 1];
    if (code === undefined) {
      this.report(fill(t.noPin, number));
      return;
    }
    navigator.clipboard?.writeText(code).then(() => this.report(fill(t.copied, code)),
      () => this.report(code)).catch(() => undefined);
  }

  // Saves a pin under its own name, "固定N CODE", as the desktop's button does.
  savePin(number: number) {
    const code = this.pins[number - 1];
    if (code === undefined) {
      this.report(fill(t.noPin, number));
      return;
    }
    this.save(fill(t.pinSavedName, number, code), code);
  }

  // 0 the current build, N pin N; a pin not there is the current build, as on the
  // desktop.
  setBaseline(baseline: number) {
    this.baseline = baseline <= this.pins.length ? baseline : 0;
    this.baselineChoice.selectedIndex = this.baseline;
    this.refresh();
  }

  state() {
    return { pins: [...this.pins], baseline: this.baseline, comparison: this.shown };
  }

  refresh() {
    if (!this.root.open) {
      return;
    }
    const comparison = JSON.parse(
      this.host.core.workbenchCompare(this.host.session, this.pins, this.baseline)) as Comparison;
    this.shown = comparison;
    const baseName = this.baseline === 0 ? t.current : fill(t.pinName, this.baseline);
    const head = document.createElement('tr');
    head.append(cell('th', ''), cell('th', t.direction), cell('th', t.current));
    comparison.pins.forEach((pin, i) => {
      const label = cell('th', pinLabel(pin, i + 1));
      label.className = 'wb-pin';
      head.append(label, cell('th', fill(t.difference, i + 1, baseName)));
    });
    for (const th of head.children) {
      (th as HTMLTableCellElement).scope = 'col';
    }
    const body = document.createElement('tbody');
    for (const row of comparison.rows) {
      const line = document.createElement('tr');
      const caption = cell('th', row.caption);
      caption.scope = 'row';
      line.append(caption, cell('td', row.better === 'higher' ? t.higher : row.better === 'lower' ? t.lower : '—'),
        cell('td', row.current));
      for (const pinned of row.pins) {
        const difference = cell('td', pinned.difference);
        difference.className = `wb-${pinned.verdict}`;
        line.append(cell('td', pinned.text), difference);
      }
      body.append(line);
    }
    const thead = document.createElement('thead');
    thead.append(head);
    this.table.replaceChildren(thead, body);
  }

  private fillChoices() {
    const limit = this.host.core.maxPins();
    this.pinChoice.replaceChildren(...Array.from({ length: limit }, (_, i) => option(fill(t.pinName, i + 1))));
    this.baselineChoice.replaceChildren(option(t.baselineCurrent),
      ...Array.from({ length: limit }, (_, i) => option(fill(t.pinName, i + 1))));
    this.baselineChoice.selectedIndex = this.baseline;
  }
}

// A pin's heading: its number, hero and level, and the items it carries.
function pinLabel(pin: PinHeading, number: number): string {
  if (pin.problem !== undefined) {
    return `${fill(t.pinName, number)}\n${pin.problem}`;
  }
  const items = pin.items ?? [];
  return fill(t.pinLabel, number, pin.hero ?? '', pin.level ?? '',
    items.length === 0 ? t.noItems : items.join(t.itemSeparator));
}
