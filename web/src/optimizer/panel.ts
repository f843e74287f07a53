// The optimizer panel: the workbench's optimizer tab in the page. The options are read
// by the core (the parser of the command line and the workbench), the search runs in
// a Web Worker so that the page stays responsive, and every figure and text of the
// results comes from the core. Cancel shows the best builds found so far, not proven,
// as the desktop shows those of a cancelled search: where the page is cross-origin
// isolated and the search has posted its progress, it raises a flag in memory shared
// with the worker, whose search then answers with them; elsewhere, or before (the
// worker may still be starting its module), it ends the worker and shows the best
// builds it last posted.
import type {
  CatalogItem, CoreOptimizer, InterfaceLanguage, OptimizerCore, Outcome, SearchRequest, Tables, ToPage,
  ToWorker,
} from './api';
import { optimizerTexts as texts } from './texts';

export interface OptimizerHost {
  core: unknown;
  // The build on show (hero, level, extras and items), as its code.
  buildCode(): string;
  // The tables on show: the sample data or the player's folder.
  tables(): Tables;
  // Shows a build found in the page.
  load(code: string): void;
  // The page's language, which the worker's module speaks too.
  language: InterfaceLanguage;
}

const fill = (text: string, ...numbers: number[]) =>
  numbers.reduce((out, n, i) => out.replace(`%${i + 1}`, String(n)), text);

function add<K extends keyof HTMLElementTagNameMap>(tag: K, parent: HTMLElement, className = '',
  id = ''): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (className !== '') {
    made.className = className;
  }
  if (id !== '') {
    made.id = id;
  }
  parent.append(made);
  return made;
}

function labelled<T extends HTMLElement>(parent: HTMLElement, caption: string, control: T): T {
  const label = add('label', parent, 'option');
  add('span', label).textContent = caption;
  label.append(control);
  return control;
}

function input(id: string, type = 'text'): HTMLInputElement {
  const made = document.createElement('input');
  made.id = id;
  made.type = type;
  made.autocomplete = 'off';
  return made;
}

