// The module's workbench API as the page uses it (web/core/WorkbenchBindings.cpp):
// every figure, caption and text of the workbench comes from these calls.
import type { Core, Session } from '../core';

export interface WorkbenchCore extends Core {
  workbenchChart(session: Session, keys: string[], relative: boolean): string;
  workbenchGrowthCsv(session: Session): Uint8Array;
  setTargetArmour(session: Session, text: string): string;
  targetArmour(session: Session): string;
  lastBuildCaption(): string;
  workbenchCompare(session: Session, pins: string[], baseline: number): string;
  workbenchRanking(session: Session, figure: string, replaceSlot: number, search: string): string;
  workbenchSummary(session: Session): string;
  workbenchBuy(session: Session, serial: number, replaceSlot: number): void;
  goalFiguresJson(): string;
  cleanBuildName(name: string): string;
  buildNameProblem(name: string): string;
  shownBuildName(name: string): string;
  maxPins(): number;
}

export interface Figure {
  key: string;
  caption: string;
}

export interface ChartSeries extends Figure {
  values: (number | null)[];
  texts: string[];
}

export interface Chart {
  level: number;
  title: string;
  relative: boolean;
  valueTitle: string;
  levels: number[];
  series: ChartSeries[];
  scale: { low: number; high: number; step: number; ticks: { value: number; text: string }[] };
  export: { width: number; height: number; csvName: string; pngName: string };
}

export interface TargetArmour {
  low: number;
  high: number;
  decimals: number;
  value: number;
}

export type Verdict = 'better' | 'worse' | 'same' | 'unknown';

export interface PinHeading {
  code: string;
  hero?: string;
  level?: number;
  items?: string[];
  problem?: string;
}

export interface Comparison {
  pins: PinHeading[];
  rows: {
    key: string;
    caption: string;
    better: 'higher' | 'lower' | 'neither';
    current: string;
    pins: { text: string; difference: string; verdict: Verdict }[];
  }[];
}

export interface RankingRow {
  serial: number;
  name: string;
  shop: string;
  price: number;
  value: string;
  gain: string;
  gainPer1000: string;
  numbers: { value: number | null; gain: number | null; gainPer1000: number | null };
}

export interface Ranking {
  figure: string;
  slot: number;
  rows: RankingRow[];
}

// What the workbench needs of the page: the module and its session, the page's own
// way of showing a build code (through the main window's handlers), and of showing
// the session again after the workbench changed the build.
export interface WorkbenchHost {
  core: WorkbenchCore;
  session: Session;
  loadCode(code: string): string;
  changed(): void;
}
