// The build workbench in the page: the growth chart, pinned builds with their
// differences, the item ranking, the saved builds and the build in words to copy.
// Every figure and text of a build comes from the core (api.ts); each part computes
// only while it is open.
import type { Core, Session } from '../core';
import type { Figure, TargetArmour, WorkbenchCore, WorkbenchHost } from './api';
import { GrowthChart } from './chart';
import { PinnedBuilds } from './compare';
import { button, labelled } from './dom';
import { ItemRanking } from './ranking';
import { SavedBuilds } from './saved';
import { workbenchTexts as t } from './texts';

export interface Workbench {
  // The build on show changed.
  refresh(): void;
  // The target armour the figures are measured against, as the player wrote it.
  targetArmour(): string;
  // The test hook's part: pins, ranking rows, saved build names, the chart.
  state(): object;
}

// The target armour as the player last set it, remembered in the browser.
const kTargetArmourKey = 'vexasim.targetArmour';

// `loadCode` shows a build code through the page's handlers and says why it is
// refused ('' when shown); `changed` shows the session again; `armourChanged` is told
// of a new target armour.
export function startWorkbench(parent: HTMLElement, core: Core, session: Session,
  loadCode: (code: string) => string, changed: () => void,
  armourChanged: (text: string) => void = () => undefined): Workbench {
  const host: WorkbenchHost = { core: core as WorkbenchCore, session, loadCode, changed };
  const root = document.createElement('section');
  root.id = 'workbench';
  root.className = 'workbench';
  root.setAttribute('aria-labelledby', 'wbTitle');
  const title = document.createElement('h2');
  title.id = 'wbTitle';
  title.textContent = t.title;
  const status = document.createElement('p');
  status.id = 'wbStatus';
  status.className = 'wb-status';
  status.setAttribute('role', 'status');
  const report = (text: string) => { status.textContent = text; };
  let copied = '';
  const summary = document.createElement('textarea');
  summary.id = 'wbSummary';
  summary.readOnly = true;
  summary.hidden = true;
  summary.setAttribute('aria-label', t.summary);
  const copy = button('wbCopySummary', t.summary, () => {
    copied = host.core.workbenchSummary(session);
    if (copied === '') {
      report(t.nothingToCopy);
      return;
    }
    summary.value = copied;
    summary.hidden = false;
    // Where the browser refuses the clipboard, the text stays selected to copy by hand.
    summary.select();
    navigator.clipboard?.writeText(copied).then(() => report(t.summaryCopied),
      () => report('')).catch(() => undefined);
  });
  copy.title = t.summaryHint;
  // The target armour, in the desktop box's range and decimals (the core's).
  const range = JSON.parse(host.core.targetArmour(session)) as TargetArmour;
  const armour = document.createElement('input');
  armour.id = 'wbTargetArmour';
  armour.type = 'number';
  armour.min = String(range.low);
  armour.max = String(range.high);
  armour.step = String(10 ** -range.decimals);
  let armourText = '0';
  const remembered = readRemembered();
  if (remembered !== null && host.core.setTargetArmour(session, remembered) === '') {
    armourText = remembered;
  }
  armour.value = armourText;
  armour.addEventListener('change', () => {
    const text = armour.value.trim();
    const problem = host.core.setTargetArmour(session, text);
    if (problem !== '') {
      armour.value = armourText;
      report(problem);
      return;
    }
    armourText = text;
    report('');
    remember(text);
    armourChanged(text);
    host.changed();
  });
  const armourRow = document.createElement('div');
  armourRow.className = 'wb-row';
  armourRow.append(labelled(t.targetArmour, armour), copy);
  root.append(title, armourRow, summary, status);
  parent.append(root);

  const figures = JSON.parse(core.figuresJson()) as Figure[];
  const chart = new GrowthChart(host, root, figures, report);
  // The parts in the desktop's order of tabs; a pin is saved among the saved builds.
  const pins = new PinnedBuilds(host, root, report, (name, code) => saved.saveCode(name, code));
  const ranking = new ItemRanking(host, root, JSON.parse(host.core.goalFiguresJson()) as Figure[], report);
  const saved = new SavedBuilds(host, root, report);
  // The build changed: the open parts follow in the next frame, so that a click
  // shows the main window's texts first and changes in a row are computed once.
  let pending = false;
  const refreshNow = () => {
    pending = false;
    chart.refresh();
    pins.refresh();
    ranking.refresh();
  };
  return {
    refresh() {
      if (!pending) {
        pending = true;
        requestAnimationFrame(() => { if (pending) { refreshNow(); } });
      }
    },
    targetArmour: () => armourText,
    state() {
      if (pending) {
        refreshNow();
      }
      return {
        status: status.textContent,
        copied,
        targetArmour: armourText,
        lastBuild: saved.previousLast(),
        chart: chart.state(),
        ...pins.state(),
        ranking: ranking.state(),
        saved: saved.names(),
      };
    },
  };
}

function readRemembered(): string | null {
  try {
    return localStorage.getItem(kTargetArmourKey);
  } catch {
    return null;
  }
}

// Not remembered where the browser refuses: the armour still holds for this visit.
function remember(text: string) {
  try {
    localStorage.setItem(kTargetArmourKey, text);
  } catch {
    // nothing to lose: the box shows the armour
  }
}
