// Every text of the page that is not computed by the core. The captions, hints and
// messages the desktop program's windows have come from its catalogue, by the same
// context and Chinese source, so that the page speaks as the desktop does in either
// language; the page's own texts stand here in both languages.
// "\r" separates the lines of a caption or hint, as in the desktop program.
import type { Language, Translate } from './language';
import { makeOptimizerTexts, useOptimizerTexts } from './optimizer/texts';
import { makeWorkbenchTexts, useWorkbenchTexts } from './workbench/texts';

export function makeTexts(language: Language, tr: Translate) {
  // The main window's texts, and the skill list window's.
  const form1 = (source: string, comment?: string) => tr('TForm1', source, comment);
  const form2 = (source: string) => tr('TForm2', source);
  const own = (zh: string, en: string) => (language === 'zh' ? zh : en);
  const attributes = ['智力', '敏捷', '力量'].map((a) => form1(a));
  const factions = ['近卫1', '近卫2', '天灾1', '天灾2'].map((f) => form1(f));
  const pubHints = ['近卫阵营 智力英雄', '天灾阵营 智力英雄', '近卫阵营 敏捷英雄',
    '天灾阵营 敏捷英雄', '近卫阵营 力量英雄', '天灾阵营 力量英雄'].map((h) => form1(h));
  return {
    language,
    title: own('Vexa模拟器', 'Vexa Simulator'),
    // The tavern buttons after the start-up names them: attribute, then faction.
    tavernCaptions: Array.from({ length: 12 }, (_, i) =>
      `${attributes[Math.floor(i / 4)]}\r${factions[i % 4]}`),
    tavernHints: Array.from({ length: 12 }, (_, i) => pubHints[Math.floor(i / 2)]),
    shopCaptions: [
      '奇迹古树\r(崩碎之穴)', '奎尔瑟兰\r的密室\r(恶魔遗物)', '饰品商人\r希娜', '武器商人',
      '远古兵器', '魅惑遗物', '保护领地', '秘法圣所', '支援法衣', '圣物关口',
      '黑市商人\r雷拉格斯', '[开心超市]'].map((s) => form1(s)),
    infoTab: form1('英雄信息'),
    detailTab: form1('详细信息'),
    baseRows: ['力量', '敏捷', '智力', '攻击力', '射程', '护甲'].map((r) => form1(r)),
    detailRows: ['攻击力', '力量', '敏捷', '智力', '起始护甲', '移动速度', '射程', '射速',
      '攻击前/后摇', '施法前/后摇', '基础攻击间隔', '白天/夜间视野'].map((r) => form1(r)),
    hpMpHint: form1('初始Hp/Mp'),
    level: form1('等级'),
    levelDown: form1('等级降低'),
    levelUp: form1('等级增加'),
    levelHint: form1('当前等级'),
    hpHint: form1('生命值'),
    mpHint: form1('魔法值'),
    attack: form1('攻击力', 'narrow label'),
    armour: form1('护甲', 'narrow label'),
    attributes: ['力量', '敏捷', '智力'].map((a) => form1(a)),
    extrasCaption: form1('附加属性:'),
    extrasHint: form1('英雄将额外获得您输入的数值的属性\r以此近似模拟某些技能和Buff/DeBuff\r' +
      '输入时请不要输入99999...之类的数值...\r输入负数值时,先输入正数值,再加负号\r' +
      '程序没有对负值进行特殊处理,输入负数值时请慎重'),
    extras: [form1('力量'), form1('敏捷'), form1('智力'), form1('护甲', 'narrow label'),
      form1('基础攻击力'), form1('攻击力', 'narrow label')],
    extraHints: ['', '', '', form1('增加一定护甲\r例如龙骑士的龙族血统'),
      form1('增加一定百分比【基础】攻击力\r例如黑暗游侠的强击光环'),
      form1('增加一定的攻击力\r例如月之骑士的月之祝福\r注意:山岭巨人的大招增加的是基础攻击力')],
    extraUnits: ['', '', '', '', '%', form1('点')],
    inventory: form1('物品栏'),
    save: form1('保存信息'),
    skillList: form1('技能列表'),
    skillListTitle: form1('技能列表'),
    spellNotFound: form2('文件未找到  - -！'),
    close: own('关闭', 'Close'),
    // The spells of the skill list window, by their number (1 to 10).
    spells: ['急速冷却', '寒冰之墙', '幽灵漫步', '灵动迅捷', '强袭飓风', '电磁脉冲', '阳炎冲击',
      '熔炉精灵', '浑沌陨石', '超震声波'].map((s) => form2(s)),
    versionLine: '   Vexa 6.72F',
    buildCode: own('构建代码', 'Build code'),
    growthTable: own('成长表 (1-25级)', 'Growth table (levels 1-25)'),
    loading: own('正在载入…', 'Loading…'),
    dataFailed: own('数据载入失败', 'The data did not load'),
    pictureMissing: form1('英雄图片缺失或损坏'),
    // The desktop program's messages for a data store that does not open and for
    // goods whose picture is missing or damaged.
    dataStoreMessage: `${form1('程序初始化错误\r数据库连接失败\r请检查\\data\\hsdata.mdb是否被修改\r' +
      '或者是否正在被另外的应用程序使用\r如果您不能确定出错原因，请重新下载程序（推荐）')}\r` +
      'https://vexasim.example/',
    shopPictureMessage: form1('数据库错误，请检查data\\hsdata.mdb是否可用\r或者\r文件缺失，请检查\\Data\\Image\\Item\\\r' +
      '下是否丢失文件或者有文件损坏'),
    openFolder: own('打开数据文件夹', 'Open a data folder'),
    openFolderHint: own('选择或拖入您自己的Data文件夹(含hsdata.mdb和Image)\r文件只在本机读取,不会上传',
      'Choose or drop your own Data folder (with hsdata.mdb and Image)\r' +
      'The files are read on this device only and never uploaded'),
    folderOpened: own('已打开您的数据文件夹', 'Your data folder is open'),
    languageChoice: own('界面语言', 'Language'),
    // The shortcuts' names, as the desktop program writes them.
    levelUpKeys: 'Ctrl+Up',
    levelDownKeys: 'Ctrl+Down',
    // The build workbench's section (web/src/workbench/texts.ts) and its optimizer
    // panel (web/src/optimizer/texts.ts).
    workbench: makeWorkbenchTexts(language, tr),
    optimizer: makeOptimizerTexts(language, tr),
  };
}

export type Texts = ReturnType<typeof makeTexts>;

// The page's texts in the language it speaks; Chinese until the start-up sets it.
export let texts: Texts = makeTexts('zh', (_context, source) => source);

export function useTexts(language: Language, tr: Translate) {
  texts = makeTexts(language, tr);
  useWorkbenchTexts(texts.workbench);
  useOptimizerTexts(texts.optimizer);
}
