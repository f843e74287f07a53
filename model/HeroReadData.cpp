#include <variant>

#include "model/CommonHero.h"
#include "model/DataStoreFailure.h"

namespace {

using HeroField =
    std::variant<std::string CHero::*, std::int32_t CHero::*, double CHero::*, float CHero::*>;

struct HeroColumn {
    const char* name;
    HeroField field;
};

// The columns in the order they are read. Titles and names cross over: the column
// HeroName holds the title, HeroTitleCN and HeroTitleEn the proper names.
const HeroColumn kHeroColumns[] = {
    {"HeroName", &CHero::strHeroTitlCN},
    {"HeroNameEn", &CHero::strHeroTitlEN},
    {"HeroTitleEn", &CHero::strHeroNameEN},
    {"HeroTitleCN", &CHero::strHeroNameCN},
    {"HeroQuality", &CHero::intHeroAttr},
    {"HeroStory", &CHero::strHeroStory},
    {"initialStrength", &CHero::intHeroStre0},
    {"initialAgility", &CHero::intHeroAgil0},
    {"initialIntelligence", &CHero::intHeroInte0},
    {"StrengthGrow", &CHero::dblHeroStreG},
    {"AgilityGrow", &CHero::dblHeroAgilG},
    {"IntelligenceGrow", &CHero::dblHeroInteG},
    {"initialHP", &CHero::intHeroHP0},
    {"initialMP", &CHero::intHeroMP0},
    {"initialArmor", &CHero::sngHeroArmr0},
    {"initialDef", &CHero::intHeroDef},
    {"initialDamage1", &CHero::intHeroAtak0},
    {"initialDamage2", &CHero::intHeroAtak1},
    {"MoveSpeed", &CHero::intHeroMoveSped},
    {"BaseAttackTime", &CHero::sngHeroAtakTime},
    {"AttackRange", &CHero::intHeroAtakRnge},
    {"MissileSpeed", &CHero::intHeroMislSped},
    {"AttackAnimation", &CHero::strHeroAtakAnim},
    {"CastingAnimation", &CHero::strHeroCastAnim},
    {"SightRange", &CHero::strHeroSigh},
    {"basicHpRegain", &CHero::sngHeroHpRegn0},
    {"basicMpRegain", &CHero::sngHeroMpRegn0},
    {"Skill1Name", &CHero::strHeroSkill1Name},
    {"Skill1Introduce", &CHero::strHeroSkill1Introduce},
    {"Skill1Note", &CHero::strHeroSkill1Note},
    {"Skill1Level1", &CHero::strHeroSkill1Lv1},
    {"Skill1Level2", &CHero::strHeroSkill1Lv2},
    {"Skill1Level3", &CHero::strHeroSkill1Lv3},
    {"Skill1Level4", &CHero::strHeroSkill1Lv4},
    {"Skill2Name", &CHero::strHeroSkill2Name},
    {"Skill2Introduce", &CHero::strHeroSkill2Introduce},
    {"Skill2Note", &CHero::strHeroSkill2Note},
    {"Skill2Level1", &CHero::strHeroSkill2Lv1},
    {"Skill2Level2", &CHero::strHeroSkill2Lv2},
    {"Skill2Level3", &CHero::strHeroSkill2Lv3},
    {"Skill2Level4", &CHero::strHeroSkill2Lv4},
    {"Skill3Name", &CHero::strHeroSkill3Name},
    {"Skill3Introduce", &CHero::strHeroSkill3Introduce},
    {"Skill3Note", &CHero::strHeroSkill3Note},
    {"Skill3Level1", &CHero::strHeroSkill3Lv1},
    {"Skill3Level2", &CHero::strHeroSkill3Lv2},
    {"Skill3Level3", &CHero::strHeroSkill3Lv3},
    {"Skill3Level4", &CHero::strHeroSkill3Lv4},
    {"Skill4Name", &CHero::strHeroSkill4Name},
    {"Skill4Introduce", &CHero::strHeroSkill4Introduce},
    {"Skill4Note", &CHero::strHeroSkill4Note},
    {"Skill4Level1", &CHero::strHeroSkill4Lv1},
    {"Skill4Level2", &CHero::strHeroSkill4Lv2},
    {"Skill4Level3", &CHero::strHeroSkill4Lv3},
};

// Converts one value to its field's type and stores it; throws before storing.
struct StoreInto {
    CHero& hero;
    const jet::Value& value;

    void operator()(std::string CHero::*f) const { hero.*f = jet::toText(value); }
    void operator()(std::int32_t CHero::*f) const { hero.*f = jet::toInteger(value); }
    void operator()(double CHero::*f) const { hero.*f = jet::toDouble(value); }
    void operator()(float CHero::*f) const { hero.*f = jet::toSingle(value); }
};

}  // namespace

void HeroReadData(CHero& hero, jet::Cursor* heroData, AppShell& shell) {
    try {
        if (heroData == nullptr) {
            throw jet::DataError("the HeroData table is not open");
        }
        // A key without a row leaves the cursor where it stood; that row is read.
        heroData->locate("HeroSN", hero.intHeroSN);
        // Each column is stored before the next is read, so a failure leaves the
        // earlier fields new and the later ones as they were.
        for (const HeroColumn& column : kHeroColumns) {
            std::visit(StoreInto{hero, heroData->field(column.name)}, column.field);
        }
    } catch (...) {
        reportDataStoreFailure(shell);
    }
}
