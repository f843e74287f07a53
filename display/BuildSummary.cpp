/*
 * Composes the shareable text of a build line by line: title and level, items, extras, key figures
 * and build code. `line` translates a template, fills its places and ends it with a line feed,
 * while `joined` strings together lists of varying length. The figures are read from `row` and not
 * computed here, so the caller must pass the row of the same build at the same level, or the
 * figures would disagree with the code printed below them.
 */
#include "display/BuildSummary.h"

#include <array>

#include "display/ItemNames.h"
#include "display/Language.h"
#include "model/BuildCode.h"
#include "model/BuildFigures.h"

namespace display {

namespace {

// The extras in the build's order, as the main window captions them, each with its
// place for the signed value: "力量%1" becomes "力量+5".
constexpr std::array<const char*, builds::kExtraCount> kExtraCaptions{
    VEXA_TRANSLATE_NOOP("BuildSummary", "力量%1"),
    VEXA_TRANSLATE_NOOP("BuildSummary", "敏捷%1"),
    VEXA_TRANSLATE_NOOP("BuildSummary", "智力%1"),
    VEXA_TRANSLATE_NOOP("BuildSummary", "护甲%1"),
    VEXA_TRANSLATE_NOOP("BuildSummary", "基础攻击%%1"),
    VEXA_TRANSLATE_NOOP("BuildSummary", "攻击力%1")};

// The figures a player compares builds by.
constexpr std::array<builds::Figure, 10> kKeyFigures{
    builds::Figure::HitPoints,   builds::Figure::Mana,        builds::Figure::AttackDamage,
    builds::Figure::Armour,      builds::Figure::AttackSpeed, builds::Figure::MoveSpeed,
    builds::Figure::EffectiveHp, builds::Figure::Dps,         builds::Figure::DpsTarget,
    builds::Figure::Price};

// The separator goes in front of a part once the text holds something, so none is left at either
// end: "a" and "b" with ", " give "a, b", and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : std::string(separator)) + part;
    }
    return text;
}

// A line of the summary in the interface's language, its places filled.
std::string line(const char* source, std::vector<std::string> arguments) {
    return translate({"BuildSummary", source, std::move(arguments)}) + "\n";
}

}  // namespace

std::string buildSummary(const CHero& base, const builds::Build& build, const jet::Table& items,
                         const SheetRow& row, std::string_view separator) {
    std::string text =
        line(VEXA_TRANSLATE_NOOP("BuildSummary", "%1 %2  %3级"),
             {dataText(base.strHeroTitlCN, base.strHeroTitlEN),
              dataText(base.strHeroNameCN, base.strHeroNameEN), std::to_string(build.level)});
    std::vector<std::string> carried;
    for (const std::int32_t serial : build.slots) {
        if (serial != 0) {
            const std::string name = itemName(items, serial);
            // An item whose name comes back empty is still listed, by its serial: 123 becomes
            // "#123".
            carried.push_back(name.empty() ? "#" + std::to_string(serial) : name);
        }
    }
    text += line(VEXA_TRANSLATE_NOOP("BuildSummary", "物品: %1"),
                 {carried.empty() ? translate("BuildSummary", "无")
                                  : joined(carried, translate("BuildSummary", "、"))});
    std::vector<std::string> extras;
    for (std::size_t i = 0; i < build.extras.size(); ++i) {
        if (build.extras[i] != 0) {
            // std::to_string writes the minus itself, so only a plus is added: 5 gives "+5", -3
            // gives "-3". The caption is picked by the same index as the extra, so both arrays
            // must keep one order.
            extras.push_back(
                translate({"BuildSummary",
                           kExtraCaptions[i],
                           {(build.extras[i] > 0 ? "+" : "") + std::to_string(build.extras[i])}}));
        }
    }
    // With no extras the whole line is dropped, whereas the items line stays and says "无".
    if (!extras.empty()) {
        // The extras are set apart by a blank in Chinese, by a comma in English.
        text += line(VEXA_TRANSLATE_NOOP("BuildSummary", "额外: %1"),
                     {joined(extras, translate("BuildSummary", " "))});
    }
    std::vector<std::string> figures;
    for (const builds::Figure figure : kKeyFigures) {
        figures.push_back(figureCaption(figure) + " " + cellText(row, figure, separator));
    }
    // The captions arrive already translated, so this line goes through no template and adds its
    // own line feed.
    text += joined(figures, " | ") + "\n";
    text +=
        line(VEXA_TRANSLATE_NOOP("BuildSummary", "构建代码: %1"), {builds::encodeBuildCode(build)});
    return text;
}

}  // namespace display
