// The item ranking: every item bought into the build on show, best gain of the
// chosen figure first, with the desktop's search by name, shop, figure or number.
import type { Figure, Ranking, WorkbenchHost } from './api';
import { button, cell, labelled, option, part, select } from './dom';
import { fill, workbenchTexts as t } from './texts';

export class ItemRanking {
  readonly root: HTMLDetailsElement;
  private readonly figure: HTMLSelectElement;
  private readonly slot: HTMLSelectElement;
  private readonly search: HTMLInputElement;
  private readonly body: HTMLTableSectionElement;
  private shown: Ranking | null = null;

  constructor(private readonly host: WorkbenchHost, parent: HTMLElement, goals: Figure[],
    private readonly report: (text: string) => void) {
    this.root = part('wbRanking', t.ranking);
    const row = document.createElement('div');
    row.className = 'wb-row';
    this.figure = select('wbRankFigure', t.rankFigure);
    this.figure.append(...goals.map((goal) => option(goal.caption, goal.key)));
    this.slot = select('wbReplaceSlot', t.replaceSlot);
    this.slot.append(...Array.from({ length: 6 }, (_, i) => option(fill(t.slotName, i + 1), String(i + 1))));
    // A full inventory's item goes into slot 6 at first, as on the desktop.
    this.slot.value = '6';
    this.search = document.createElement('input');
    this.search.type = 'search';
    this.search.id = 'wbRankSearch';
    this.search.placeholder = t.findHint;
    row.append(labelled(t.rankFigure, this.figure), labelled(t.replaceSlot, this.slot),
      labelled(t.find, this.search));
    for (const control of [this.figure, this.slot]) {
      control.addEventListener('change', () => this.refresh());
    }
    this.search.addEventListener('input', () => this.refresh());
    const table = document.createElement('table');
    table.id = 'wbRankingTable';
    table.className = 'wb-table';
    const head = document.createElement('tr');
    for (const heading of t.rankingHeadings) {
      const th = cell('th', heading);
      th.scope = 'col';
      head.append(th);
    }
    table.createTHead().append(head);
    this.body = table.createTBody();
    const scroller = document.createElement('div');
    scroller.className = 'wb-scroll';
    scroller.append(table);
    this.root.append(row, scroller);
    parent.append(this.root);
    this.root.addEventListener('toggle', () => this.refresh());
  }

  state() {
    return this.shown === null ? null : { ...this.shown, search: this.search.value };
  }

  buy(serial: number, name: string) {
    this.host.core.workbenchBuy(this.host.session, serial, Number(this.slot.value));
    this.host.changed();
    this.report(fill(t.bought, name));
  }

  refresh() {
    if (!this.root.open) {
      return;
    }
    const ranking = JSON.parse(this.host.core.workbenchRanking(this.host.session, this.figure.value,
      Number(this.slot.value), this.search.value)) as Ranking;
    this.shown = ranking;
    this.body.replaceChildren(...ranking.rows.map((item) => {
      const line = document.createElement('tr');
      // The name buys the item into the build on show, as a double click does on the
      // desktop.
      const name = cell('th', '');
      name.scope = 'row';
      const buy = button(`wbBuy-${item.serial}`, item.name, () => this.buy(item.serial, item.name));
      buy.title = t.buyHint;
      buy.className = 'wb-buy';
      name.append(buy);
      line.append(name, ...[String(item.serial), item.shop, String(item.price), item.value, item.gain,
        item.gainPer1000].map((text) => cell('td', text)));
      return line;
    }));
  }
}
