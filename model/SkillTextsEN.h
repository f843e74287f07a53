#pragma once

#include <array>
#include <string>
#include <string_view>

namespace jet {
class Cursor;
}

// The English texts of a hero's skills. The hero table may hold them in optional
// columns beside the stored texts: Skill1NameEn, Skill1IntroduceEn, Skill1NoteEn,
// Skill1Level1En ... Skill4Level3En; the English interface shows them where they
// are there and not empty, and the stored texts otherwise.
namespace model {

struct SkillTextEN {
    std::string name;
    std::string introduce;
    std::string note;
    std::array<std::string, 4> levels;  // the fourth skill has three
};

// The English column of skill `skill` (1 to 4) beside the stored column `part`
// ("Name", "Introduce", "Note", "Level1" ...): "Skill2NoteEn".
std::string englishSkillColumn(int skill, std::string_view part);

// The English texts of the cursor's row: a column that is missing, NULL or holds no
// text gives an empty text; nothing here fails.
std::array<SkillTextEN, 4> readSkillTextsEN(const jet::Cursor& heroData);

}  // namespace model
