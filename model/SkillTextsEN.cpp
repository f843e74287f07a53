/*
 * Reads a hero's English skill texts from the current row of the hero table. Column names are
 * built from the skill number and the part, then looked up one by one, and whatever cannot be read
 * as text becomes an empty string.
 */
#include "model/SkillTextsEN.h"

#include "platform/jet/Table.h"
#include "platform/jet/Value.h"

namespace model {

namespace {

std::string optionalText(const jet::Cursor& heroData, const std::string& column) {
    const auto index = heroData.table().columnIndex(column);
    if (!index) {
        return {};
    }
    const jet::Value& value = heroData.field(*index);
    // The kind is checked first, so that a NULL or a number never reaches toText.
    return value.kind == jet::Value::Kind::Text ? jet::toText(value) : std::string();
}

}  // namespace

std::string englishSkillColumn(int skill, std::string_view part) {
    return "Skill" + std::to_string(skill) + std::string(part) + "En";
}

std::array<SkillTextEN, 4> readSkillTextsEN(const jet::Cursor& heroData) {
    std::array<SkillTextEN, 4> skills;
    for (int skill = 1; skill <= 4; ++skill) {
        SkillTextEN& text = skills[static_cast<std::size_t>(skill - 1)];
        text.name = optionalText(heroData, englishSkillColumn(skill, "Name"));
        text.introduce = optionalText(heroData, englishSkillColumn(skill, "Introduce"));
        text.note = optionalText(heroData, englishSkillColumn(skill, "Note"));
        // The fourth skill has three levels: its last array entry stays empty and no
        // Skill4Level4En is looked up.
        const int levels = skill == 4 ? 3 : 4;
        for (int level = 1; level <= levels; ++level) {
            text.levels[static_cast<std::size_t>(level - 1)] =
                optionalText(heroData, englishSkillColumn(skill, "Level" + std::to_string(level)));
        }
    }
    return skills;
}

}  // namespace model
