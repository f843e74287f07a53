// The saved builds: save the build on show under a name, load, rename and delete,
// and undo the last delete or overwrite, as on the desktop; kept in the browser's
// storage (store.ts). The build on show is kept as the visit's last build whenever the
// page is hidden or left, and the previous visit's heads the list as "上次的构建".
import type { WorkbenchHost } from './api';
import { button, labelled, option, part } from './dom';
import { LastBuildStore, type NamedBuild, type Outcome, SavedBuildStore } from './store';
import { fill, workbenchTexts as t } from './texts';

export class SavedBuilds {
  readonly root: HTMLDetailsElement;
  readonly store: SavedBuildStore;
  readonly last = new LastBuildStore();
  private readonly list: HTMLSelectElement;
  private readonly name: HTMLInputElement;
  private readonly undoButton: HTMLButtonElement;
  private undo: NamedBuild | null = null;

  constructor(private readonly host: WorkbenchHost, parent: HTMLElement,
    private readonly report: (text: string) => void) {
    const core = host.core;
    this.store = new SavedBuildStore({
      clean: (name) => core.cleanBuildName(name),
      problem: (name) => core.buildNameProblem(name),
      shown: (name) => core.shownBuildName(name),
    });
    this.root = part('wbSaved', t.saved);
    this.list = document.createElement('select');
    this.list.id = 'wbSavedList';
    this.list.size = 6;
    this.list.setAttribute('aria-label', t.savedList);
    this.list.addEventListener('dblclick', () => this.loadSelected());
    this.name = document.createElement('input');
    this.name.id = 'wbSaveName';
    this.name.type = 'text';
    this.undoButton = button('wbUndoSaved', t.undo, () => this.undoChange());
    this.undoButton.disabled = true;
    const row = document.createElement('div');
    row.className = 'wb-row';
    row.append(labelled(t.name, this.name),
      button('wbSaveBuild', t.save, () => this.save(this.name.value)),
      button('wbRenameBuild', t.rename, () => this.rename(this.selected(), this.name.value)),
      button('wbDeleteBuild', t.remove, () => this.remove(this.selected())),
      button('wbLoadBuild', t.load, () => this.loadSelected()),
      this.undoButton);
    this.root.append(this.list, row);
    parent.append(this.root);
    const notice = this.store.load();
    this.show();
    if (notice !== null) {
      this.report(notice);
    }
    // Another tab changed the saved builds.
    window.addEventListener('storage', () => {
      this.store.load();
      this.show();
    });
    // The page is hidden or left: the build on show is this visit's last build.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') {
        this.recordLast();
      }
    });
    window.addEventListener('pagehide', () => this.recordLast());
  }

  // Keeps the build on show as this visit's last build (none before a hero is shown,
  // when the build has no code).
  recordLast() {
    const code = this.host.session.buildCode();
    if (code === '') {
      return;
    }
    const outcome = this.last.record(code);
    if (!outcome.ok) {
      this.report(outcome.reason);
    }
  }

  // The previous visit's last build, as the list shows it; '' for none.
  previousLast(): string {
    return this.last.previous;
  }

  // "上次的构建": the previous visit's last build, shown as the desktop loads it.
  loadLast() {
    const caption = this.host.core.lastBuildCaption();
    const problem = this.host.loadCode(this.last.previous);
    this.report(problem === '' ? fill(t.loaded, caption) : `${caption}: ${problem}`);
  }

  names(): string[] {
    return this.store.builds().map((build) => build.name);
  }

  save(name: string) {
    const clean = this.host.core.cleanBuildName(name);
    if (clean === '') {
      this.report(t.enterName);
      return;
    }
    const code = this.host.session.buildCode();
    const replaced = this.store.find(clean)?.code;
    const outcome = this.store.save(clean, code);
    if (outcome.ok && replaced !== undefined && replaced !== code) {
      this.keepForUndo({ name: clean, code: replaced });
      this.changed(outcome, fill(t.overwritten, clean));
      return;
    }
    this.changed(outcome, fill(t.savedAs, clean));
  }

  // Saves a code under a name, replacing a build of that name (a pin's button).
  saveCode(name: string, code: string) {
    const clean = this.host.core.cleanBuildName(name);
    this.changed(this.store.save(clean, code), fill(t.savedAs, clean));
  }

  load(name: string) {
    if (name === '') {
      this.report(t.chooseOne);
      return;
    }
    const found = this.store.find(name);
    if (found === undefined) {
      this.report(fill(t.noSuchBuild, this.host.core.shownBuildName(this.host.core.cleanBuildName(name))));
      return;
    }
    const problem = this.host.loadCode(found.code);
    this.report(problem === '' ? fill(t.loaded, found.name) : `${found.name}: ${problem}`);
  }

  rename(from: string, to: string) {
    const clean = this.host.core.cleanBuildName(to);
    if (from === '' || clean === '') {
      this.report(t.chooseAndName);
      return;
    }
    this.changed(this.store.rename(from, clean), fill(t.renamed, clean));
  }

  remove(name: string) {
    if (name === '') {
      this.report(t.chooseOne);
      return;
    }
    const code = this.store.find(name)?.code;
    const outcome = this.store.remove(name);
    if (outcome.ok && code !== undefined) {
      this.keepForUndo({ name, code });
    }
    this.changed(outcome, fill(t.removedUndo, name));
  }

  undoChange() {
    if (this.undo === null) {
      this.report(t.nothingToUndo);
      return;
    }
    const before = this.undo;
    const outcome = this.store.save(before.name, before.code);
    if (outcome.ok) {
      this.keepForUndo(null);
    }
    this.changed(outcome, fill(t.restored, before.name));
  }

  select(name: string) {
    this.list.value = name;
  }

  private selected(): string {
    return this.list.selectedOptions[0]?.dataset.last === undefined ? this.list.value : '';
  }

  private loadSelected() {
    if (this.list.selectedOptions[0]?.dataset.last !== undefined) {
      this.loadLast();
    } else {
      this.load(this.selected());
    }
  }

  private keepForUndo(before: NamedBuild | null) {
    this.undo = before;
    this.undoButton.disabled = before === null;
    this.undoButton.title = before === null ? '' : fill(t.undoHint, before.name, before.code);
  }

  private changed(outcome: Outcome, done: string) {
    this.show();
    this.report(outcome.ok ? done : outcome.reason);
  }

  private show() {
    const lastSelected = this.list.selectedOptions[0]?.dataset.last !== undefined;
    const selected = this.list.value;
    const entries = this.store.builds().map((build) => option(`${build.name}  ${build.code}`, build.name));
    if (this.last.previous !== '') {
      // Its value is no name a saved build may have: the core refuses an empty one.
      const last = option(`${this.host.core.lastBuildCaption()}  ${this.last.previous}`, '');
      last.dataset.last = '';
      entries.unshift(last);
    }
    this.list.replaceChildren(...entries);
    if (lastSelected) {
      this.list.selectedIndex = 0;
    } else {
      this.list.value = selected;
      // No entry named so: none selected, not "上次的构建" (whose value is empty).
      if (this.list.value !== selected || selected === '') {
        this.list.selectedIndex = -1;
      }
    }
  }
}
