#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "display/DetailCaptions.h"
#include "display/Language.h"
#include "display/NumberText.h"

class CHero;

namespace display {

// What the panels show for the range and missile speed of a melee hero, as written;
// translated where it is shown.
inline constexpr const char* kMeleeText = VEXA_TRANSLATE_NOOP("StaticPanel", "近战");

// A value of the detail tab as the hero info file writes it, the classic Chinese
// file in every language: the one translated text the values can hold goes back to
// its Chinese.
std::string classicDetailText(const std::string& shown);

// The two memos of one skill tab, as lists of lines.
struct SkillMemoLines {
    std::vector<std::string> left;   // memoSkillN1: "【name】", introduction, note
    std::vector<std::string> right;  // memoSkillN2: one line per level text
};

// Everything HeroShowDataStatic writes, in the order it is written. The window
// applies the fields top to bottom; a memo is cleared before its lines are added.
struct StaticPanel {
    std::string stxtHpMpCaption;    // "HP/MP" at level 1
    std::string tabSheet1Caption;   // the hero's title in the interface's language
    std::string stxtTitle1Caption;  // first tab heading
    std::string stxtTitle3Caption;  // detail tab heading
    std::string stxtName2Caption;   // second name line
    std::string stxtTitle1Hint;     // the title in the other language
    std::string stxtName2Hint;      // the second name in the other language
    std::string imgHeroFaceHint;    // background story
    std::string stxtStre1Caption;
    std::string stxtAgil1Caption;
    std::string stxtInte1Caption;
    std::string stxtAtak1Caption;      // "38-44"
    std::string stxtAtakRnge1Caption;  // "近战" for range 0
    std::string stxtArmr00Caption;
    DetailCaptions detail;
    std::array<std::string, 4> skillTabCaptions;  // TabSheet3 to TabSheet6
    std::array<SkillMemoLines, 4> skillMemos;     // skills 1 to 4
};

// The static texts of a hero from its stored fields alone.
StaticPanel computeStaticPanel(const CHero& hero,
                               std::string_view separator = display::userDecimalSeparator());

// A memo field as the lines it shows: split at CR LF, CR and LF. Text without a
// line break is one line, the empty text one empty line.
std::vector<std::string> memoLines(std::string_view field);

}  // namespace display
