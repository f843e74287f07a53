/*
 * Evaluates a build at one level or across all levels and renders the results as table cells,
 * worked formulas, JSON and CSV. Item sums are taken first, then rowWithSums evaluates the hero
 * with and without items and fills the live panel. The renderers only read finished rows:
 * cellValue gives the number of a figure and cellText its display text, which formulaText, rowJson
 * and growthCsv build on. A figure with no defined value is an empty optional that becomes a dash
 * in text, null in JSON and an empty field in CSV.
 */
#include "display/BuildSheet.h"

#include "display/Language.h"
#include "display/NumberText.h"
#include "display/StaticPanel.h"
#include "platform/JsonText.h"

namespace display {

namespace {

using builds::Build;
using builds::Figure;
using extended::Real;

constexpr std::string_view kNone = "—";

// A value with its figure's decimals, "—" where undefined.
std::string valueText(Figure figure, std::optional<Real> value, std::string_view separator) {
    return value ? builds::figureText(figure, *value, separator) : std::string(kNone);
}

// A number of a formula as exactly as it is held, without binary noise: 1.3492063,
// not 1.34920632839203.
std::string exactText(Figure figure, Real value, std::string_view separator) {
    // figureNumber writes its decimals after a point, so the one point is swapped for the caller's
    // separator, which may be longer than one character.
    std::string text = builds::figureNumber(figure, value);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

// A field with a comma or a quote is quoted, its quotes doubled.
std::string csvField(const std::string& text) {
    // Plain text passes through unchanged. A field such as 5,2 becomes "5,2", and a"b becomes
    // "a""b".
    if (text.find_first_of(",\"") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// The fields as one CSV line, ended by CR LF.
std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : ",") + csvField(fields[i]);
    }
    return line + "\r\n";
}

// A row from the item sums of the build and of the build without items, which do
// not change with the level.
SheetRow rowWithSums(const CHero& base, const Build& build, const CItem& sums,
                     const CItem& bareSums, const std::string& rangeCaption,
                     const SheetOptions& options) {
    // Both evaluations use the same level, so the difference between stats and bare is what the
    // items alone bring. The figures per 1000 of price rest on that difference. The target armour
    // is kept in the row so that later calls need no options.
    SheetRow row;
    row.level = build.level;
    row.stats = builds::evaluateWithSums(base, build, sums);
    // The panel reads the evaluated hero and item, so this has to follow the evaluation above.
    row.panel = computeLivePanel(row.stats.hero, row.stats.item, rangeCaption, options.separator);
    row.bare = builds::evaluateWithSums(base, build, bareSums);
    row.targetArmour = options.targetArmour;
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
    // The caller's record stays intact; only the copy loses its texts.
    CHero lean = base;
    // Emptying the strings spares an allocation for each long text whenever the record is copied
    // into a row. A text missing from kHeroTexts would leave the figures right and merely make the
    // copies dearer.
    for (std::string CHero::*text : kHeroTexts) {
        (lean.*text).clear();
        (lean.*text).shrink_to_fit();
    }
    return lean;
}

// Takes the build by value, so the caller's build keeps its items. Only the slots are cleared; the
// level and whatever else the build holds still count in the bare row.
Build withoutItems(Build build) {
    build.slots.fill(0);
    return build;
}

// The attack range as the detail tab shows it, which the attack tooltip quotes.
std::string rangeCaption(const CHero& base, const SheetOptions& options) {
    return computeStaticPanel(base, options.separator).detail.stxtAtakRnge2;
}

}  // namespace

// Passes the full hero record, texts included, because a single row makes too few copies for a
// lean record to pay off.
SheetRow sheetRow(const CHero& base, const Build& build, const jet::Table& items,
                  const SheetOptions& options) {
    return rowWithSums(base, build, builds::itemSums(build, items),
                       builds::itemSums(withoutItems(build), items), rangeCaption(base, options),
                       options);
}

std::vector<SheetRow> growthTable(const CHero& base, const Build& build, const jet::Table& items,
                                  const SheetOptions& options) {
    // The two sums are computed once, before the loop, so the item table is not consulted again
    // for each level.
    const CItem sums = builds::itemSums(build, items);
    const CItem bareSums = builds::itemSums(withoutItems(build), items);
    // Taken from the full record before the texts are dropped: only the statistics and the live
    // panel are known to do without them, not the static panel.
    const std::string range = rangeCaption(base, options);
    const CHero lean = numbersOf(base);
    std::vector<SheetRow> rows;
    rows.reserve(builds::kMaxLevel);
    // The level of the given build is overwritten in the loop, so it has no effect on the table.
    Build atLevel = build;
    for (std::int32_t level = builds::kMinLevel; level <= builds::kMaxLevel; ++level) {
        atLevel.level = level;
        rows.push_back(rowWithSums(lean, atLevel, sums, bareSums, range, options));
    }
    return rows;
}

std::optional<Real> cellValue(const SheetRow& row, Figure figure) {
    // Damage reduction is worked out here from the total armour as a whole number of percent,
    // instead of through figureValue. An armour for which damageReduction gives nothing leaves the
    // value undefined.
    if (figure == Figure::DamageReduction) {
        const std::optional<std::int64_t> reduction = damageReduction(row.stats.totalArmour);
        return reduction ? std::optional<Real>(*reduction) : std::nullopt;
    }
    // The target armour and the bare statistics go along for the figures that compare against
    // them; the row must outlive the call, as its bare part is passed by address.
    return builds::figureValue(row.stats, figure, {row.targetArmour, &row.bare});
}

std::string cellText(const SheetRow& row, Figure figure, std::string_view separator) {
    const LivePanel& panel = row.panel;
    // Where the live panel has a text for the figure, that text is reused, so the sheet and the
    // panel show the same thing. Those texts carry the separator given when the row was made, not
    // the one passed here.
    switch (figure) {
        case Figure::Level:
            return panel.stxtLvlCaption;
        case Figure::Strength:
            return panel.stxtStreXCaption;
        case Figure::Agility:
            return panel.stxtAgilXCaption;
        case Figure::Intelligence:
            return panel.stxtInteXCaption;
        case Figure::HitPoints:
            return panel.stxtHPXCaption;
        case Figure::Mana:
            return panel.stxtMPXCaption;
        case Figure::AttackDamage:
            return panel.stxtAtakCaption;
        case Figure::Armour:
            return panel.stxtArmrCaption;
        case Figure::DamageReduction: {
            const std::optional<Real> value = cellValue(row, figure);
            // The cast loses nothing, because cellValue made this number from an integer.
            return value ? decimalText(static_cast<std::int64_t>(*value)) + "%"
                         : std::string(kNone);
        }
        case Figure::AttackInterval:
            return panel.attackIntervalText;
        case Figure::AttackSpeed:
            return decimalText(row.stats.hero.intHeroAtakTimeY) + "%";
        case Figure::HpRegen:
            return panel.hpRegenText;
        case Figure::MpRegen:
            return panel.mpRegenText;
        case Figure::MoveSpeed:
            return decimalText(row.stats.hero.intHeroMoveSpedX);
        case Figure::Price:
            return decimalText(row.stats.item.intItemSumMoney);
        // The derived figures have no text in the panel and are formatted from their number, with
        // the separator passed here.
        case Figure::EffectiveHp:
        case Figure::Dps:
        case Figure::DpsTarget:
        case Figure::EffectiveHpPer1000:
        case Figure::DpsPer1000:
            return valueText(figure, cellValue(row, figure), separator);
    }
    // Reached only by a value outside the cases above; it yields an empty text.
    return {};
}

std::string figureCaption(Figure figure) {
    // The caption is a string view, which need not end in a null, while translate takes a C
    // string; the temporary string supplies the terminator and lives until the call returns.
    return translate("BuildFigures", std::string(builds::figureInfo(figure).caption).c_str());
}

std::string formulaText(const SheetRow& row, Figure figure, std::string_view separator) {
    const builds::FigureInfo& info = builds::figureInfo(figure);
    // Figures read straight from the panel have no formula to show.
    if (!info.derived()) {
        return {};
    }
    const CHero& hero = row.stats.hero;
    // The mean of the two attack bounds plus the bonus: 45, 52 and 10 give ((45 + 52) ÷ 2 + 10),
    // which is worth 58.5.
    const std::string attack = "((" + decimalText(hero.intHeroAtakX) + " + " +
                               decimalText(hero.intHeroAtakY) + ") ÷ 2 + " +
                               decimalText(hero.intHeroAtakE) + ")";
    const std::string interval =
        exactText(Figure::AttackInterval, hero.sngHeroAtakTimeX, separator);
    const std::string price = decimalText(row.stats.item.intItemSumMoney);
    // The same figure without items, the amount subtracted in the formulas per 1000. It shows a
    // dash when undefined.
    const auto bare = [&](Figure of) {
        return valueText(of, builds::figureValue(row.bare, of), separator);
    };
    std::string numbers;
    switch (figure) {
        case Figure::EffectiveHp:
            // With 1000 hit points and a total armour of 5 this stands for 1000 × 1.3 = 1300.
            numbers = decimalText(hero.intHeroHPX) + " × (1 + 0.06 × " +
                      exactText(Figure::Armour, row.stats.totalArmour, separator) + ")";
            break;
        case Figure::Dps:
            numbers = attack + " ÷ " + interval;
            break;
        case Figure::DpsTarget:
            // The damage per second divided by the target's armour factor; a target armour of 10
            // divides it by 1.6.
            numbers = attack + " ÷ " + interval + " ÷ (1 + 0.06 × " +
                      exactText(Figure::Armour, row.targetArmour, separator) + ")";
            break;
        case Figure::EffectiveHpPer1000:
            // The gain from the items per 1000 of their price: 1300 with items, 1000 without and a
            // price of 3000 give 100.
            numbers = "(" + cellText(row, Figure::EffectiveHp, separator) + " - " +
                      bare(Figure::EffectiveHp) + ") ÷ " + price + " × 1000";
            break;
        case Figure::DpsPer1000:
            numbers = "(" + cellText(row, Figure::Dps, separator) + " - " + bare(Figure::Dps) +
                      ") ÷ " + price + " × 1000";
            break;
        default:
            break;
    }
    // The parts follow the order caption, general formula, the formula with this row's numbers,
    // result, joined by equals signs. A derived figure without a case above skips the third part.
    std::string text = figureCaption(figure) + " = " +
                       translate("BuildFigures", std::string(info.formula).c_str()) + " = ";
    text += numbers.empty() ? "" : numbers + " = ";
    text += cellText(row, figure, separator);
    // The result is a dash here, so the condition that makes it undefined is added after it.
    if (figure == Figure::EffectiveHp && !cellValue(row, figure)) {
        text += translate("BuildSheet", "(1 + 0.06 × 总护甲不大于0)");
    }
    return text;
}

std::string rowJson(const SheetRow& row) {
    std::string json = "{";
    for (const builds::FigureInfo& info : builds::allFigures()) {
        const std::optional<Real> value = cellValue(row, info.figure);
        // The comma after each number is unconditional, because the "texts" object always follows.
        json += platform::jsonQuoted(info.key) + ":" +
                (value ? platform::jsonNumber(builds::figureNumber(info.figure, *value)) : "null") +
                ",";
    }
    json += "\"texts\":{";
    for (const builds::FigureInfo& info : builds::allFigures()) {
        if (!info.derived()) {
            // An opening brace at the end means that no text has been written yet, so the first
            // entry gets no comma. The texts ask for a point as separator, like the numbers.
            json += (json.ends_with('{') ? "" : ",") + platform::jsonQuoted(info.key) + ":" +
                    platform::jsonQuoted(cellText(row, info.figure, "."));
        }
    }
    return json + "}}";
}

std::string growthCsv(const CHero& base, const Build& build, const jet::Table& items,
                      double targetArmour, std::int32_t first, std::int32_t last) {
    // The whole table is computed whatever range is asked for, and rows outside it are dropped
    // below.
    const std::vector<SheetRow> rows = growthTable(base, build, items, {targetArmour, "."});
    std::vector<std::string> header;
    for (const builds::FigureInfo& info : builds::allFigures()) {
        header.push_back(std::string(info.key));
    }
    // The text columns come after all the number columns. The two loops that fill a row must keep
    // this order and the same derived() test, or values would land under the wrong heading.
    for (const builds::FigureInfo& info : builds::allFigures()) {
        if (!info.derived()) {
            header.push_back(std::string(info.key) + "-text");
        }
    }
    std::string csv = csvLine(header);
    for (const SheetRow& row : rows) {
        // Both bounds are included. If first is greater than last, the result is the header line
        // alone.
        if (row.level < first || row.level > last) {
            continue;
        }
        std::vector<std::string> fields;
        for (const builds::FigureInfo& info : builds::allFigures()) {
            const std::optional<Real> value = cellValue(row, info.figure);
            // An undefined value still takes up its field, so the later columns stay aligned.
            fields.push_back(value ? builds::figureNumber(info.figure, *value) : std::string());
        }
        for (const builds::FigureInfo& info : builds::allFigures()) {
            if (!info.derived()) {
                fields.push_back(cellText(row, info.figure, "."));
            }
        }
        csv += csvLine(fields);
    }
    return csv;
}

}  // namespace display
