// Every text of the page that is not computed by the core: the classic window's
// captions, hints and messages, in one place so that another language can follow.
// "\r" separates the lines of a caption or hint, as in the desktop program.
import { workbenchTexts } from './workbench/texts';

export const texts = {
  title: 'Vexa模拟器',
  // The tavern buttons after the start-up names them: attribute, then faction.
  tavernCaptions: Array.from({ length: 12 }, (_, i) =>
    `${['智力', '敏捷', '力量'][Math.floor(i / 4)]}\r${['近卫1', '近卫2', '天灾1', '天灾2'][i % 4]}`),
  tavernHints: Array.from({ length: 12 }, (_, i) =>
    ['近卫阵营 智力英雄', '天灾阵营 智力英雄', '近卫阵营 敏捷英雄',
      '天灾阵营 敏捷英雄', '近卫阵营 力量英雄', '天灾阵营 力量英雄'][Math.floor(i / 2)]),
  shopCaptions: [
    '奇迹古树\r(崩碎之穴)', '奎尔瑟兰\r的密室\r(恶魔遗物)', '饰品商人\r希娜', '武器商人',
    '远古兵器', '魅惑遗物', '保护领地', '秘法圣所', '支援法衣', '圣物关口',
    '黑市商人\r雷拉格斯', '[开心超市]'],
  infoTab: '英雄信息',
  detailTab: '详细信息',
  baseRows: ['力量', '敏捷', '智力', '攻击力', '射程', '护甲'],
  detailRows: ['攻击力', '力量', '敏捷', '智力', '起始护甲', '移动速度', '射程', '射速',
    '攻击前/后摇', '施法前/后摇', '基础攻击间隔', '白天/夜间视野'],
  hpMpHint: '初始Hp/Mp',
  level: '等级',
  levelDown: '等级降低',
  levelUp: '等级增加',
  levelHint: '当前等级',
  hpHint: '生命值',
  mpHint: '魔法值',
  attack: '攻击力',
  armour: '护甲',
  attributes: ['力量', '敏捷', '智力'],
  extrasCaption: '附加属性:',
  extrasHint: '英雄将额外获得您输入的数值的属性\r以此近似模拟某些技能和Buff/DeBuff\r' +
    '输入时请不要输入99999...之类的数值...\r输入负数值时,先输入正数值,再加负号\r' +
    '程序没有对负值进行特殊处理,输入负数值时请慎重',
  extras: ['力量', '敏捷', '智力', '护甲', '基础攻击力', '攻击力'],
  extraHints: ['', '', '', '增加一定护甲\r例如龙骑士的龙族血统',
    '增加一定百分比【基础】攻击力\r例如黑暗游侠的强击光环',
    '增加一定的攻击力\r例如月之骑士的月之祝福\r注意:山岭巨人的大招增加的是基础攻击力'],
  extraUnits: ['', '', '', '', '%', '点'],
  inventory: '物品栏',
  save: '保存信息',
  skillList: '技能列表',
  skillListTitle: '技能列表',
  spellNotFound: '文件未找到  - -！',
  close: '关闭',
  // The spells of the skill list window, by their number (1 to 10).
  spells: ['急速冷却', '寒冰之墙', '幽灵漫步', '灵动迅捷', '强袭飓风', '电磁脉冲', '阳炎冲击',
    '熔炉精灵', '浑沌陨石', '超震声波'],
  versionLine: '   Vexa 6.72F',
  buildCode: '构建代码',
  growthTable: '成长表 (1-25级)',
  loading: '正在载入…',
  dataFailed: '数据载入失败',
  pictureMissing: '英雄图片缺失或损坏',
  // The desktop program's messages for a data store that does not open and for
  // goods whose picture is missing or damaged.
  dataStoreMessage: '程序初始化错误\r数据库连接失败\r请检查\\data\\hsdata.mdb是否被修改\r' +
    '或者是否正在被另外的应用程序使用\r如果您不能确定出错原因，请重新下载程序（推荐）\r' +
    'https://vexasim.example/',
  shopPictureMessage: '数据库错误，请检查data\\hsdata.mdb是否可用\r或者\r文件缺失，请检查\\Data\\Image\\Item\\\r' +
    '下是否丢失文件或者有文件损坏',
  openFolder: '打开数据文件夹',
  openFolderHint: '选择或拖入您自己的Data文件夹(含hsdata.mdb和Image)\r文件只在本机读取,不会上传',
  folderOpened: '已打开您的数据文件夹',
  // The build workbench's section (web/src/workbench/texts.ts).
  workbench: workbenchTexts,
};
