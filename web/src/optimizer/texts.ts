// The optimizer panel's texts: the workbench's optimizer tab's captions and status
// lines ("%1" and "%2" stand for the numbers) from the desktop program's catalogue, by
// the tab's context and Chinese source; the page's own texts in both languages.
import type { Language, Translate } from '../language';

export function makeOptimizerTexts(language: Language, tr: Translate) {
  const own = (zh: string, en: string) => (language === 'zh' ? zh : en);
  const tab = (source: string) => tr('ui::OptimizerTab', source);
  const picker = (source: string) => tr('ItemPicker', source);
  return {
    title: own('配装优化', 'Build optimizer'),
    goal: tab('目标'),
    weighted: tab('加权组合'),
    weights: tab('权重'),
    weightsHint: tab('每个数值一个单位的权重，例如 dps=40 表示 1 点每秒伤害值 40'),
    targetArmour: tab('目标护甲'),
    budget: tab('预算'),
    gold: tab(' 金').trim(),
    keep: picker('保留物品'),
    exclude: picker('排除物品'),
    itemsHint: own('物品的编号或名称，以逗号分隔', 'Items by serial number or name, separated by commas'),
    findItem: own('查找物品', 'Find an item'),
    findItemHint: own('名称、编号、商店(商店3)或提高的数值(敏捷)',
      'Name, number, shop (Shop 3) or a figure it raises (Agility)'),
    keepButton: own('保留', 'Keep'),
    excludeButton: own('排除', 'Exclude'),
    unique: tab('每件物品至多一件'),
    allItems: tab('包括商店不出售的物品'),
    top: tab('配装数'),
    start: tab('开始搜索'),
    cancel: tab('取消'),
    progress: own('搜索进度', 'Search progress'),
    workerFailed: own('优化器无法在此浏览器中运行', 'The optimizer cannot run in this browser'),
    searching: tab('正在搜索……'),
    searchingCount: tab('正在搜索……已考察 %1 套配装'),
    proven: tab('已证明最优'),
    timedOut: tab('已到时间限制：目前找到的最好配装，未证明最优'),
    cancelled: tab('已取消：目前找到的最好配装，未证明最优'),
    counts: tab('；考察 %1 套配装，精确计算 %2 套'),
    columns: [...['名次', '目标值', '价格', '物品', '构建代码', '较当前构建的变化'].map(tab), ''],
    changesHint: own('与当前构建(英雄、等级和物品)相比',
      'Compared with the current build (the hero, level and items)'),
    load: own('载入', 'Load'),
    loadHint: own('在页面中显示此配装', 'Show this build on the page'),
    shop: picker('商店%1'),
    raisesSeparator: picker('、'),
    notSold: own('不出售', 'not sold'),
  };
}

export type OptimizerTexts = ReturnType<typeof makeOptimizerTexts>;

// The panel's texts in the page's language: Chinese until the start-up sets them
// (useTexts in texts.ts).
export let optimizerTexts: OptimizerTexts = makeOptimizerTexts('zh', (_context, source) => source);

export function useOptimizerTexts(shown: OptimizerTexts) {
  optimizerTexts = shown;
}
