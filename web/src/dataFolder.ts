// A player's own data folder, read in the page and never sent anywhere: its
// hsdata.mdb (any case) becomes the same tables the page loads for the sample data,
// and its pictures are found by their names in the folder.
import MDBReader from 'mdb-reader';
import { Buffer } from 'buffer';
import type { Core } from './core';

export interface Column { name: string; type: string }
export interface TableJson { name: string; columns: Column[]; rows: unknown[][] }

// A data folder's tables and its files by their lower-case path below the folder
// that holds hsdata.mdb ("image/hero/1/1.jpg").
export interface DataFolder { heroes: TableJson; items: TableJson; files: Map<string, File> }

// One file of the folder and its path in the folder ("Data/Image/Hero/1/1.jpg").
export interface FolderFile { path: string; file: File }

// The column types of the exported tables, by mdb-reader's names.
const typeNames: Record<string, string> = {
  boolean: 'bool', byte: 'byte', integer: 'integer', long: 'long', float: 'single',
  double: 'double', text: 'text', memo: 'memo',
};

const kPageSize = 4096;

// Why the folder cannot be used, in the program's words (`reason` says more).
export class DataFolderError extends Error {
  constructor(readonly reason: string) {
    super(reason);
  }
}

function tableOf(reader: MDBReader, name: string, needed: Column[]): TableJson {
  const found = reader.getTableNames().find((t) => t.toLowerCase() === name.toLowerCase());
  if (found === undefined) {
    throw new DataFolderError(`no table ${name}`);
  }
  const table = reader.getTable(found);
  const columns = table.getColumns().map((c) => ({ name: c.name, type: typeNames[c.type] ?? c.type }));
  for (const column of needed) {
    if (!columns.some((c) => c.name.toLowerCase() === column.name.toLowerCase())) {
      throw new DataFolderError(`no column ${column.name} in ${name}`);
    }
  }
  const rows = table.getData().map((row) => columns.map((c) => {
    const value = row[c.name];
    return value === undefined ? null : value;
  }));
  return { name, columns, rows };
}

// Reads the folder's data store after the module's header and password check. The
// tables must have every column of `heroColumns` and `itemColumns`.
export async function readDataFolder(found: FolderFile[], core: Core, heroColumns: Column[],
  itemColumns: Column[]): Promise<DataFolder> {
  const stores = found.filter((f) => /(^|\/)hsdata\.mdb$/i.test(f.path))
    .sort((a, b) => a.path.split('/').length - b.path.split('/').length);
  if (stores.length === 0) {
    throw new DataFolderError('the folder has no hsdata.mdb');
  }
  const store = stores[0];
  const base = store.path.slice(0, store.path.length - 'hsdata.mdb'.length).toLowerCase();
  const bytes = new Uint8Array(await store.file.arrayBuffer());
  const problem = core.checkDataStoreHeader(bytes.subarray(0, kPageSize));
  if (problem !== '') {
    throw new DataFolderError(problem);
  }
  let heroes: TableJson;
  let items: TableJson;
  try {
    const reader = new MDBReader(Buffer.from(bytes.buffer, bytes.byteOffset, bytes.byteLength));
    heroes = tableOf(reader, 'HeroData', heroColumns);
    items = tableOf(reader, 'ItemData', itemColumns);
  } catch (error) {
    throw error instanceof DataFolderError ? error : new DataFolderError(String(error));
  }
  const files = new Map<string, File>();
  for (const { path, file } of found) {
    const lower = path.toLowerCase();
    if (lower.startsWith(base)) {
      files.set(lower.slice(base.length), file);
    }
  }
  return { heroes, items, files };
}

// The files a folder picker gives, with their paths in the folder.
export const pickedFiles = (list: FileList): FolderFile[] =>
  Array.from(list, (file) => ({ path: file.webkitRelativePath || file.name, file }));

async function entryFiles(entry: FileSystemEntry, into: FolderFile[]): Promise<void> {
  if (entry.isFile) {
    const file = await new Promise<File>((resolve, reject) => {
      (entry as FileSystemFileEntry).file(resolve, reject);
    });
    into.push({ path: entry.fullPath.replace(/^\//, ''), file });
    return;
  }
  const reader = (entry as FileSystemDirectoryEntry).createReader();
  for (;;) {
    const batch = await new Promise<FileSystemEntry[]>((resolve, reject) => {
      reader.readEntries(resolve, reject);
    });
    if (batch.length === 0) {
      return;
    }
    for (const child of batch) {
      await entryFiles(child, into);
    }
  }
}

// The files of what was dropped: folders with everything below them, and files.
export async function droppedFiles(transfer: DataTransfer): Promise<FolderFile[]> {
  const entries = Array.from(transfer.items, (item) => item.webkitGetAsEntry())
    .filter((entry): entry is FileSystemEntry => entry !== null);
  if (entries.length === 0) {
    return Array.from(transfer.files, (file) => ({ path: file.name, file }));
  }
  const found: FolderFile[] = [];
  for (const entry of entries) {
    await entryFiles(entry, found);
  }
  return found;
}
