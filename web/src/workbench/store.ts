// The player's saved builds in the browser's storage: one key holding the whole list
// as versioned JSON (the desktop's file format), written whole at every change, which
// is made on what the key holds at that moment (another tab may have changed it).
// A write the browser refuses (a full storage) leaves the key and the list as they
// were. A stored value that cannot be read as ours is first copied to a key of its
// own and reported, never written over; one of a newer version is only read.
// Entries whose name is no valid name are not listed but stay stored.
import { fill, workbenchTexts as t } from './texts';

export interface NamedBuild {
  name: string;
  code: string;
}

export type Outcome = { ok: true } | { ok: false; reason: string };

// The rule for names, from the core (model/SavedBuildNames).
export interface NameRule {
  clean(name: string): string;
  problem(name: string): string;
  shown(name: string): string;
}

export const kStorageKey = 'vexasim.savedBuilds';
export const kLastBuildKey = 'vexasim.lastBuild';
const kFormat = 'vexasim-builds';
const kVersion = 1;

interface Document {
  format: string;
  version: number;
  builds: unknown[];
  [other: string]: unknown;
}

const refused = (reason: string): Outcome => ({ ok: false, reason });
const done: Outcome = { ok: true };

function storageOrNull(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export class SavedBuildStore {
  private document: Document = { format: kFormat, version: kVersion, builds: [] };
  private listed: { name: string; code: string; index: number }[] = [];
  private readOnly: string | null = null;

  constructor(private readonly names: NameRule, private readonly storage = storageOrNull()) {}

  builds(): NamedBuild[] {
    return this.listed.map(({ name, code }) => ({ name, code }));
  }

  find(name: string): NamedBuild | undefined {
    const clean = this.names.clean(name);
    return this.builds().find((build) => build.name === clean);
  }

  // Reads the key again; a notice when its value was set aside, is of a newer
  // version or holds entries that are not listed.
  load(): string | null {
    this.readOnly = null;
    if (this.storage === null) {
      this.readOnly = t.storageUnavailable;
      this.adopt({ format: kFormat, version: kVersion, builds: [] });
      return t.storageUnavailable;
    }
    const raw = this.storage.getItem(kStorageKey);
    const parsed = raw === null ? { format: kFormat, version: kVersion, builds: [] } : parse(raw);
    if (parsed === null) {
      return this.setAside(raw as string);
    }
    if (parsed.version > kVersion) {
      this.readOnly = t.storageNewer;
    }
    const skipped = this.adopt(parsed);
    if (this.readOnly !== null) {
      return this.readOnly;
    }
    return skipped > 0 ? fill(t.storageSkipped, skipped) : null;
  }

  save(name: string, code: string): Outcome {
    const clean = this.names.clean(name);
    const problem = this.names.problem(clean);
    if (problem !== '') {
      return refused(problem);
    }
    return this.change((entries) => {
      const listed = this.listed.find((build) => build.name === clean);
      if (listed) {
        entries[listed.index] = { ...(entries[listed.index] as object), code };
      } else {
        entries.push({ name: clean, code });
      }
      return done;
    });
  }

  rename(from: string, to: string): Outcome {
    const source = this.names.clean(from);
    const target = this.names.clean(to);
    return this.change((entries) => {
      const listed = this.listed.find((build) => build.name === source);
      if (!listed) {
        return refused(fill(t.noSuchBuild, this.names.shown(source)));
      }
      if (target === source) {
        return done;
      }
      const problem = this.names.problem(target);
      if (problem !== '') {
        return refused(problem);
      }
      if (this.listed.some((build) => build.name === target)) {
        return refused(fill(t.nameTaken, target));
      }
      entries[listed.index] = { ...(entries[listed.index] as object), name: target };
      return done;
    });
  }

  remove(name: string): Outcome {
    const clean = this.names.clean(name);
    return this.change((entries) => {
      const listed = this.listed.find((build) => build.name === clean);
      if (!listed) {
        return refused(fill(t.noSuchBuild, this.names.shown(clean)));
      }
      entries.splice(listed.index, 1);
      return done;
    });
  }

  // Reads the key, lets `apply` change a copy of its entries or refuse, and writes the
  // whole document; the list is what the key holds afterwards.
  private change(apply: (entries: unknown[]) => Outcome): Outcome {
    this.load();
    if (this.readOnly !== null) {
      return refused(this.readOnly);
    }
    const entries = [...this.document.builds];
    const outcome = apply(entries);
    if (!outcome.ok) {
      return outcome;
    }
    const next: Document = { ...this.document, format: kFormat, version: kVersion, builds: entries };
    const written = this.write(kStorageKey, JSON.stringify(next));
    if (!written.ok) {
      return written;
    }
    this.adopt(next);
    return done;
  }

  private write(key: string, value: string): Outcome {
    return writeItem(this.storage as Storage, key, value);
  }

  // Copies a value that is not ours to a key of its own, so that nothing of it is
  // lost, and starts from an empty list; when even that copy fails, nothing is
  // written at all.
  private setAside(raw: string): string {
    const aside = `${kStorageKey}.damaged-${new Date().toISOString()}`;
    this.adopt({ format: kFormat, version: kVersion, builds: [] });
    const copied = this.write(aside, raw);
    if (!copied.ok) {
      this.readOnly = copied.reason;
      return copied.reason;
    }
    (this.storage as Storage).removeItem(kStorageKey);
    return fill(t.storageDamaged, aside);
  }

  // Lists the valid entries of a document; the number of those that are not.
  private adopt(document: Document): number {
    this.document = document;
    this.listed = [];
    document.builds.forEach((entry, index) => {
      const { name, code } = (entry ?? {}) as { name?: unknown; code?: unknown };
      if (typeof name !== 'string' || typeof code !== 'string') {
        return;
      }
      const clean = this.names.clean(name);
      if (this.names.problem(clean) === '' && !this.listed.some((b) => b.name === clean)) {
        this.listed.push({ name: clean, code, index });
      }
    });
    return document.builds.length - this.listed.length;
  }
}

// Writes a key whole; what the browser refuses (a full storage) leaves it as it was.
function writeItem(storage: Storage, key: string, value: string): Outcome {
  try {
    storage.setItem(key, value);
    return done;
  } catch (error) {
    const full = error instanceof DOMException &&
      (error.name === 'QuotaExceededError' || error.code === 22);
    return refused(full ? t.storageFull : t.storageUnavailable);
  }
}

// The last build of a visit, kept under a key of its own as the desktop keeps the last
// build of a run: the previous visit's is read once, when the page starts, and stays
// what the list shows however often this visit records its own.
export class LastBuildStore {
  readonly previous: string;

  constructor(private readonly storage = storageOrNull()) {
    let stored: string | null = null;
    try {
      stored = storage?.getItem(kLastBuildKey) ?? null;
    } catch {
      stored = null;
    }
    this.previous = stored ?? '';
  }

  // Keeps `code` as this visit's last build, written whole.
  record(code: string): Outcome {
    if (this.storage === null) {
      return refused(t.storageUnavailable);
    }
    return writeItem(this.storage, kLastBuildKey, code);
  }
}

// The document of a stored value, or null when it is not one of ours (not JSON, not
// our format, no version or an older one, no list of builds).
function parse(raw: string): Document | null {
  let value: unknown;
  try {
    value = JSON.parse(raw);
  } catch {
    return null;
  }
  if (typeof value !== 'object' || value === null || Array.isArray(value)) {
    return null;
  }
  const document = value as Document;
  if (document.format !== kFormat || typeof document.version !== 'number' ||
    document.version < kVersion || !Array.isArray(document.builds)) {
    return null;
  }
  return document;
}
