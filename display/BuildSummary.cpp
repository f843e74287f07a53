/*
 * Builds the text from top to bottom in one pass, with names taken from the hero record and the
 * item table and figures read through cellText from a row that is already worked out. The row must
 * therefore belong to the same build and level: the two are not compared, and a stale row would
 * put wrong figures beside a correct code. Parts that may be missing are gathered in lists first,
 * so an empty list can be replaced or dropped before joining.
 */
#include "display/BuildSummary.h"

#include <array>

#include "model/BuildCode.h"
#include "model/BuildFigures.h"
#include "model/ItemRanking.h"

namespace display {

namespace {

// The extras in the build's order, as the main window captions them.
constexpr std::array<std::string_view, builds::kExtraCount> kExtraCaptions{
    "力量", "敏捷", "智力", "护甲", "基础攻击%", "攻击力"};

// The figures a player compares builds by.
constexpr std::array<builds::Figure, 10> kKeyFigures{
    builds::Figure::HitPoints,   builds::Figure::Mana,        builds::Figure::AttackDamage,
    builds::Figure::Armour,      builds::Figure::AttackSpeed, builds::Figure::MoveSpeed,
    builds::Figure::EffectiveHp, builds::Figure::Dps,         builds::Figure::DpsTarget,
    builds::Figure::Price};

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // The separator goes in only once some text stands before it, so one part comes out bare
        // and no parts give an empty string.
        text += (text.empty() ? "" : std::string(separator)) + part;
    }
    return text;
}

}  // namespace

std::string buildSummary(const CHero& base, const builds::Build& build, const jet::Table& items,
                         const SheetRow& row, std::string_view separator) {
    std::string text =
        base.strHeroTitlCN + " " + base.strHeroNameCN + "  " + std::to_string(build.level) + "级\n";
    std::vector<std::string> carried;
    for (const std::int32_t serial : build.slots) {
        // Zero marks an empty slot. Duplicates stay, in slot order.
        if (serial != 0) {
            const std::string name = builds::itemName(items, serial);
            // An item without a name still shows, as "#" and its serial number.
            carried.push_back(name.empty() ? "#" + std::to_string(serial) : name);
        }
    }
    text += "物品: " + (carried.empty() ? std::string("无") : joined(carried, "、")) + "\n";
    std::vector<std::string> extras;
    for (std::size_t i = 0; i < build.extras.size(); ++i) {
        if (build.extras[i] != 0) {
            // Captions are matched by position, so kExtraCaptions must keep the order of
            // build.extras. std::to_string writes a minus itself, hence only the plus is added: 5
            // gives "力量+5", -3 gives "力量-3".
            extras.push_back(std::string(kExtraCaptions[i]) + (build.extras[i] > 0 ? "+" : "") +
                             std::to_string(build.extras[i]));
        }
    }
    if (!extras.empty()) {
        text += "额外: " + joined(extras, " ") + "\n";
    }
    std::vector<std::string> figures;
    for (const builds::Figure figure : kKeyFigures) {
        figures.push_back(std::string(builds::figureInfo(figure).caption) + " " +
                          cellText(row, figure, separator));
    }
    text += joined(figures, " | ") + "\n";
    text += "构建代码: " + builds::encodeBuildCode(build) + "\n";
    return text;
}

}  // namespace display
