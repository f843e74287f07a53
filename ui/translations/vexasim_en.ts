<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>，价格 </source>
        <translation>, price </translation>
    </message>
    <message>
        <source>物品栏 </source>
        <translation>Inventory slot </translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>，快捷键 </source>
        <translation>, shortcut </translation>
    </message>
    <message>
        <source> 说明</source>
        <translation> description</translation>
    </message>
    <message>
        <source> 各级数据</source>
        <translation> by level</translation>
    </message>
    <message>
        <source> 头像</source>
        <translation> portrait</translation>
    </message>
    <message>
        <source>攻击力详情</source>
        <translation>Damage details</translation>
    </message>
    <message>
        <source>护甲详情</source>
        <translation>Armour details</translation>
    </message>
    <message>
        <source>英雄属性</source>
        <translation>Hero attribute</translation>
    </message>
    <message>
        <source>关于本程序</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>英雄资料</source>
        <translation>Hero details</translation>
    </message>
    <message>
        <source>上次保存的信息</source>
        <translation>Last saved information</translation>
    </message>
    <message>
        <source>技能说明</source>
        <translation>Skill description</translation>
    </message>
</context>
<context>
    <name>BuildCode</name>
    <message>
        <source>这不是构建代码(应形如 %1)</source>
        <translation>This is not a build code (it should look like %1)</translation>
    </message>
    <message>
        <source>构建代码的版本未知,本程序只认识 VX1</source>
        <translation>Unknown build code version: this program reads VX1 only</translation>
    </message>
    <message>
        <source>构建代码的校验不符,可能有字符抄错了</source>
        <translation>The build code&apos;s check does not match: a character may be mistyped</translation>
    </message>
    <message>
        <source>构建代码的等级 %1 不在 %2-%3 之内</source>
        <translation>The build code&apos;s level %1 is outside %2-%3</translation>
    </message>
    <message>
        <source>构建代码的附加值 %1 不在 %2 到 %3 之内</source>
        <translation>The build code&apos;s extra %1 is outside %2 to %3</translation>
    </message>
    <message>
        <source>构建代码的写法不对,这个构建应写作 %1</source>
        <translation>The build code is spelt another way: this build is written %1</translation>
    </message>
    <message>
        <source>数据中没有编号为 %1 的英雄</source>
        <translation>The data has no hero number %1</translation>
    </message>
    <message>
        <source>数据中没有编号为 %1 的物品</source>
        <translation>The data has no item number %1</translation>
    </message>
    <message>
        <source>物品 %1 不在商店的 1-144 号之内</source>
        <translation>Item %1 is outside the shops&apos; numbers 1-144</translation>
    </message>
</context>
<context>
    <name>BuildFigures</name>
    <message>
        <source>等级</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>力量</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>敏捷</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>生命</source>
        <translation>Hit points</translation>
    </message>
    <message>
        <source>魔法</source>
        <translation>Mana</translation>
    </message>
    <message>
        <source>攻击力</source>
        <translation>Attack damage</translation>
    </message>
    <message>
        <source>护甲</source>
        <translation>Armour</translation>
    </message>
    <message>
        <source>伤害减少</source>
        <translation>Damage reduction</translation>
    </message>
    <message>
        <source>攻击间隔</source>
        <translation>Attack interval</translation>
    </message>
    <message>
        <source>攻击速度</source>
        <translation>Attack speed</translation>
    </message>
    <message>
        <source>生命回复速度</source>
        <translation>HP regeneration</translation>
    </message>
    <message>
        <source>魔法回复速度</source>
        <translation>Mana regeneration</translation>
    </message>
    <message>
        <source>移动速度</source>
        <translation>Movement speed</translation>
    </message>
    <message>
        <source>有效生命</source>
        <translation>Effective HP</translation>
    </message>
    <message>
        <source>每秒伤害</source>
        <translation>Damage per second</translation>
    </message>
    <message>
        <source>每秒伤害(目标护甲)</source>
        <translation>DPS (target armour)</translation>
    </message>
    <message>
        <source>物品总价</source>
        <translation>Item cost</translation>
    </message>
    <message>
        <source>每1000金有效生命</source>
        <translation>Effective HP per 1000 gold</translation>
    </message>
    <message>
        <source>每1000金每秒伤害</source>
        <translation>DPS per 1000 gold</translation>
    </message>
    <message>
        <source>生命 × (1 + 0.06 × 总护甲)</source>
        <translation>hit points × (1 + 0.06 × total armour)</translation>
    </message>
    <message>
        <source>(攻击力平均 + 额外攻击力) ÷ 攻击间隔</source>
        <translation>(average attack damage + bonus damage) ÷ attack interval</translation>
    </message>
    <message>
        <source>(攻击力平均 + 额外攻击力) ÷ 攻击间隔 ÷ (1 + 0.06 × 目标护甲)</source>
        <translation>(average attack damage + bonus damage) ÷ attack interval ÷ (1 + 0.06 × target armour)</translation>
    </message>
    <message>
        <source>物品栏中各物品价格之和</source>
        <translation>the prices of the items in the inventory added up</translation>
    </message>
    <message>
        <source>(有效生命 - 无物品时有效生命) ÷ 物品总价 × 1000</source>
        <translation>(effective HP - effective HP without items) ÷ item cost × 1000</translation>
    </message>
    <message>
        <source>(每秒伤害 - 无物品时每秒伤害) ÷ 物品总价 × 1000</source>
        <translation>(damage per second - damage per second without items) ÷ item cost × 1000</translation>
    </message>