export function buildOptimizer(root: HTMLElement, host: OptimizerHost) {
  const core = host.core as OptimizerCore;
  const checker: CoreOptimizer = new core.Optimizer();
  let checkerTables: Tables | null = null;
  const ready = () => {
    const tables = host.tables();
    if (tables !== checkerTables) {
      checker.loadTables(tables.heroes, tables.items);
      checkerTables = tables;
    }
    return checker;
  };

  const panel = add('details', root, 'optimizer', 'optimizer');
  add('summary', panel).textContent = texts.title;
  const form = add('div', panel, 'options');
  const goal = labelled(form, texts.goal, document.createElement('select'));
  goal.id = 'optGoal';
  for (const figure of JSON.parse(core.goalFiguresJson()) as { key: string; caption: string }[]) {
    goal.add(new Option(figure.caption, figure.key));
  }
  goal.add(new Option(texts.weighted, ''));
  const weights = labelled(form, texts.weights, input('optWeights'));
  weights.placeholder = 'dps=40,ehp=1';
  weights.title = texts.weightsHint;
  const armour = labelled(form, texts.targetArmour, input('optTargetArmour', 'number'));
  armour.value = '0';
  armour.step = 'any';
  const budgetRow = add('div', form, 'option');
  const budgetOn = labelled(budgetRow, texts.budget, input('optBudgetOn', 'checkbox'));
  const budget = labelled(budgetRow, texts.gold, input('optBudget', 'number'));
  budget.value = '5000';
  budget.min = '0';
  const keep = labelled(form, texts.keep, input('optKeep'));
  const exclude = labelled(form, texts.exclude, input('optExclude'));
  keep.title = exclude.title = texts.itemsHint;
  const find = labelled(form, texts.findItem, input('optFind', 'search'));
  find.title = texts.findItemHint;
  const found = add('ul', form, 'found', 'optFound');
  const unique = labelled(form, texts.unique, input('optUnique', 'checkbox'));
  const allItems = labelled(form, texts.allItems, input('optAllItems', 'checkbox'));
  const top = labelled(form, texts.top, input('optTop', 'number'));
  top.value = '5';
  top.min = '1';
  top.max = '100';

  const bar = add('div', panel, 'run');
  const start = add('button', bar, '', 'optStart');
  start.type = 'button';
  start.textContent = texts.start;
  const cancel = add('button', bar, '', 'optCancel');
  cancel.type = 'button';
  cancel.textContent = texts.cancel;
  cancel.disabled = true;
  const progress = add('progress', bar, '', 'optProgress');
  progress.max = 1000;
  progress.value = 0;
  progress.setAttribute('aria-label', texts.progress);
  const status = add('p', panel, 'status', 'optStatus');
  status.setAttribute('role', 'status');
  const table = add('table', panel, 'results', 'optResults');
  const head = add('tr', add('thead', table));
  texts.columns.forEach((caption, i) => {
    const cell = add('th', head);
    cell.scope = 'col';
    cell.textContent = caption;
    if (i === 5) {
      cell.title = texts.changesHint;
    }
  });
  const body = add('tbody', table);

  // The items to keep or exclude that the core's item search finds, for the build on
  // show.
  const append = (target: HTMLInputElement, name: string) => {
    target.value = target.value.trim() === '' ? name : `${target.value.trim()},${name}`;
  };
  const showFound = () => {
    found.replaceChildren();
    if (find.value.trim() === '') {
      return;
    }
    const items = JSON.parse(ready().foundJson(host.buildCode(), find.value)) as CatalogItem[];
    for (const item of items.slice(0, 12)) {
      const row = add('li', found);
      const name = item.name !== '' ? item.name : String(item.serial);
      add('span', row).textContent =
        `${name} #${item.serial}${item.sold ? '' : ` (${texts.notSold})`}`;
      row.title = [fill(texts.shop, item.shop), ...item.raises].join(texts.raisesSeparator);
      for (const [caption, target] of [[texts.keepButton, keep], [texts.excludeButton, exclude]] as const) {
        const button = add('button', row);
        button.type = 'button';
        button.textContent = caption;
        button.addEventListener('click', () => append(target, name));
      }
    }
  };
  find.addEventListener('input', showFound);

  const request = (): SearchRequest => {
    const options: Record<string, string | boolean> = {
      'target-armour': armour.value.trim() === '' ? '0' : armour.value.trim(),
      top: top.value.trim(),
      unique: unique.checked,
      'all-items': allItems.checked,
    };
    if (weights.value.trim() !== '') {
      options.weights = weights.value.trim();
    }
    if (budgetOn.checked) {
      options.budget = budget.value.trim();
    }
    for (const [name, field] of [['keep', keep], ['exclude', exclude]] as const) {
      if (field.value.trim() !== '') {
        options[name] = field.value.trim();
      }
    }
    return { code: host.buildCode(), figure: goal.value === '' ? undefined : goal.value, options };
  };

  const showOutcome = (outcome: Outcome, cancelled: boolean) => {
    start.disabled = false;
    cancel.disabled = true;
    if (outcome.error !== undefined || outcome.report === undefined || outcome.rows === undefined) {
      status.textContent = outcome.error ?? '';
      return;
    }
    const report = outcome.report;
    if (report.proven) {
      progress.value = 1000;
    }
    const ending = report.proven ? texts.proven
      : !cancelled && report.ending === 'time-limit' ? texts.timedOut : texts.cancelled;
    status.textContent = ending + fill(texts.counts, report.considered, report.evaluated);
    status.dataset.proven = String(report.proven);
    body.replaceChildren();
    report.builds.forEach((build, i) => {
      const rowTexts = outcome.rows?.[i];
      const row = add('tr', body);
      for (const text of [rowTexts?.rank ?? '', rowTexts?.value ?? '', rowTexts?.price ?? '',
        rowTexts?.items ?? '', rowTexts?.code ?? '', rowTexts?.changes ?? '']) {
        add('td', row).textContent = text;
      }
      const load = add('button', add('td', row));
      load.type = 'button';
      load.textContent = texts.load;
      load.title = texts.loadHint;
      load.dataset.code = build.code;
      load.addEventListener('click', () => host.load(build.code));
    });
  };

  let worker: Worker | null = null;
  let lastFound = '';
  let lastConsidered = 0;
  // The running search's cancel flag, where memory can be shared with the worker.
  const shared = window.crossOriginIsolated && typeof SharedArrayBuffer === 'function';
  let cancelFlag: Int32Array | null = null;
  let cancelling = false;
  // Whether the running search has posted its progress: until then the worker may
  // still be starting its module, and would not read the flag before it has.
  let searching = false;
  const newWorker = () => new Worker('optimizer-worker.js');
  start.addEventListener('click', () => {
    const asked = request();
    const refused = ready().check(asked);
    if (refused !== '') {
      status.textContent = refused;
      return;
    }
    worker ??= newWorker();
    lastFound = '';
    lastConsidered = 0;
    cancelFlag = shared ? new Int32Array(new SharedArrayBuffer(4)) : null;
    cancelling = false;
    searching = false;
    start.disabled = true;
    cancel.disabled = false;
    progress.value = 0;
    status.textContent = texts.searching;
    delete status.dataset.proven;
    delete status.dataset.threads;
    const running = worker;
    running.onmessage = (event: MessageEvent<ToPage>) => {
      const message = event.data;
      if (running !== worker) {
        return;
      }
      if (message.kind === 'progress') {
        searching = true;
        progress.value = Math.round(message.fraction * 1000);
        status.textContent = fill(texts.searchingCount, message.considered);
        lastConsidered = message.considered;
        if (message.found !== '') {
          lastFound = message.found;
        }
      } else {
        cancelFlag = null;
        status.dataset.threads = String(message.threads);
        showOutcome(JSON.parse(message.outcome) as Outcome, cancelling);
      }
    };
    running.onerror = () => {
      // Ended, not left holding its module (and the threads' workers).
      running.terminate();
      worker = null;
      cancelFlag = null;
      showOutcome({ error: texts.workerFailed }, false);
    };
    const message: ToWorker = { tables: host.tables(), request: asked, language: host.language,
      cancel: cancelFlag ?? undefined };
    running.postMessage(message);
  });
  cancel.addEventListener('click', () => {
    if (cancelFlag !== null && worker !== null && searching) {
      // The search answers within a tenth of a second with what it found.
      Atomics.store(cancelFlag, 0, 1);
      cancelling = true;
      cancel.disabled = true;
      return;
    }
    worker?.terminate();
    worker = null;
    const sofar: Outcome = lastFound !== '' ? JSON.parse(lastFound) as Outcome
      : { report: { proven: false, ending: 'cancelled', considered: lastConsidered, evaluated: 0,
        builds: [] }, rows: [] };
    showOutcome(sofar, true);
  });
}
