// The native controls the workbench is made of.
export function button(id: string, text: string, onClick: () => void): HTMLButtonElement {
  const made = document.createElement('button');
  made.type = 'button';
  made.id = id;
  made.textContent = text;
  made.addEventListener('click', onClick);
  return made;
}

export function select(id: string, name: string): HTMLSelectElement {
  const made = document.createElement('select');
  made.id = id;
  made.setAttribute('aria-label', name);
  return made;
}

export function option(text: string, value = text): HTMLOptionElement {
  const made = document.createElement('option');
  made.textContent = text;
  made.value = value;
  return made;
}

export function cell(tag: 'th' | 'td', text: string): HTMLTableCellElement {
  const made = document.createElement(tag);
  made.textContent = text;
  return made;
}

export function labelled(text: string, control: HTMLElement): HTMLLabelElement {
  const label = document.createElement('label');
  label.append(text, control);
  return label;
}

// A part of the workbench: a details element headed by its caption, closed at first.
export function part(id: string, caption: string): HTMLDetailsElement {
  const made = document.createElement('details');
  made.id = id;
  made.className = 'wb-part';
  const summary = document.createElement('summary');
  summary.textContent = caption;
  made.append(summary);
  return made;
}
