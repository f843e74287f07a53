// The keyboard, as in the desktop program's main window: every control is reached
// with Tab and Shift+Tab in the window's order; a group of like controls (the
// taverns, the portraits, the hero tabs, the inventory, the goods, the shops, the
// spells) is one stop, which Tab enters where the focus last was, and the arrow keys
// move within it, laid out in rows (Home and End to its ends), passing over hidden
// controls; Enter and Space click, as on any button; Ctrl+Up and Ctrl+Down raise and
// lower the level wherever the focus is.

// A group of like controls with one stop in the Tab order (a roving tabindex).
export class ArrowGroup {
  private stop = 0;
  // Whether the focus was in the group when it last moved: a control hidden while it
  // has the focus hands the focus on.
  private holdsFocus = false;
  private readonly follow: boolean;

  // `controls` in reading order, `columns` to a row, the stop at `first` to begin
  // with; `follow` clicks the control the arrow keys lead to (the tabs of a tab bar
  // change as the focus moves).
  constructor(private readonly controls: HTMLElement[], private readonly columns: number,
    { first = 0, follow = false } = {}) {
    this.follow = follow;
    controls.forEach((control, index) => {
      control.addEventListener('keydown', (event) => this.onKey(event, index));
      control.addEventListener('focus', () => {
        this.holdsFocus = true;
        this.makeStop(index);
      });
      control.addEventListener('blur', (event) => {
        // Leaving for another control; a control hidden under the focus has none.
        if (event.relatedTarget !== null) {
          this.holdsFocus = false;
        }
      });
    });
    this.makeStop(first);
  }

  // After a change of what is shown: a hidden stop gives its place (and the focus, if
  // it had it) to the next control shown, or else to the one before.
  refresh() {
    if (this.shown(this.stop)) {
      return;
    }
    let next = this.firstShown(this.stop + 1, 1);
    if (next < 0) {
      next = this.firstShown(this.stop - 1, -1);
    }
    if (next < 0) {
      return;  // nothing shown: the group is no stop until something is
    }
    const hadFocus = document.activeElement === this.controls[this.stop] ||
      (this.holdsFocus && (document.activeElement === document.body || document.activeElement === null));
    this.makeStop(next);
    if (hadFocus) {
      this.controls[next].focus();
    }
  }

  private shown(index: number) {
    return !this.controls[index].hidden;
  }

  private makeStop(index: number) {
    this.stop = index;
    this.controls.forEach((control, i) => { control.tabIndex = i === index ? 0 : -1; });
  }

  private firstShown(from: number, step: number) {
    for (let i = from; i >= 0 && i < this.controls.length; i += step) {
      if (this.shown(i)) {
        return i;
      }
    }
    return -1;
  }

  private target(from: number, key: string) {
    switch (key) {
      case 'ArrowRight': return this.firstShown(from + 1, 1);
      case 'ArrowLeft': return this.firstShown(from - 1, -1);
      case 'ArrowDown': return this.firstShown(from + this.columns, this.columns);
      case 'ArrowUp': return this.firstShown(from - this.columns, -this.columns);
      case 'Home': return this.firstShown(0, 1);
      case 'End': return this.firstShown(this.controls.length - 1, -1);
      default: return null;
    }
  }

  private onKey(event: KeyboardEvent, index: number) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) {
      return;
    }
    const to = this.target(index, event.key);
    if (to === null) {
      return;
    }
    // At the group's edge the focus stays where it is.
    event.preventDefault();
    if (to >= 0) {
      this.makeStop(to);
      this.controls[to].focus();
      if (this.follow) {
        this.controls[to].click();
      }
    }
  }
}

// Ctrl+Up and Ctrl+Down click the level buttons, whichever control has the focus.
export function addLevelShortcuts(up: HTMLElement, down: HTMLElement) {
  document.addEventListener('keydown', (event) => {
    if (!event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) {
      return;
    }
    const button = event.key === 'ArrowUp' ? up : event.key === 'ArrowDown' ? down : null;
    if (button !== null) {
      event.preventDefault();
      button.click();
    }
  });
}

const controls = (stem: string, count: number) =>
  Array.from({ length: count }, (_, i) => document.getElementById(`${stem}${i + 1}`) as HTMLElement);

// The main window's groups and shortcuts, once its controls exist; returns what puts
// the groups right after a change of what is shown.
export function setUpKeyboard(): () => void {
  const groups = [
    new ArrowGroup(controls('bbtnPub', 12), 12),
    new ArrowGroup(controls('imgHeroFace', 12), 4),
    // The tab bar's stop is the tab on top, the detail tab at the start.
    new ArrowGroup(controls('TabSheet', 6), 6, { first: 1, follow: true }),
    new ArrowGroup(controls('imgItem', 6), 2),
    new ArrowGroup(controls('imgItemFace', 12), 4),
    new ArrowGroup(controls('bbtnShop', 12), 12),
    new ArrowGroup(controls('spell', 10), 2),
  ];
  addLevelShortcuts(document.getElementById('bbtnHeroLvl2') as HTMLElement,
    document.getElementById('bbtnHeroLvl1') as HTMLElement);
  return () => groups.forEach((group) => group.refresh());
}
