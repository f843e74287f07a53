// The core module's optimizer (web/core/OptimizerBindings.cpp) and the messages
// between the page and the optimizer's worker.
import type { CatalogueEntry } from '../language';

// A search: the build code of the hero, level and extras searched for (and compared
// with), the goal's figure key (none for the weights alone), and the options by
// their command-line names without "--": texts, and true for the flags.
export interface SearchRequest {
  code: string;
  figure?: string;
  options: Record<string, string | boolean>;
}

export interface CoreOptimizer {
  loadTables(heroes: unknown, items: unknown): string;
  check(request: SearchRequest): string;
  // The search cancels itself where progress returns true.
  run(request: SearchRequest,
    progress: (fraction: number, considered: number, found: string) => boolean | undefined): string;
  catalogJson(code: string): string;
  // The items of catalogJson that a player's search finds.
  foundJson(code: string, search: string): string;
}

export interface OptimizerCore {
  Optimizer: new () => CoreOptimizer;
  goalFiguresJson(): string;
  setLanguage(code: string, entries: CatalogueEntry[]): boolean;
}

// The page's language and the catalogue's entries, for the worker's own module.
export interface InterfaceLanguage {
  code: string;
  entries: CatalogueEntry[];
}

// What the core's run returns (and its progress's `found`): the report as
// `vexadata optimize --format json` writes it, with the workbench's texts of each
// build found; or why the problem cannot be searched.
export interface FoundBuild {
  rank: number;
  price: number;
  code: string;
}
export interface Outcome {
  error?: string;
  report?: { proven: boolean; ending: string; considered: number; evaluated: number;
    builds: FoundBuild[] };
  // The texts of the result table's columns, in its order.
  rows?: { rank: string; value: string; price: string; items: string; code: string; changes: string }[];
}

export interface CatalogItem {
  serial: number;
  name: string;
  shop: number;
  sold: boolean;
  raises: string[];
}

export interface Tables {
  heroes: unknown;
  items: unknown;
}

// `cancel`, where the page is cross-origin isolated: a flag in shared memory that the
// page sets to 1 to cancel the search. The answer's `threads`: those the worker
// searched on.
export type ToWorker = { tables: Tables; request: SearchRequest; language: InterfaceLanguage;
  cancel?: Int32Array };
export type ToPage =
  | { kind: 'progress'; fraction: number; considered: number; found: string }
  | { kind: 'done'; outcome: string; threads: number };
