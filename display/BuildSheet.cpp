#include "display/BuildSheet.h"

#include <array>

#include "display/NumberText.h"
#include "display/StaticPanel.h"
#include "model/ExtendedArithmetic.h"

namespace display {

namespace {

using builds::Build;
using extended::Real;

constexpr std::array<MeasureInfo, 20> kMeasures{{
    {Measure::Level, "level", "等级", Better::Neither, false},
    {Measure::Strength, "strength", "力量", Better::Higher, false},
    {Measure::Agility, "agility", "敏捷", Better::Higher, false},
    {Measure::Intelligence, "intelligence", "智力", Better::Higher, false},
    {Measure::HitPoints, "hp", "生命", Better::Higher, false},
    {Measure::Mana, "mana", "魔法", Better::Higher, false},
    {Measure::Attack, "attack", "攻击力", Better::Higher, false},
    {Measure::Armour, "armour", "护甲", Better::Higher, false},
    {Measure::DamageReduction, "damage-reduction", "伤害减少", Better::Higher, false},
    {Measure::AttackInterval, "attack-interval", "攻击间隔", Better::Lower, false},
    {Measure::AttackSpeed, "attack-speed", "攻击速度", Better::Higher, false},
    {Measure::HpRegen, "hp-regen", "生命回复速度", Better::Higher, false},
    {Measure::MpRegen, "mp-regen", "魔法回复速度", Better::Higher, false},
    {Measure::MoveSpeed, "move-speed", "移动速度", Better::Higher, false},
    {Measure::EffectiveHp, "ehp", "有效生命", Better::Higher, true},
    {Measure::Dps, "dps", "每秒伤害", Better::Higher, true},
    {Measure::DpsTarget, "dps-target", "每秒伤害(目标护甲)", Better::Higher, true},
    {Measure::Price, "price", "物品总价", Better::Lower, true},
    {Measure::EffectiveHpPer1000, "ehp-per-1000", "每1000金有效生命", Better::Higher, true},
    {Measure::DpsPer1000, "dps-per-1000", "每1000金每秒伤害", Better::Higher, true},
}};

constexpr std::string_view kNone = "—";

// The text after `prefix`, which the panel's texts always start with.
std::string after(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0 ? text.substr(prefix.size()) : text;
}

std::string twoDecimals(std::optional<Real> value, std::string_view separator) {
    return value ? fixedText(*value, 0, 2, separator) : std::string(kNone);
}

// (figure - figure without items) / price x 1000; none without a price.
std::optional<Real> per1000(std::optional<Real> value, std::optional<Real> bare,
                            std::int32_t price) {
    if (!value || !bare || price <= 0) {
        return std::nullopt;
    }
    const Real gain = *value - *bare;
    const Real perGold = gain / Real(price);
    return perGold * 1000.0;
}

std::string armourText(double armour, std::string_view separator) {
    return generalRealText(armour, separator);
}

// A field with a comma or a quote is quoted, its quotes doubled.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

std::span<const MeasureInfo> allMeasures() {
    return kMeasures;
}

const MeasureInfo& measureInfo(Measure measure) {
    return kMeasures[static_cast<std::size_t>(measure)];
}

namespace {

// A row from the item sums of the build and of the build without items, which do
// not change with the level.
SheetRow rowWithSums(const CHero& base, const Build& build, const CItem& sums,
                     const CItem& bareSums, const std::string& rangeCaption,
                     const SheetOptions& options) {
    SheetRow row;
    row.level = build.level;
    row.stats = builds::evaluateWithSums(base, build, sums);
    row.panel = computeLivePanel(row.stats.hero, row.stats.item, rangeCaption, options.separator);
    row.effectiveHp = builds::effectiveHp(row.stats);
    row.dps = builds::damagePerSecond(row.stats, 0.0);
    row.dpsTarget = builds::damagePerSecond(row.stats, options.targetArmour);
    const builds::BuildStats bare = builds::evaluateWithSums(base, build, bareSums);
    row.bareEffectiveHp = builds::effectiveHp(bare);
    row.bareDps = builds::damagePerSecond(bare, 0.0);
    return row;
}

// The texts of the hero record: the statistics and the live panel read none of them.
constexpr std::string CHero::*kHeroTexts[] = {
    &CHero::strHeroTitlCN,          &CHero::strHeroTitlEN,
    &CHero::strHeroNameEN,          &CHero::strHeroNameCN,
    &CHero::strHeroStory,           &CHero::strHeroAtakAnim,
    &CHero::strHeroCastAnim,        &CHero::strHeroSigh,
    &CHero::strHeroSkill1Name,      &CHero::strHeroSkill1Introduce,
    &CHero::strHeroSkill1Note,      &CHero::strHeroSkill1Lv1,
    &CHero::strHeroSkill1Lv2,       &CHero::strHeroSkill1Lv3,
    &CHero::strHeroSkill1Lv4,       &CHero::strHeroSkill2Name,
    &CHero::strHeroSkill2Introduce, &CHero::strHeroSkill2Note,
    &CHero::strHeroSkill2Lv1,       &CHero::strHeroSkill2Lv2,
    &CHero::strHeroSkill2Lv3,       &CHero::strHeroSkill2Lv4,
    &CHero::strHeroSkill3Name,      &CHero::strHeroSkill3Introduce,
    &CHero::strHeroSkill3Note,      &CHero::strHeroSkill3Lv1,
    &CHero::strHeroSkill3Lv2,       &CHero::strHeroSkill3Lv3,
    &CHero::strHeroSkill3Lv4,       &CHero::strHeroSkill4Name,
    &CHero::strHeroSkill4Introduce, &CHero::strHeroSkill4Note,
    &CHero::strHeroSkill4Lv1,       &CHero::strHeroSkill4Lv2,
    &CHero::strHeroSkill4Lv3};

// The hero record without its texts, so that the many copies a table makes are cheap.
CHero numbersOf(const CHero& base) {
    CHero lean = base;
    for (std::string CHero::*text : kHeroTexts) {
        (lean.*text).clear();
        (lean.*text).shrink_to_fit();
    }
    return lean;
}

Build withoutItems(Build build) {
    build.slots.fill(0);
    return build;
}

// The attack range as the detail tab shows it, which the attack tooltip quotes.
std::string rangeCaption(const CHero& base, const SheetOptions& options) {
    return computeStaticPanel(base, options.separator).detail.stxtAtakRnge2;
}

}  // namespace

SheetRow sheetRow(const CHero& base, const Build& build, const jet::Table& items,
                  const SheetOptions& options) {
    return rowWithSums(base, build, builds::itemSums(build, items),
                       builds::itemSums(withoutItems(build), items), rangeCaption(base, options),
                       options);
}

std::vector<SheetRow> growthTable(const CHero& base, const Build& build, const jet::Table& items,
                                  const SheetOptions& options) {
    const CItem sums = builds::itemSums(build, items);
    const CItem bareSums = builds::itemSums(withoutItems(build), items);
    const std::string range = rangeCaption(base, options);
    const CHero lean = numbersOf(base);
    std::vector<SheetRow> rows;
    rows.reserve(builds::kMaxLevel);
    Build atLevel = build;
    for (std::int32_t level = builds::kMinLevel; level <= builds::kMaxLevel; ++level) {
        atLevel.level = level;
        rows.push_back(rowWithSums(lean, atLevel, sums, bareSums, range, options));
    }
    return rows;
}

std::optional<Real> cellValue(const SheetRow& row, Measure measure) {
    const CHero& hero = row.stats.hero;
    switch (measure) {
        case Measure::Level:
            return row.level;
        case Measure::Strength:
            return Real(hero.intHeroStreX) + Real(hero.intHeroStreE);
        case Measure::Agility:
            return Real(hero.intHeroAgilX) + Real(hero.intHeroAgilE);
        case Measure::Intelligence:
            return Real(hero.intHeroInteX) + Real(hero.intHeroInteE);
        case Measure::HitPoints:
            return hero.intHeroHPX;
        case Measure::Mana:
            return hero.intHeroMPX;
        case Measure::Attack:
            return builds::averageAttack(hero);
        case Measure::Armour:
            return row.stats.totalArmour;
        case Measure::DamageReduction: {
            const std::optional<std::int64_t> reduction = damageReduction(row.stats.totalArmour);
            return reduction ? std::optional<Real>(*reduction) : std::nullopt;
        }
        case Measure::AttackInterval:
            return hero.sngHeroAtakTimeX;
        case Measure::AttackSpeed:
            return hero.intHeroAtakTimeY;
        case Measure::HpRegen:
            return hero.sngHeroHpRegnX;
        case Measure::MpRegen:
            return hero.sngHeroMpRegnX;
        case Measure::MoveSpeed:
            return hero.intHeroMoveSpedX;
        case Measure::EffectiveHp:
            return row.effectiveHp;
        case Measure::Dps:
            return row.dps;
        case Measure::DpsTarget:
            return row.dpsTarget;
        case Measure::Price:
            return row.stats.item.intItemSumMoney;
        case Measure::EffectiveHpPer1000:
            return per1000(row.effectiveHp, row.bareEffectiveHp, row.stats.item.intItemSumMoney);
        case Measure::DpsPer1000:
            return per1000(row.dps, row.bareDps, row.stats.item.intItemSumMoney);
    }
    return std::nullopt;
}

std::string cellText(const SheetRow& row, Measure measure, std::string_view separator) {
    const LivePanel& panel = row.panel;
    switch (measure) {
        case Measure::Level:
            return panel.stxtLvlCaption;
        case Measure::Strength:
            return panel.stxtStreXCaption;
        case Measure::Agility:
            return panel.stxtAgilXCaption;
        case Measure::Intelligence:
            return panel.stxtInteXCaption;
        case Measure::HitPoints:
            return panel.stxtHPXCaption;
        case Measure::Mana:
            return panel.stxtMPXCaption;
        case Measure::Attack:
            return panel.stxtAtakCaption;
        case Measure::Armour:
            return panel.stxtArmrCaption;
        case Measure::DamageReduction: {
            const std::optional<Real> value = cellValue(row, measure);
            return value ? decimalText(static_cast<std::int64_t>(*value)) + "%"
                         : std::string(kNone);
        }
        case Measure::AttackInterval:
            return after(panel.staticText30Hint, "攻击速度(攻击间隔)");
        case Measure::AttackSpeed:
            return decimalText(row.stats.hero.intHeroAtakTimeY) + "%";
        case Measure::HpRegen:
            return after(panel.staticText26Hint, "生命回复速度:");
        case Measure::MpRegen:
            return after(panel.staticText28Hint, "魔法回复速度:");
        case Measure::MoveSpeed:
            return decimalText(row.stats.hero.intHeroMoveSpedX);
        case Measure::Price:
            return decimalText(row.stats.item.intItemSumMoney);
        case Measure::EffectiveHp:
        case Measure::Dps:
        case Measure::DpsTarget:
        case Measure::EffectiveHpPer1000:
        case Measure::DpsPer1000:
            return twoDecimals(cellValue(row, measure), separator);
    }
    return {};
}

std::string formulaText(const SheetRow& row, Measure measure, double targetArmour,
                        std::string_view separator) {
    const CHero& hero = row.stats.hero;
    const auto number = [&](Real value) { return generalRealText(value, separator); };
    const std::string result = " = " + cellText(row, measure, separator);
    const std::string attack = "((" + decimalText(hero.intHeroAtakX) + " + " +
                               decimalText(hero.intHeroAtakY) + ") ÷ 2 + " +
                               decimalText(hero.intHeroAtakE) + ")";
    const std::string interval = number(hero.sngHeroAtakTimeX);
    const std::string price = decimalText(row.stats.item.intItemSumMoney);
    switch (measure) {
        case Measure::EffectiveHp:
            return "有效生命 = 生命 × (1 + 0.06 × 总护甲) = " + decimalText(hero.intHeroHPX) +
                   " × (1 + 0.06 × " + armourText(row.stats.totalArmour, separator) + ")" + result +
                   (row.effectiveHp ? "" : "(1 + 0.06 × 总护甲不大于0)");
        case Measure::Dps:
            return "每秒伤害 = (攻击力平均 + 额外攻击力) ÷ 攻击间隔 = " + attack + " ÷ " +
                   interval + result;
        case Measure::DpsTarget:
            return "每秒伤害(目标护甲) = (攻击力平均 + 额外攻击力) ÷ 攻击间隔 ÷ (1 + 0.06 × "
                   "目标护甲) = " +
                   attack + " ÷ " + interval + " ÷ (1 + 0.06 × " +
                   armourText(targetArmour, separator) + ")" + result;
        case Measure::Price:
            return "物品总价 = 物品栏中各物品价格之和" + result;
        case Measure::EffectiveHpPer1000:
            return "每1000金有效生命 = (有效生命 - 无物品时有效生命) ÷ 物品总价 × 1000 = (" +
                   twoDecimals(row.effectiveHp, separator) + " - " +
                   twoDecimals(row.bareEffectiveHp, separator) + ") ÷ " + price + " × 1000" +
                   result;
        case Measure::DpsPer1000:
            return "每1000金每秒伤害 = (每秒伤害 - 无物品时每秒伤害) ÷ 物品总价 × 1000 = (" +
                   twoDecimals(row.dps, separator) + " - " + twoDecimals(row.bareDps, separator) +
                   ") ÷ " + price + " × 1000" + result;
        default:
            return {};
    }
}

std::string growthCsv(const CHero& base, const Build& build, const jet::Table& items,
                      double targetArmour) {
    const std::vector<SheetRow> rows = growthTable(base, build, items, {targetArmour, "."});
    std::string csv;
    for (const MeasureInfo& info : kMeasures) {
        csv += (info.measure == Measure::Level ? "" : ",") + std::string(info.key);
    }
    csv += "\r\n";
    for (const SheetRow& row : rows) {
        for (const MeasureInfo& info : kMeasures) {
            csv += info.measure == Measure::Level ? "" : ",";
            csv += csvField(cellText(row, info.measure, "."));
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace display
