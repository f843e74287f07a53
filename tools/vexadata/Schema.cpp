#include "tools/vexadata/Schema.h"

#include <array>
#include <utility>
#include <vector>

#include "model/SkillTextsEN.h"
#include "platform/CaseFold.h"

namespace vexadata {

namespace {

using jet::ColumnType;

// Whole numbers are stored as Long Integer, reals (including those the program keeps
// in single precision) as Double, long texts as Memo.
std::vector<KnownColumn> heroColumns() {
    std::vector<KnownColumn> columns = {
        {"HeroSN", ColumnType::Long},
        {"Available", ColumnType::Boolean},
        {"HeroName", ColumnType::Text},
        {"HeroNameEn", ColumnType::Text},
        {"HeroTitleEn", ColumnType::Text},
        {"HeroTitleCN", ColumnType::Text},
        {"HeroQuality", ColumnType::Long},
        {"HeroStory", ColumnType::Memo},
        {"initialStrength", ColumnType::Long},
        {"initialAgility", ColumnType::Long},
        {"initialIntelligence", ColumnType::Long},
        {"StrengthGrow", ColumnType::Double},
        {"AgilityGrow", ColumnType::Double},
        {"IntelligenceGrow", ColumnType::Double},
        {"initialHP", ColumnType::Long},
        {"initialMP", ColumnType::Long},
        {"initialArmor", ColumnType::Double},
        {"initialDef", ColumnType::Long},
        {"initialDamage1", ColumnType::Long},
        {"initialDamage2", ColumnType::Long},
        {"MoveSpeed", ColumnType::Long},
        {"BaseAttackTime", ColumnType::Double},
        {"AttackRange", ColumnType::Long},
        {"MissileSpeed", ColumnType::Long},
        {"AttackAnimation", ColumnType::Text},
        {"CastingAnimation", ColumnType::Text},
        {"SightRange", ColumnType::Text},
        {"basicHpRegain", ColumnType::Double},
        {"basicMpRegain", ColumnType::Double},
    };
    for (int skill = 1; skill <= 4; ++skill) {
        const std::string prefix = "Skill" + std::to_string(skill);
        columns.push_back({prefix + "Name", ColumnType::Text});
        columns.push_back({prefix + "Introduce", ColumnType::Memo});
        columns.push_back({prefix + "Note", ColumnType::Memo});
        const int levels = skill == 4 ? 3 : 4;  // the fourth skill has three levels
        for (int level = 1; level <= levels; ++level) {
            columns.push_back({prefix + "Level" + std::to_string(level), ColumnType::Memo});
        }
    }
    // The optional English texts of the skills (model/SkillTextsEN.h), stored as their
    // Chinese columns are.
    for (int skill = 1; skill <= 4; ++skill) {
        columns.push_back({model::englishSkillColumn(skill, "Name"), ColumnType::Text});
        columns.push_back({model::englishSkillColumn(skill, "Introduce"), ColumnType::Memo});
        columns.push_back({model::englishSkillColumn(skill, "Note"), ColumnType::Memo});
        const int levels = skill == 4 ? 3 : 4;
        for (int level = 1; level <= levels; ++level) {
            columns.push_back({model::englishSkillColumn(skill, "Level" + std::to_string(level)),
                               ColumnType::Memo});
        }
    }
    return columns;
}

std::vector<KnownColumn> itemColumns() {
    // A lookup forgives letter case but no other difference, so ItenNameCN is found only under
    // exactly these letters.
    return {
        {"ItemSN", ColumnType::Long},
        {"ItemAvailable", ColumnType::Boolean},
        {"ItenNameCN", ColumnType::Text},
        {"ItemSKey", ColumnType::Text},
        {"ItemNameEN", ColumnType::Text},
        {"ItemPrice", ColumnType::Long},
        {"ItemFunction", ColumnType::Memo},
        {"ItemBuilt", ColumnType::Memo},
        {"ItemStrengthAdd", ColumnType::Long},
        {"ItemAgilityAdd", ColumnType::Long},
        {"ItemIntelligenceAdd", ColumnType::Long},
        {"ItemAttackAddA", ColumnType::Long},
        {"ItemHPAdd", ColumnType::Long},
        {"ItemMPAdd", ColumnType::Long},
        {"ItemAttackSpeedAdd", ColumnType::Long},
        {"ItemArmorAdd", ColumnType::Double},
        {"ItemHPRegainA", ColumnType::Double},
        {"ItemHPRegainB", ColumnType::Double},
        {"ItemMPRegainA", ColumnType::Double},
    };
}

// Each type and each suffix occurs once, so a type turned into text and back is unchanged. Keep
// the array size equal to the number of entries: more won't compile, and fewer would leave a null
// text pointer for the lookups to meet.
const std::array<std::pair<const char*, ColumnType>, 8> kSuffixes = {{
    {"long", ColumnType::Long},
    {"integer", ColumnType::Integer},
    {"byte", ColumnType::Byte},
    {"single", ColumnType::Single},
    {"double", ColumnType::Double},
    {"bool", ColumnType::Boolean},
    {"text", ColumnType::Text},
    {"memo", ColumnType::Memo},
}};

}  // namespace

const std::vector<KnownColumn>& knownColumns(std::string_view table) {
    // Built on the first call for any table and kept until the program ends, so callers may hold
    // on to the returned reference.
    static const std::vector<KnownColumn> heroes = heroColumns();
    static const std::vector<KnownColumn> items = itemColumns();
    // An unknown table needs a lasting empty list to refer to; a temporary would be gone once the
    // function returned.
    static const std::vector<KnownColumn> none;
    if (platform::equalIgnoringAsciiCase(table, kHeroTable)) {
        return heroes;
    }
    if (platform::equalIgnoringAsciiCase(table, kItemTable)) {
        return items;
    }
    return none;
}

// Returns a copy carrying the list's own spelling: "herosn" in "herodata" gives HeroSN, Long. An
// unknown table yields an empty list, so it looks the same to the caller as an unknown column.
std::optional<KnownColumn> knownColumn(std::string_view table, std::string_view name) {
    for (const KnownColumn& c : knownColumns(table)) {
        if (platform::equalIgnoringAsciiCase(c.name, name)) {
            return c;
        }
    }
    return std::nullopt;
}

// The suffix must be passed without its colon and match as a whole: "Double" is found, while
// ":double" and an empty suffix give nothing.
std::optional<jet::ColumnType> typeFromSuffix(std::string_view suffix) {
    for (const auto& [text, type] : kSuffixes) {
        if (platform::equalIgnoringAsciiCase(suffix, text)) {
            return type;
        }
    }
    return std::nullopt;
}

// A type missing from the table gives an empty string, so test for that before writing a header
// cell.
std::string suffixOf(jet::ColumnType type) {
    for (const auto& [text, t] : kSuffixes) {
        if (t == type) {
            return text;
        }
    }
    return {};
}

}  // namespace vexadata
