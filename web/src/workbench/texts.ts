// The workbench's texts ("%1" and "%2" stand for what the message names). Those the
// desktop workbench has come from its catalogue, by the context and Chinese source of
// its tab or window, as texts.ts does for the main window; the page's own texts stand
// here in both languages. The figures, their captions and every text of a build come
// from the core.
import type { Language, Translate } from '../language';

export function makeWorkbenchTexts(language: Language, tr: Translate) {
  const own = (zh: string, en: string) => (language === 'zh' ? zh : en);
  const window = (source: string) => tr('ui::WorkbenchWindow', source);
  const compareTab = (source: string) => tr('ui::CompareTab', source);
  const rankingTab = (source: string) => tr('ui::RankingTab', source);
  const savedTab = (source: string) => tr('ui::SavedTab', source);
  const figuresTab = (source: string) => tr('ui::FiguresTab', source);
  const sheet = (source: string) => tr('SheetModels', source);
  const chart = (source: string) => tr('GrowthChart', source);
  const growthTab = (source: string) => tr('GrowthTab', source);
  return {
    title: window('构建工作台'),
    growthChart: window('成长'),
    chartFigures: own('图表项目', 'Figures on the chart'),
    chartAria: own('成长图表', 'Growth chart'),
    currentLevel: chart('当前等级 %1'),
    level: chart('等级'),
    relative: growthTab('按等级1 = 100 比较'),
    relativeHint: growthTab('每个项目除以它在等级1的数值: 大小不同的项目可放在一起看'),
    exportCsv: growthTab('导出CSV...'),
    exportChart: growthTab('导出图表PNG...'),
    exported: growthTab('已导出 %1'),
    cannotWrite: growthTab('无法写入 %1'),
    cannotDraw: growthTab('无法生成图表 %1'),
    targetArmour: figuresTab('目标护甲:'),
    compare: window('对比'),
    pin: compareTab('固定当前构建'),
    pinName: compareTab('固定%1'),
    pinChoice: own('选择固定的构建', 'Choose a pinned build'),
    pinLabel: window('固定%1\n%2 %3级\n%4'),
    noItems: window('无物品'),
    itemSeparator: window('、'),
    tooManyPins: window('最多只能固定 %1 个构建'),
    pinned: window('已固定为固定%1'),
    unpin: compareTab('取消固定'),
    unpinned: window('已取消固定%1'),
    loadPin: compareTab('载入'),
    copyPin: compareTab('复制代码'),
    copied: `${window('已复制 ')}%1`,
    savePin: compareTab('保存'),
    pinSavedName: window('固定%1 %2'),
    noPin: window('没有固定%1'),
    pinLoaded: window('已载入固定%1'),
    baseline: compareTab('差值基准:'),
    baselineCurrent: compareTab('当前构建'),
    direction: sheet('方向'),
    current: sheet('当前'),
    difference: sheet('差值%1(固定-%2)'),
    higher: sheet('越大越好'),
    lower: sheet('越小越好'),
    ranking: window('物品排行'),
    rankFigure: rankingTab('项目:'),
    replaceSlot: rankingTab('物品栏满时替换:'),
    slotName: rankingTab('第%1格'),
    find: rankingTab('查找:'),
    findHint: tr('ItemPicker', '物品名称、商店(如 商店3)、数值(如 敏捷)或编号'),
    buyHint: own('在主窗口买下该物品', 'Buy this item in the main window'),
    bought: window('已买下 %1'),
    rankingHeadings: ['物品', '编号', '商店', '价格', '数值', '增益', '每1000金增益']
      .map((heading) => tr('RankingModel', heading)),
    saved: window('已存构建'),
    savedList: own('已存构建列表', 'List of saved builds'),
    name: savedTab('名称:'),
    save: savedTab('保存当前构建'),
    rename: savedTab('重命名'),
    remove: savedTab('删除'),
    load: savedTab('载入'),
    undo: savedTab('撤销'),
    undoHint: savedTab('恢复 %1  %2'),
    enterName: window('请先输入名称'),
    savedAs: window('已保存 %1'),
    overwritten: window('已覆盖 %1 (可撤销)'),
    noSuchBuild: window('没有名为 %1 的构建'),
    nameTaken: tr('SavedBuilds', '已有名为 %1 的构建'),
    loaded: window('已载入 %1'),
    chooseAndName: window('请选择一个已存构建并输入新名称'),
    renamed: window('已重命名为 %1'),
    chooseOne: window('请选择一个已存构建'),
    removedUndo: window('已删除 %1 (可撤销)'),
    nothingToUndo: window('没有可撤销的删除或覆盖'),
    restored: window('已恢复 %1'),
    summary: figuresTab('复制构建说明'),
    summaryHint: figuresTab('英雄、等级、物品名称、额外属性和主要数值, 以文字复制'),
    summaryCopied: window('已复制构建说明'),
    nothingToCopy: window('没有可复制的构建'),
    // The browser's storage, where the desktop has its file of saved builds.
    storageFull: own('浏览器存储空间不足, 未能保存; 已存构建保持不变',
      'The browser\'s storage is full: not saved; the saved builds are as they were'),
    storageUnavailable: own('浏览器不允许存储, 已存构建无法保存',
      'The browser does not allow storage: saved builds cannot be kept'),
    storageDamaged: own('已存构建数据损坏, 已另存为 %1, 从空列表开始',
      'The saved builds were damaged; they are kept aside as %1 and the list starts empty'),
    storageNewer: own('已存构建来自更新的版本, 只能读取',
      'The saved builds come from a newer version and can only be read'),
    storageSkipped: own('有 %1 个已存构建无法列出, 仍保留在存储中',
      '%1 saved builds cannot be listed; they stay in the storage'),
  };
}

export type WorkbenchTexts = ReturnType<typeof makeWorkbenchTexts>;

// The workbench's texts in the page's language: Chinese until the start-up sets them
// (useTexts in texts.ts).
export let workbenchTexts: WorkbenchTexts = makeWorkbenchTexts('zh', (_context, source) => source);

export function useWorkbenchTexts(shown: WorkbenchTexts) {
  workbenchTexts = shown;
}

// A text with its "%1", "%2", ... filled in.
export function fill(text: string, ...values: (string | number)[]): string {
  return text.replace(/%(\d)/g, (_, n: string) => String(values[Number(n) - 1]));
}