</context>
<context>
    <name>BuildSheet</name>
    <message>
        <source>(1 + 0.06 × 总护甲不大于0)</source>
        <translation> (1 + 0.06 × total armour is not above 0)</translation>
    </message>
</context>
<context>
    <name>BuildSummary</name>
    <message>
        <source>力量%1</source>
        <translation>Strength %1</translation>
    </message>
    <message>
        <source>敏捷%1</source>
        <translation>Agility %1</translation>
    </message>
    <message>
        <source>智力%1</source>
        <translation>Intelligence %1</translation>
    </message>
    <message>
        <source>护甲%1</source>
        <translation>Armour %1</translation>
    </message>
    <message>
        <source>基础攻击%%1</source>
        <translation>Base damage %1%</translation>
    </message>
    <message>
        <source>攻击力%1</source>
        <translation>Attack damage %1</translation>
    </message>
    <message>
        <source>%1 %2  %3级</source>
        <translation>%1 %2, level %3</translation>
    </message>
    <message>
        <source>物品: %1</source>
        <translation>Items: %1</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>额外: %1</source>
        <translation>Extras: %1</translation>
    </message>
    <message>
        <source> </source>
        <translation>, </translation>
    </message>
    <message>
        <source>构建代码: %1</source>
        <translation>Build code: %1</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>查找过的数据文件夹:</source>
        <translation>Data folders looked in:</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>DataStoreFailure</name>
    <message>
        <source>数据库错误，请检查data\hsdata.mdb是否可用<byte value="xd"/>您不恰当的修改可能会导致此问题</source>
        <translation>Data store error: please check that data\hsdata.mdb can be used<byte value="xd"/>An unsuitable change to it may have caused this</translation>
    </message>
</context>
<context>
    <name>GrowthChart</name>
    <message>
        <source>%1
等级 %2: %3</source>
        <translation>%1
Level %2: %3</translation>
    </message>
    <message>
        <source>当前等级 %1</source>
        <translation>Current level %1</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>GrowthTab</name>
    <message>
        <source>无法写入 %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>按等级1 = 100 比较</source>
        <translation>Compare with level 1 = 100</translation>
    </message>
    <message>
        <source>每个项目除以它在等级1的数值: 大小不同的项目可放在一起看</source>
        <translation>Each figure divided by its value at level 1: figures of different sizes can be seen together</translation>
    </message>
    <message>
        <source>无法载入图表模块: </source>
        <translation>Cannot load the chart module: </translation>
    </message>
    <message>
        <source>导出CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>导出图表PNG...</source>
        <translation>Export chart PNG...</translation>
    </message>
    <message>
        <source>成长(等级 1-25)</source>
        <translation>Growth (levels 1-25)</translation>
    </message>
    <message>
        <source>%1 %2级  %3</source>
        <translation>%1 level %2  %3</translation>
    </message>
    <message>
        <source>等级1 = 100</source>
        <translation>Level 1 = 100</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>无法生成图表 %1</source>
        <translation>Cannot draw the chart %1</translation>
    </message>
    <message>
        <source>成长表</source>
        <translation>growth-table</translation>
    </message>
    <message>
        <source>成长图</source>
        <translation>growth-chart</translation>
    </message>
    <message>
        <source>-%1级</source>
        <translation>-level-%1</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>导出图表</source>
        <translation>Export chart</translation>
    </message>
    <message>
        <source>已导出 %1</source>
        <translation>Exported %1</translation>
    </message>
</context>
<context>
    <name>HeroInfoFile</name>
    <message>
        <source>文件已经保存在-\信息保存</source>
        <translation>Saved in -\信息保存</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>文件已保存到文档文件夹</source>
        <translation>Saved in the Documents folder</translation>
    </message>
    <message>
        <source>没有可用的保存文件夹</source>
        <translation>No folder to save in</translation>
    </message>
    <message>
        <source>英雄称号不能用作文件名</source>
        <translation>The hero&apos;s title cannot name a file</translation>
    </message>
    <message>
        <source>无法写入 %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>ItemPicker</name>
    <message>
        <source>商店%1</source>
        <translation>Shop %1</translation>
    </message>
    <message>
        <source>物品名称、商店(如 商店3)、数值(如 敏捷)或编号</source>
        <translation>Item name, shop (e.g. Shop 3), figure (e.g. Agility) or number</translation>
    </message>
    <message>
        <source>双击保留该物品</source>
        <translation>Double-click to keep this item</translation>
    </message>
    <message>
        <source>每套配装都带的物品；双击或按 Delete 移除</source>
        <translation>Items every build carries; double-click or press Delete to remove</translation>
    </message>
    <message>
        <source>配装中不用的物品；双击或按 Delete 移除</source>
        <translation>Items no build uses; double-click or press Delete to remove</translation>
    </message>
    <message>
        <source>保留 →</source>
        <translation>Keep →</translation>
    </message>
    <message>
        <source>排除 →</source>
        <translation>Exclude →</translation>
    </message>
    <message>
        <source>保留物品</source>
        <translation>Kept items</translation>
    </message>
    <message>
        <source>排除物品</source>
        <translation>Excluded items</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>物品</source>
        <translation>Item</translation>
    </message>
