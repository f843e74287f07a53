// The language the page speaks: Chinese, the classic texts, or English from the
// desktop program's own catalogue (ui/translations/vexasim_en.ts, converted at build
// time into i18n/en.json by web/catalogue.mjs). The page's address may ask for one
// (?lang=zh|en); otherwise the choice made on the page, remembered in the browser;
// otherwise the browser's languages: Chinese for zh and its regions, English for
// every other.
export type Language = 'zh' | 'en';

export interface CatalogueEntry { context: string; source: string; comment: string; translation: string }
export interface Catalogue { language: string; entries: CatalogueEntry[] }

// A text of the desktop program's windows in the page's language, by its context
// ("TForm1"), its Chinese source and the comment that tells two uses apart.
export type Translate = (context: string, source: string, comment?: string) => string;

const storageKey = 'vexasim.language';

const isLanguage = (code: string | null): code is Language => code === 'zh' || code === 'en';

export function languageOfBrowser(languages: readonly string[]): Language {
  const first = languages[0] ?? '';
  return /^zh($|[-_])/i.test(first) ? 'zh' : 'en';
}

function rememberedLanguage(): Language | null {
  try {
    const stored = localStorage.getItem(storageKey);
    return isLanguage(stored) ? stored : null;
  } catch {
    return null;  // storage refused (private mode, a policy)
  }
}

export function chosenLanguage(): Language {
  const asked = new URLSearchParams(location.search).get('lang');
  if (isLanguage(asked)) {
    return asked;
  }
  return rememberedLanguage() ?? languageOfBrowser(navigator.languages ?? [navigator.language]);
}

// Remembers the player's choice, and opens the page again in that language with the
// same build; the language of the address gives way to the choice.
export function switchLanguage(language: Language) {
  try {
    localStorage.setItem(storageKey, language);
  } catch {
    // not remembered: the address below still carries the choice
  }
  const address = new URL(location.href);
  address.searchParams.set('lang', language);
  location.assign(address.href);
}

// The translation function of a catalogue: an entry's translation, or the source
// where the catalogue has none (as Qt's translator answers).
export function translator(catalogue: Catalogue | null): Translate {
  if (catalogue === null) {
    return (_context, source) => source;
  }
  const texts = new Map<string, string>();
  const key = (context: string, source: string, comment: string) => `${context}\u0000${source}\u0000${comment}`;
  for (const entry of catalogue.entries) {
    texts.set(key(entry.context, entry.source, entry.comment), entry.translation);
  }
  // A text asked for with a comment falls back to the one without, as in Qt.
  return (context, source, comment = '') => texts.get(key(context, source, comment)) ??
    texts.get(key(context, source, '')) ?? source;
}

export async function loadCatalogue(language: Language): Promise<Catalogue | null> {
  if (language === 'zh') {
    return null;
  }
  const response = await fetch(`i18n/${language}.json`);
  if (!response.ok) {
    throw new Error(`i18n/${language}.json: ${response.status}`);
  }
  return response.json() as Promise<Catalogue>;
}

// The choice of language on the page, named as the desktop program's about menu
// names its entries.
export function buildLanguageChoice(root: HTMLElement, language: Language, caption: string) {
  const label = document.createElement('label');
  label.className = 'languagechoice';
  const text = document.createElement('span');
  text.textContent = caption;
  const choice = document.createElement('select');
  choice.id = 'languageChoice';
  for (const [code, name] of [['zh', '中文 (Chinese)'], ['en', 'English (英文)']]) {
    const option = document.createElement('option');
    option.value = code;
    option.textContent = name;
    option.lang = code === 'zh' ? 'zh-CN' : 'en';
    choice.append(option);
  }
  choice.value = language;
  choice.addEventListener('change', () => {
    if (isLanguage(choice.value)) {
      switchLanguage(choice.value);
    }
  });
  label.append(text, choice);
  root.append(label);
}
