// The saved builds: save the build on show under a name, load, rename and delete,
// and undo the last delete or overwrite, as on the desktop; kept in the browser's
// storage (store.ts).
import type { WorkbenchHost } from './api';
import { button, labelled, option } from './dom';
import { type NamedBuild, type Outcome, SavedBuildStore } from './store';
import { fill, workbenchTexts as t } from './texts';

export class SavedBuilds {
  readonly root: HTMLDetailsElement;
  readonly store: SavedBuildStore;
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
    this.root = document.createElement('details');
    this.root.id = 'wbSaved';
    this.root.className = 'wb-part';
    const summary = document.createElement('summary');
    summary.textContent = t.saved;
    this.list = document.createElement('select');
    this.list.id = 'wbSavedList';
    this.list.size = 6;
    this.list.setAttribute('aria-label', t.savedList);
    this.list.addEventListener('dblclick', () => this.load(this.selected()));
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
      button('wbLoadBuild', t.load, () => this.load(this.selected())),
      this.undoButton);
    this.root.append(summary, this.list, row);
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
    return this.list.value;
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
    const selected = this.list.value;
    this.list.replaceChildren(...this.store.builds().map((build) =>
      option(`${build.name}  ${build.code}`, build.name)));
    this.list.value = selected;
  }
}