</context>
<context>
    <name>LivePanel</name>
    <message>
        <source>力量:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>-每点增加19点生命</source>
        <translation>-each point adds 19 hit points</translation>
    </message>
    <message>
        <source>-每点增加生命回复速度</source>
        <translation>-each point adds hit point regeneration</translation>
    </message>
    <message>
        <source>敏捷:</source>
        <translation>Agility:</translation>
    </message>
    <message>
        <source>-每7点增加1点护甲</source>
        <translation>-every 7 points add 1 armour</translation>
    </message>
    <message>
        <source>-每点增加1%的攻击速度</source>
        <translation>-each point adds 1% attack speed</translation>
    </message>
    <message>
        <source>智力:</source>
        <translation>Intelligence:</translation>
    </message>
    <message>
        <source>-每点增加13点魔法</source>
        <translation>-each point adds 13 mana</translation>
    </message>
    <message>
        <source>-每点增加魔法回复速度</source>
        <translation>-each point adds mana regeneration</translation>
    </message>
    <message>
        <source>英雄属性:</source>
        <translation>Hero attributes:</translation>
    </message>
    <message>
        <source>--主要属性</source>
        <translation>--primary attribute</translation>
    </message>
    <message>
        <source>-每点增加1点伤害</source>
        <translation>-each point adds 1 damage</translation>
    </message>
    <message>
        <source>物品栏(</source>
        <translation>Inventory (</translation>
    </message>
    <message>
        <source>生命回复速度:</source>
        <translation>Hit point regeneration: </translation>
    </message>
    <message>
        <source>魔法回复速度:</source>
        <translation>Mana regeneration: </translation>
    </message>
    <message>
        <source>攻击速度(攻击间隔)</source>
        <translation>Attack speed (attack interval) </translation>
    </message>
    <message>
        <source>攻击力:</source>
        <translation>Damage: </translation>
    </message>
    <message>
        <source>种类:英雄</source>
        <translation>Type: hero</translation>
    </message>
    <message>
        <source>范围:</source>
        <translation>Range: </translation>
    </message>
    <message>
        <source>速度:</source>
        <translation>Speed: </translation>
    </message>
    <message>
        <source>对加强型护甲造成50%的伤害</source>
        <translation>50% damage to fortified armour</translation>
    </message>
    <message>
        <source>对其他护甲造成100%的伤害</source>
        <translation>100% damage to other armour</translation>
    </message>
    <message>
        <source>对虚无单位造成100%的伤害</source>
        <translation>100% damage to ethereal units</translation>
    </message>
    <message>
        <source>护甲:</source>
        <translation>Armour: </translation>
    </message>
    <message>
        <source>伤害减少:</source>
        <translation>Damage reduction: </translation>
    </message>
    <message>
        <source>移动速度:</source>
        <translation>Movement speed: </translation>
    </message>
</context>
<context>
    <name>RankingModel</name>
    <message>
        <source>商店%1</source>
        <translation>Shop %1</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>商店</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>价格</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>每1000金增益</source>
        <translation>Gain per 1000 gold</translation>
    </message>
</context>
<context>
    <name>SavedBuildNames</name>
    <message>
        <source>名称不能为空</source>
        <translation>The name is empty</translation>
    </message>
    <message>
        <source>名称最长 %1 个字符,这个有 %2 个</source>
        <translation>A name has at most %1 characters; this one has %2</translation>
    </message>
    <message>
        <source>名称不能含控制字符</source>
        <translation>A name cannot contain control characters</translation>
    </message>
    <message>
        <source>%1 是保留的名称</source>
        <translation>%1 is a reserved name</translation>
    </message>
    <message>
        <source>上次的构建</source>
        <translation>Last run&apos;s build</translation>
    </message>
</context>
<context>
    <name>SavedBuilds</name>
    <message>
        <source>没有名为 %1 的构建</source>
        <translation>No build named %1</translation>
    </message>
    <message>
        <source>不是名称和代码</source>
        <translation>not a name and a code</translation>
    </message>
    <message>
        <source>已存构建文件无法读取,不会写入它: %1</source>
        <translation>The saved builds file cannot be read and will not be written: %1</translation>
    </message>
    <message>
        <source>已损坏</source>
        <translation>is damaged</translation>
    </message>
    <message>
        <source>不是本程序的构建文件</source>
        <translation>is not a builds file of this program</translation>
    </message>
    <message>
        <source>已损坏(没有版本号)</source>
        <translation>is damaged (no version number)</translation>
    </message>
    <message>
        <source>是旧版本(版本 %1)的构建文件</source>
        <translation>is a builds file of an older version (version %1)</translation>
    </message>
    <message>
        <source>已存构建文件 %1 由较新版本的 VexaSim 写成(版本 %2),本版本只读取,不改动它</source>
        <translation>The saved builds file %1 was written by a newer version of VexaSim (version %2); this version only reads it and leaves it as it is</translation>
    </message>
    <message>
        <source>已损坏(没有构建列表)</source>
        <translation>is damaged (no list of builds)</translation>
    </message>
    <message>
        <source>与前面的构建重名</source>
        <translation>the same name as an earlier build</translation>
    </message>
    <message>
        <source>第 %1 项%2</source>
        <translation>entry %1: %2</translation>
    </message>
    <message>
        <source>已存构建文件 %1 中有 %2 项未列出,仍留在文件中(%3)</source>
        <translation>Entries of the saved builds file %1 not listed: %2; they stay in the file (%3)</translation>
    </message>
    <message>
        <source>已存构建文件 %1 %2,下次改动前会将它改名保留</source>
        <translation>The saved builds file %1 %2; it will be renamed and kept before the next change</translation>
    </message>
    <message>
        <source>已存构建文件 %1 %2,且无法改名保留,本次不会写入它</source>
        <translation>The saved builds file %1 %2 and cannot be renamed to keep it; it will not be written this time</translation>
    </message>
    <message>
        <source>已存构建文件 %1 %2,已改名保留为 %3</source>
        <translation>The saved builds file %1 %2; it has been kept as %3</translation>
    </message>
    <message>
        <source>另一个程序一直占用它</source>
        <translation>another program keeps holding it</translation>
    </message>
    <message>
        <source>无法锁定已存构建文件 %1,未改动: %2</source>
        <translation>Cannot lock the saved builds file %1, nothing changed: %2</translation>
    </message>
    <message>
        <source>%1,这次的改动未保存</source>
        <translation>%1; this change was not saved</translation>
    </message>
    <message>
        <source>已存构建文件将超过 %1 MiB,超出可读取的大小,未改动</source>
        <translation>The saved builds file would grow beyond %1 MiB, more than can be read; nothing changed</translation>
    </message>
    <message>
        <source>无法写入已存构建文件 %1: %2</source>
        <translation>Cannot write the saved builds file %1: %2</translation>
    </message>
    <message>
        <source>已有名为 %1 的构建</source>
        <translation>A build named %1 already exists</translation>
    </message>
</context>
<context>
    <name>SheetModels</name>
    <message>
        <source>越大越好</source>
        <translation>Higher is better</translation>
    </message>
    <message>
        <source>越小越好</source>
        <translation>Lower is better</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Better</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>固定%1</source>
        <translation>Pin %1</translation>
    </message>
    <message>
        <source>差值%1(固定-%2)</source>
        <translation>Change %1 (pin - %2)</translation>
    </message>
</context>
<context>
    <name>StaticPanel</name>
    <message>
        <source>近战</source>
        <translation>Melee</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>VEXA模拟器</source>
        <translation>VEXA Simulator</translation>
    </message>
    <message>
        <source>程序初始化错误<byte value="xd"/>数据库连接失败<byte value="xd"/>请检查\data\hsdata.mdb是否被修改<byte value="xd"/>或者是否正在被另外的应用程序使用<byte value="xd"/>如果您不能确定出错原因，请重新下载程序（推荐）</source>
        <translation>The program could not start<byte value="xd"/>The data store could not be opened<byte value="xd"/>Please check whether \data\hsdata.mdb was changed<byte value="xd"/>or is in use by another program<byte value="xd"/>If you cannot tell the cause, download the program again (recommended)</translation>
    </message>
    <message>
        <source>数据库错误，请将\data\hsdata.mdb替换为正确的版本<byte value="xd"/>或者重新安装程序（推荐）</source>
        <translation>Data store error: please replace \data\hsdata.mdb with the right version<byte value="xd"/>or reinstall the program (recommended)</translation>
    </message>
    <message>
        <source>提示:\Data\Image\Other\5.jpg或4.jpg或my.jpg文件损坏或缺失</source>
        <translation>Note: \Data\Image\Other\5.jpg, 4.jpg or my.jpg is damaged or missing</translation>
    </message>
    <message>
        <source>奇迹古树<byte value="xd"/>(崩碎之穴)</source>
        <translation>Tree of<byte value="xd"/>Wonders</translation>
    </message>
    <message>
        <source>奎尔瑟兰<byte value="xd"/>的密室<byte value="xd"/>(恶魔遗物)</source>
        <translation>Quelthelan<byte value="xd"/>Chamber</translation>
    </message>
    <message>
        <source>饰品商人<byte value="xd"/>希娜</source>
        <translation>Sina the<byte value="xd"/>Trinket<byte value="xd"/>Trader</translation>
    </message>
    <message>
        <source>黑市商人<byte value="xd"/>雷拉格斯</source>
        <translation>Relagas<byte value="xd"/>the Black<byte value="xd"/>Marketeer</translation>
    </message>
    <message>
        <source>增加一定百分比【基础】攻击力<byte value="xd"/>例如黑暗游侠的强击光环</source>
        <translation>Adds a percentage of the [base] damage<byte value="xd"/>such as the Dark Ranger&apos;s Precision Aura</translation>
    </message>
    <message>
        <source>增加一定的攻击力<byte value="xd"/>例如月之骑士的月之祝福<byte value="xd"/>注意:山岭巨人的大招增加的是基础攻击力</source>
        <translation>Adds a flat amount of damage<byte value="xd"/>such as the Moon Knight&apos;s Lunar Blessing<byte value="xd"/>Note: the Mountain Giant&apos;s ultimate adds base damage</translation>
    </message>
    <message>
        <source>增加一定护甲<byte value="xd"/>例如龙骑士的龙族血统</source>
        <translation>Adds armour<byte value="xd"/>such as the Dragon Knight&apos;s Dragon Blood</translation>
    </message>
    <message>
        <source>英雄将额外获得您输入的数值的属性<byte value="xd"/>以此近似模拟某些技能和Buff/DeBuff<byte value="xd"/>输入时请不要输入99999...之类的数值...<byte value="xd"/>输入负数值时,先输入正数值,再加负号<byte value="xd"/>程序没有对负值进行特殊处理,输入负数值时请慎重</source>
        <translation>The hero gains the values you type as extra bonuses<byte value="xd"/>to approximate some skills and buffs/debuffs<byte value="xd"/>Please do not type values such as 99999...<byte value="xd"/>For a negative value, type the number first, then the minus sign<byte value="xd"/>Negative values get no special treatment: use them with care</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>Int</translation>
    </message>
    <message>
        <source>敏捷</source>
        <translation>Agi</translation>
    </message>
    <message>
        <source>力量</source>
        <translation>Str</translation>
    </message>
    <message>
        <source>近卫1</source>
        <translation>Guard 1</translation>
    </message>
    <message>
        <source>近卫2</source>
        <translation>Guard 2</translation>
    </message>
    <message>
        <source>天灾1</source>
        <translation>Scourge 1</translation>
    </message>
    <message>
        <source>天灾2</source>
        <translation>Scourge 2</translation>
    </message>
    <message>
        <source>VEXA模拟器 V1.7[6.72F] Orlem</source>
        <translation>VEXA Simulator V1.7[6.72F] Orlem</translation>
    </message>
    <message>
        <source>作者 Orlem</source>
        <translation>Author: Orlem</translation>
    </message>
    <message>
        <source>近卫-1</source>
        <translation>Guard-1</translation>
    </message>
    <message>
        <source>近卫-2</source>
        <translation>Guard-2</translation>
    </message>
    <message>
        <source>天灾-1</source>
        <translation>Scourge-1</translation>
    </message>
    <message>
        <source>天灾-2</source>
        <translation>Scourge-2</translation>
    </message>
    <message>
        <source>近卫阵营 智力英雄</source>
        <translation>Guard intelligence heroes</translation>
    </message>
    <message>
        <source>天灾阵营 智力英雄</source>
        <translation>Scourge intelligence heroes</translation>
    </message>
    <message>
        <source>近卫阵营 敏捷英雄</source>
        <translation>Guard agility heroes</translation>
    </message>
    <message>
        <source>天灾阵营 敏捷英雄</source>
        <translation>Scourge agility heroes</translation>
    </message>
    <message>
        <source>近卫阵营 力量英雄</source>
        <translation>Guard strength heroes</translation>
    </message>
    <message>
        <source>天灾阵营 力量英雄</source>
        <translation>Scourge strength heroes</translation>
    </message>
    <message>
        <source>英雄信息</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>霜冻新星</source>
        <translation>Frost Nova</translation>
    </message>
    <message>
        <source>冰封禁制</source>
        <translation>Ice Bind</translation>
    </message>
    <message>
        <source>辉煌光环</source>
        <translation>Radiant Aura</translation>
    </message>
    <message>
        <source>极寒领域</source>
        <translation>Frigid Field</translation>
    </message>
    <message>
        <source>初始Hp/Mp</source>
        <translation>Hit points/mana at level 1</translation>
    </message>
    <message>
        <source>攻击力</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>射程</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>护甲</source>
        <translation>Armour</translation>
    </message>
    <message>
        <source>起始护甲</source>
        <translation>Armour</translation>
    </message>
    <message>
        <source>移动速度</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>射速</source>
        <translation>Missile</translation>
    </message>
    <message>
        <source>攻击前/后摇</source>
        <translation>Attack swing</translation>
    </message>
    <message>
        <source>施法前/后摇</source>
        <translation>Cast swing</translation>
    </message>
    <message>
        <source>基础攻击间隔</source>
        <translation>Attack time</translation>
    </message>
    <message>
        <source>白天/夜间视野</source>
        <translation>Day/night sight</translation>
    </message>
    <message>
        <source>保存信息</source>
        <translation>Save info</translation>
    </message>
    <message>
        <source>如果您看到此段文字，说明程序出
现了问
题，请
到我的空间
</source>
        <translation>If you can read this, the program
has a prob
lem; please
visit my page
</translation>
    </message>
    <message>
        <source>
重新下载</source>
        <translation>
to download it again</translation>
    </message>
    <message>
        <source>技能列表</source>
        <translation>Spells</translation>
    </message>
    <message>
        <source>生命值</source>
        <translation>Hit points</translation>
    </message>
    <message>
        <source>魔法值</source>
        <translation>Mana</translation>
    </message>
    <message>
        <source>等级降低</source>
        <translation>Level down</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>当前等级</source>
        <translation>Current level</translation>
    </message>
    <message>
        <source>等级增加</source>
        <translation>Level up</translation>
    </message>
    <message>
        <source>智力英雄</source>
        <translation>Intelligence hero</translation>
    </message>
    <message>
        <source>附加属性:</source>
        <translation>Extras:</translation>
    </message>
    <message>
        <source>基础攻击力</source>
        <translation>Base dmg</translation>
    </message>
    <message>
        <source>点</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>物品栏</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>秘法圣所</source>
        <translation>Arcane Sanctum</translation>
    </message>
    <message>
        <source>奇迹古树</source>
        <translation>Tree of Wonders</translation>
    </message>
    <message>
        <source>奎尔瑟兰的密室</source>
        <translation>Quelthelan&apos;s Chamber</translation>
    </message>
    <message>
        <source>饰品商人西娜</source>
        <translation>Sina the Trinket Trader</translation>
    </message>
    <message>
        <source>武器商人</source>
        <translation>Weapon Merchant</translation>
    </message>
    <message>
        <source>远古兵器</source>
        <translation>Ancient Arms</translation>
    </message>
    <message>
        <source>魅惑遗物</source>
        <translation>Charmed Relics</translation>
    </message>
    <message>
        <source>保护领地</source>
        <translation>Warding Grounds</translation>
    </message>
    <message>
        <source>支援法衣</source>
        <translation>Support Robes</translation>
    </message>
    <message>
        <source>圣物关口</source>
        <translation>Relic Gate</translation>
    </message>
    <message>
        <source>黑市商人雷拉格斯</source>
        <translation>Relagas the Black Marketeer</translation>
    </message>
    <message>
        <source>[开心超市]</source>
        <translation>[Happy Mart]</translation>
    </message>
    <message>
        <source>作者贴吧</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>【Ve&amp;xa模拟器】</source>
        <translation>【Ve&amp;xa Simulator】</translation>
    </message>
    <message>
        <source>-&gt;访问作者贴吧</source>
        <translation>-&gt;Visit the author&apos;s forum</translation>
    </message>
    <message>
        <source>-&gt;访问Vexa官网</source>
        <translation>-&gt;Visit the Vexa website</translation>
    </message>
    <message>
        <source>-&gt;退出程序T.T</source>
        <translation>-&gt;Quit T.T</translation>
    </message>
    <message>
        <source>英雄图片缺失或损坏</source>
        <translation>A hero picture is missing or damaged</translation>
    </message>
    <message>
        <source>数据库错误，请检查data\hsdata.mdb是否可用<byte value="xd"/>或者<byte value="xd"/>文件缺失，请检查\Data\Image\Item\<byte value="xd"/>下是否丢失文件或者有文件损坏</source>
        <translation>Data store error: please check that data\hsdata.mdb can be used<byte value="xd"/>or<byte value="xd"/>a file is missing: please check whether files under \Data\Image\Item\<byte value="xd"/>are missing or damaged</translation>
    </message>
    <message>
        <source>已保存到 </source>
        <translation>Saved to </translation>
    </message>
    <message>
        <source>攻击力</source>
        <comment>narrow label</comment>
        <translation>Dmg</translation>
    </message>
    <message>
        <source>护甲</source>
        <comment>narrow label</comment>
        <translation>Arm</translation>
    </message>
    <message>
        <source>无法保存界面语言: </source>
        <translation>Cannot save the language: </translation>
    </message>
    <message>
        <source>下次启动时界面将使用英文</source>
        <translation>VexaSim speaks English from its next start</translation>
    </message>
    <message>
        <source>下次启动时界面将使用中文</source>
        <translation>VexaSim speaks Chinese from its next start</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>文件未找到  - -！</source>
        <translation>File not found  - -!</translation>
    </message>
    <message>
        <source>急速冷却</source>
        <translation>Quick Freeze</translation>
    </message>
    <message>
        <source>幽灵漫步</source>
        <translation>Ghost Walk</translation>
    </message>
    <message>
        <source>强袭飓风</source>
        <translation>Raging Cyclone</translation>
    </message>
    <message>
        <source>阳炎冲击</source>
        <translation>Sun Blast</translation>
    </message>
    <message>
        <source>浑沌陨石</source>
        <translation>Chaos Meteor</translation>
    </message>
    <message>
        <source>寒冰之墙</source>
        <translation>Wall of Ice</translation>
    </message>
    <message>
        <source>灵动迅捷</source>
        <translation>Nimble Swiftness</translation>
    </message>
    <message>
        <source>电磁脉冲</source>
        <translation>Electromagnetic Pulse</translation>
    </message>
    <message>
        <source>熔炉精灵</source>
        <translation>Forge Spirit</translation>
    </message>
    <message>
        <source>超震声波</source>
        <translation>Sonic Blast</translation>
    </message>
    <message>
        <source>召唤师技能列表</source>
        <translation>Summoner spell list</translation>
    </message>
    <message>
        <source>游戏中输入-invokelist可以查看召唤师的技能</source>
        <translation>Type -invokelist in the game to see the Summoner&apos;s spells</translation>
    </message>
</context>
<context>
    <name>TargetArmour</name>
    <message>
        <source>目标护甲须是 %1 到 %2 之间的数,至多 %3 位小数</source>
        <translation>the target armour is a number from %1 to %2 with at most %3 decimals</translation>
    </message>
</context>
<context>
    <name>WorkbenchHost</name>
    <message>
        <source>-&gt;构建工作台(F2)</source>
        <translation>-&gt;Build workbench (F2)</translation>
    </message>
    <message>
        <source>已复制 </source>
        <translation>Copied </translation>
    </message>
    <message>
        <source>已载入 %1</source>
        <translation>Loaded %1</translation>
    </message>
</context>
<context>
    <name>WorkbenchPosition</name>
    <message>
        <source>无法使用 %1: 它不是普通文件</source>
        <translation>Cannot use %1: it is not an ordinary file</translation>
    </message>
    <message>
        <source>无法写入 %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::CompareTab</name>
    <message>
        <source>固定%1</source>
        <translation>Pin %1</translation>
    </message>
    <message>
        <source>固定当前构建</source>
        <translation>Pin current build</translation>
    </message>
    <message>
        <source>载入</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>复制代码</source>
        <translation>Copy code</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消固定</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>差值基准:</source>
        <translation>Baseline:</translation>
    </message>
    <message>
        <source>当前构建</source>
        <translation>Current build</translation>
    </message>
</context>
<context>
    <name>ui::FiguresTab</name>
    <message>
        <source>构建代码:</source>
        <translation>Build code:</translation>
    </message>
    <message>
        <source>输入或粘贴构建代码, 按回车载入</source>
        <translation>Type or paste a build code, press Enter to load it</translation>
    </message>
    <message>
        <source>复制(Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>粘贴(Ctrl+V)</source>
        <translation>Paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>复制构建说明</source>
        <translation>Copy build summary</translation>
    </message>
    <message>
        <source>英雄、等级、物品名称、额外属性和主要数值, 以文字复制</source>
        <translation>Copies the hero, level, item names, extras and main figures as text</translation>
    </message>
    <message>
        <source>固定当前构建</source>
        <translation>Pin current build</translation>
    </message>
    <message>
        <source>目标护甲:</source>
        <translation>Target armour:</translation>
    </message>
</context>
<context>
    <name>ui::OptimizerTab</name>
    <message>
        <source>最优配装</source>
        <translation>Best builds</translation>
    </message>
    <message>
        <source>加权组合</source>
        <translation>Weighted mix</translation>
    </message>
    <message>
        <source>每个数值一个单位的权重，例如 dps=40 表示 1 点每秒伤害值 40</source>
        <translation>The weight of one unit of each figure, e.g. dps=40: 1 damage per second is worth 40</translation>
    </message>
    <message>
        <source>预算</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source> 金</source>
        <translation> gold</translation>
    </message>
    <message>
        <source>每件物品至多一件</source>
        <translation>At most one of each item</translation>
    </message>
    <message>
        <source>包括商店不出售的物品</source>
        <translation>Include items the shops do not sell</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>权重</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>目标护甲</source>
        <translation>Target armour</translation>
    </message>
    <message>
        <source>金钱</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>配装数</source>
        <translation>Builds</translation>
    </message>
    <message>
        <source>开始搜索</source>
        <translation>Start search</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>载入所选配装</source>
        <translation>Load selected build</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>目标值</source>
        <translation>Goal value</translation>
    </message>
    <message>
        <source>价格</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>构建代码</source>
        <translation>Build code</translation>
    </message>
    <message>
        <source>较当前构建的变化</source>
        <translation>Change from the current build</translation>
    </message>
    <message>
        <source>与工作台当前构建(主窗口中的英雄、等级和物品)相比</source>
        <translation>Compared with the workbench&apos;s current build (the hero, level and items of the main window)</translation>
    </message>
    <message>
        <source>正在搜索……</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>%1(%2号英雄) 等级 %3，当前的额外属性</source>
        <translation>%1 (hero %2) level %3, with the current extras</translation>
    </message>
    <message>
        <source>正在搜索……已考察 %1 套配装</source>
        <translation>Searching… %1 builds considered</translation>
    </message>
    <message>
        <source>已证明最优</source>
        <translation>Proven best</translation>
    </message>
    <message>
        <source>已到时间限制：目前找到的最好配装，未证明最优</source>
        <translation>Time limit reached: the best builds found so far, not proven best</translation>
    </message>
    <message>
        <source>已取消：目前找到的最好配装，未证明最优</source>
        <translation>Cancelled: the best builds found so far, not proven best</translation>
    </message>
    <message>
        <source>；考察 %1 套配装，精确计算 %2 套</source>
        <translation>; %1 builds considered, %2 computed exactly</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ui::RankingTab</name>
    <message>
        <source>项目:</source>
        <translation>Figure:</translation>
    </message>
    <message>
        <source>物品栏满时替换:</source>
        <translation>When the inventory is full, replace:</translation>
    </message>
    <message>
        <source>第%1格</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>查找:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>双击: 在主窗口买下该物品</source>
        <translation>Double-click: buy this item in the main window</translation>
    </message>
</context>
<context>
    <name>ui::SavedTab</name>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>保存当前构建</source>
        <translation>Save current build</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>载入</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复 %1  %2</source>
        <translation>Restore %1  %2</translation>
    </message>
</context>
<context>
    <name>ui::WorkbenchWindow</name>
    <message>
        <source>构建工作台</source>
        <translation>Build workbench</translation>
    </message>
    <message>
        <source>当前构建</source>
        <translation>Current build</translation>
    </message>
    <message>
        <source>成长</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>物品排行</source>
        <translation>Item ranking</translation>
    </message>
    <message>
        <source>已存构建</source>
        <translation>Saved builds</translation>
    </message>
    <message>
        <source>没有可撤销的删除或覆盖</source>
        <translation>No deletion or overwrite to undo</translation>
    </message>
    <message>
        <source>已恢复 %1</source>
        <translation>Restored %1</translation>
    </message>
    <message>
        <source>请先输入名称</source>
        <translation>Enter a name first</translation>
    </message>
    <message>
        <source>已覆盖 %1 (可撤销)</source>
        <translation>Overwrote %1 (can be undone)</translation>
    </message>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>没有名为 %1 的构建</source>
        <translation>No build named %1</translation>
    </message>
    <message>
        <source>没有%1</source>
        <translation>No %1</translation>
    </message>
    <message>
        <source>已载入 %1</source>
        <translation>Loaded %1</translation>
    </message>
    <message>
        <source>请选择一个已存构建并输入新名称</source>
        <translation>Select a saved build and enter a new name</translation>
    </message>
    <message>
        <source>已重命名为 %1</source>
        <translation>Renamed to %1</translation>
    </message>
    <message>
        <source>请选择一个已存构建</source>
        <translation>Select a saved build</translation>
    </message>
    <message>
        <source>已删除 %1 (可撤销)</source>
        <translation>Deleted %1 (can be undone)</translation>
    </message>
    <message>
        <source>已删除 %1</source>
        <translation>Deleted %1</translation>
    </message>
    <message>
        <source>没有固定%1</source>
        <translation>No pin %1</translation>
    </message>
    <message>
        <source>已复制 </source>
        <translation>Copied </translation>
    </message>
    <message>
        <source>已载入固定%1</source>
        <translation>Loaded pin %1</translation>
    </message>
    <message>
        <source>已载入优化结果 %1</source>
        <translation>Loaded optimizer result %1</translation>
    </message>
    <message>
        <source>已买下 %1</source>
        <translation>Bought %1</translation>
    </message>
    <message>
        <source>固定%1
%2 %3级
%4</source>
        <translation>Pin %1
%2 level %3
%4</translation>
    </message>
    <message>
        <source>无物品</source>
        <translation>No items</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>最多只能固定 %1 个构建</source>
        <translation>At most %1 builds can be pinned</translation>
    </message>
    <message>
        <source>已固定为固定%1</source>
        <translation>Pinned as pin %1</translation>
    </message>
    <message>
        <source>已取消固定%1</source>
        <translation>Unpinned pin %1</translation>
    </message>
    <message>
        <source>没有可复制的构建</source>
        <translation>No build to copy</translation>
    </message>
    <message>
        <source>已复制构建说明</source>
        <translation>Copied the build summary</translation>
    </message>
    <message>
        <source>固定%1 %2</source>
        <translation>Pin %1 %2</translation>
    </message>
</context>
</TS>
