// The core module's API as the page uses it (web/core/Bindings.cpp).
import type { CatalogueEntry } from './language';

export interface Session {
  loadTables(heroes: unknown, items: unknown): string;
  showTavern(tavern: number): void;
  selectHero(portrait: number): void;
  showShop(shop: number): void;
  buyGoods(goods: number): void;
  removeItem(slot: number): void;
  clickLevel(step: number): void;
  editExtra(edit: number, text: string): void;
  buildCode(): string;
  loadBuildCode(code: string): string;
  exportFile(versionLine: string, dateTime: string): Uint8Array;
  exportFileName(): string;
  stateJson(): string;
  growthJson(): string;
  growthTextsJson(): string;
  takeMessages(): string[];
  accessibleNamesJson(): string;
}

export interface Core {
  Session: new () => Session;
  spellTextLines(bytes: Uint8Array): string[];
  checkDataStoreHeader(page0: Uint8Array): string;
  figuresJson(): string;
  setLanguage(code: string, entries: CatalogueEntry[]): boolean;
  languageCode(): string;
  accessFigure(caption: string, value: string): string;
  accessExtraBonus(rowCaption: string, fieldCaption: string, unit: string): string;
  accessLevelButtonDescription(hint: string, shortcut: string): string;
  accessSkillText(skill: string): string;
  accessSkillLevels(skill: string): string;
  accessHeroPicture(heroTitle: string): string;
  accessAttackPicture(): string;
  accessArmourPicture(): string;
  accessAttributePicture(): string;
  accessHeroTabs(): string;
  accessSpellText(): string;
}

export interface ControlState {
  text?: string;
  hint?: string;
  visible?: boolean;
  enabled?: boolean;
  fontColor?: string;
  lines?: string[];
}

export interface SessionState {
  hero: Record<string, unknown>;
  controls: Record<string, ControlState>;
  intItemSlot: number[];
  intPubNo: number;
  intShopNo: number;
  messages: string[];
  endRequested: boolean;
}

declare global {
  // Defined by vexa-core.js, loaded before the page's script.
  function createVexaCore(options?: object): Promise<Core>;
}
