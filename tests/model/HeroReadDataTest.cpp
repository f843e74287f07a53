/*
 * Checks how HeroReadData fills a hero record from the hero table. The caller sets intHeroSN, the
 * function moves the cursor to that row and copies the columns in a fixed order, and a failure is
 * reported through the shell, not thrown. The fixture puts the serial into nearly all its values,
 * so the tests can tell which hero a field came from. Several start from a record already showing
 * hero 1, to see what a read replaces, what it keeps and where a failed one stopped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/CommonHero.h"
#include "tests/support/HeroTableFixture.h"
#include "tests/support/RecordingShell.h"

namespace {

using test_support::dataStoreFailureEvents;
using test_support::heroRow;
using test_support::heroTable;
using test_support::RecordingShell;
using test_support::Row;

// The text that the fixture stores in a cell, such as HeroName/2 for hero 2.
std::string text(const std::string& column, int serial) {
    return column + "/" + std::to_string(serial);
}

// Where each text column must land; titles and names cross over.
const std::pair<std::string CHero::*, const char*> kTextFields[] = {
    {&CHero::strHeroTitlCN, "HeroName"},
    {&CHero::strHeroTitlEN, "HeroNameEn"},
    {&CHero::strHeroNameEN, "HeroTitleEn"},
    {&CHero::strHeroNameCN, "HeroTitleCN"},
    {&CHero::strHeroStory, "HeroStory"},
    {&CHero::strHeroAtakAnim, "AttackAnimation"},
    {&CHero::strHeroCastAnim, "CastingAnimation"},
    {&CHero::strHeroSigh, "SightRange"},
    {&CHero::strHeroSkill1Name, "Skill1Name"},
    {&CHero::strHeroSkill1Introduce, "Skill1Introduce"},
    {&CHero::strHeroSkill1Note, "Skill1Note"},
    {&CHero::strHeroSkill1Lv1, "Skill1Level1"},
    {&CHero::strHeroSkill1Lv2, "Skill1Level2"},
    {&CHero::strHeroSkill1Lv3, "Skill1Level3"},
    {&CHero::strHeroSkill1Lv4, "Skill1Level4"},
    {&CHero::strHeroSkill2Name, "Skill2Name"},
    {&CHero::strHeroSkill2Introduce, "Skill2Introduce"},
    {&CHero::strHeroSkill2Note, "Skill2Note"},
    {&CHero::strHeroSkill2Lv1, "Skill2Level1"},
    {&CHero::strHeroSkill2Lv2, "Skill2Level2"},
    {&CHero::strHeroSkill2Lv3, "Skill2Level3"},
    {&CHero::strHeroSkill2Lv4, "Skill2Level4"},
    {&CHero::strHeroSkill3Name, "Skill3Name"},
    {&CHero::strHeroSkill3Introduce, "Skill3Introduce"},
    {&CHero::strHeroSkill3Note, "Skill3Note"},
    {&CHero::strHeroSkill3Lv1, "Skill3Level1"},
    {&CHero::strHeroSkill3Lv2, "Skill3Level2"},
    {&CHero::strHeroSkill3Lv3, "Skill3Level3"},
    {&CHero::strHeroSkill3Lv4, "Skill3Level4"},
    {&CHero::strHeroSkill4Name, "Skill4Name"},
    {&CHero::strHeroSkill4Introduce, "Skill4Introduce"},
    {&CHero::strHeroSkill4Note, "Skill4Note"},
    {&CHero::strHeroSkill4Lv1, "Skill4Level1"},
    {&CHero::strHeroSkill4Lv2, "Skill4Level2"},
    {&CHero::strHeroSkill4Lv3, "Skill4Level3"},
};

// Every stored field as heroRow(serial) fills it.
void expectStoredFieldsOf(const CHero& hero, int serial) {
    // Each entry pairs a pointer to a member with its column, so one loop covers all the texts and
    // a failure names the column.
    for (const auto& [field, column] : kTextFields) {
        EXPECT_EQ(hero.*field, text(column, serial)) << column;
    }
    // The same for each serial, as is the attack time of 1.75 below; these two cannot show which
    // hero was read.
    EXPECT_EQ(hero.intHeroAttr, 2);
    EXPECT_EQ(hero.intHeroStre0, 10 + serial);
    EXPECT_EQ(hero.intHeroAgil0, 20 + serial);
    EXPECT_EQ(hero.intHeroInte0, 30 + serial);
    // The growth values and the singles below are sums of binary fractions, so they are stored
    // exactly and can be compared without a tolerance.
    EXPECT_EQ(hero.dblHeroStreG, 1.5 + serial);
    EXPECT_EQ(hero.dblHeroAgilG, 2.25 + serial);
    EXPECT_EQ(hero.dblHeroInteG, 3.125 + serial);
    EXPECT_EQ(hero.intHeroHP0, 400 + serial);
    EXPECT_EQ(hero.intHeroMP0, 200 + serial);
    EXPECT_EQ(hero.sngHeroArmr0, 0.5f + serial);
    EXPECT_EQ(hero.intHeroDef, serial % 3);
    EXPECT_EQ(hero.intHeroAtak0, 40 + serial);
    EXPECT_EQ(hero.intHeroAtak1, 50 + serial);
    EXPECT_EQ(hero.intHeroMoveSped, 280 + serial);
    EXPECT_EQ(hero.sngHeroAtakTime, 1.75f);
    EXPECT_EQ(hero.intHeroAtakRnge, 100 + serial);
    EXPECT_EQ(hero.intHeroMislSped, 900 + serial);
    EXPECT_EQ(hero.sngHeroHpRegn0, 0.25f + serial);
    EXPECT_EQ(hero.sngHeroMpRegn0, 0.125f + serial);
}

// A hero already showing hero `serial`, as after an earlier selection.
CHero heroShowing(int serial) {
    const jet::Table table = heroTable({heroRow(serial)});
    jet::Cursor cursor(table);
    RecordingShell shell;
    CHero hero;
    // Must be set before the read, since it selects the row.
    hero.intHeroSN = serial;
    HeroReadData(hero, &cursor, shell);
    return hero;
}

TEST(HeroReadData, StoresEveryColumnInItsFieldWithTitlesAndNamesCrossed) {
    const jet::Table table = heroTable({heroRow(1), heroRow(2), heroRow(3)});
    jet::Cursor cursor(table);
    RecordingShell shell;
    CHero hero;
    // The middle row of three, so a read that stayed on the first row or ran to the last would
    // fail.
    hero.intHeroSN = 2;

    HeroReadData(hero, &cursor, shell);

    expectStoredFieldsOf(hero, 2);
    // Repeats the crossed fields with literal texts, so that a mistake in the table of expected
    // columns cannot hide a wrong crossing.
    EXPECT_EQ(hero.strHeroTitlCN, "HeroName/2");
    EXPECT_EQ(hero.strHeroNameCN, "HeroTitleCN/2");
    EXPECT_EQ(hero.strHeroTitlEN, "HeroNameEn/2");
    EXPECT_EQ(hero.strHeroNameEN, "HeroTitleEn/2");
    EXPECT_TRUE(shell.events.empty());
}

TEST(HeroReadData, EnglishSkillTextsComeFromTheirOptionalColumns) {
    Row row = heroRow(2);
    row["Skill1NameEn"] = jet::Value::ofText("Frost Arrow");
    row["Skill2IntroduceEn"] = jet::Value::ofText("Raises a cold mist.");
    row["Skill4Level3En"] = jet::Value::ofText("Level 3 - 400 damage.");
    // In a required column a NULL stops the read and reports a failure. In these optional columns
    // a NULL, a wrong type or a missing column just gives an empty text.
    row["Skill3NoteEn"] = jet::Value{};              // an empty cell (NULL)
    row["Skill3NameEn"] = jet::Value::ofInteger(7);  // no text: ignored, no failure
    const jet::Table table = heroTable({row});
    jet::Cursor cursor(table);
    RecordingShell shell;
    CHero hero;
    hero.intHeroSN = 2;

    HeroReadData(hero, &cursor, shell);

    expectStoredFieldsOf(hero, 2);
    // Skills and levels count from 0 here but from 1 in the column names: Skill4Level3En lands in
    // heroSkillsEN[3].levels[2].
    EXPECT_EQ(hero.heroSkillsEN[0].name, "Frost Arrow");
    EXPECT_EQ(hero.heroSkillsEN[1].introduce, "Raises a cold mist.");
    EXPECT_EQ(hero.heroSkillsEN[3].levels[2], "Level 3 - 400 damage.");
    EXPECT_EQ(hero.heroSkillsEN[2].note, "");
    EXPECT_EQ(hero.heroSkillsEN[2].name, "");
    EXPECT_EQ(hero.heroSkillsEN[0].introduce, "");  // a column the table lacks
    EXPECT_TRUE(shell.events.empty());
}

TEST(HeroReadData, WithoutEnglishColumnsTheEnglishSkillTextsAreEmpty) {
    CHero hero = heroShowing(3);
    // Left over from an earlier read on purpose. Since the table has no English columns, the read
    // must clear this text, or one hero would show another's skill name.
    hero.heroSkillsEN[1].name = "from the hero before";
    const jet::Table table = heroTable({heroRow(3)});
    jet::Cursor cursor(table);
    RecordingShell shell;
    HeroReadData(hero, &cursor, shell);
    for (const model::SkillTextEN& skill : hero.heroSkillsEN) {
        EXPECT_EQ(skill.name, "");
        EXPECT_EQ(skill.introduce, "");
        EXPECT_EQ(skill.note, "");
        for (const std::string& level : skill.levels) {
            EXPECT_EQ(level, "");
        }
    }
    EXPECT_TRUE(shell.events.empty());
}

TEST(HeroReadData, KeepsLevelExtrasAndDerivedFields) {
    const jet::Table table = heroTable({heroRow(1), heroRow(2)});
    jet::Cursor cursor(table);
    RecordingShell shell;
    CHero hero = heroShowing(1);
    // None of these fields is a stored column. The level and extras must survive a change of hero,
    // and the derived intHeroHPX stays at its old 1234 until HeroCalcData runs again, so a caller
    // has to recalculate after reading.
    hero.intHeroLvl = 7;
    hero.intHeroExtraStre = 5;
    hero.intHeroExtraAtakB = -3;
    hero.intHeroHPX = 1234;
    hero.intHeroItem[6] = 42;
    hero.intHeroSN = 2;

    HeroReadData(hero, &cursor, shell);

    expectStoredFieldsOf(hero, 2);
    EXPECT_EQ(hero.intHeroLvl, 7);
    EXPECT_EQ(hero.intHeroExtraStre, 5);
    EXPECT_EQ(hero.intHeroExtraAtakB, -3);
    EXPECT_EQ(hero.intHeroHPX, 1234);
    EXPECT_EQ(hero.intHeroItem[6], 42);
    // The read uses the serial as its key and does not write it back.
    EXPECT_EQ(hero.intHeroSN, 2);
}

// A read that fails stores the columns before the failing one and reports the data
// store failure; the failing column and those after it keep the earlier hero.
TEST(HeroReadData, AFailedReadKeepsTheColumnsFromTheFailureOnOld) {
    struct Case {
        const char* what;
        std::function<void(Row&)> damage;  // empty: no table at all
        // Takes the hero by non-const reference because one case changes a field before handing it
        // to the common check.
        std::function<void(CHero&)> expect;
    };
    const std::vector<Case> cases = {
        {"NULL in the first column", [](Row& row) { row["HeroName"] = jet::Value::null(); },
         [](CHero& hero) { expectStoredFieldsOf(hero, 1); }},
        {"the first column missing", [](Row& row) { row.erase("HeroName"); },
         [](CHero& hero) { expectStoredFieldsOf(hero, 1); }},
        // initialHP is read after the growth columns and before initialMP.
        {"a value beyond 32 bits midway",
         [](Row& row) { row["initialHP"] = jet::Value::ofInteger(std::int64_t{1} << 31); },
         [](CHero& hero) {
             // The growth column came before the failure and is from hero 2; hit points, mana and
             // the skill name are still those of hero 1, 401 being 400 + 1.
             EXPECT_EQ(hero.dblHeroInteG, 3.125 + 2);
             EXPECT_EQ(hero.intHeroHP0, 401);
             EXPECT_EQ(hero.intHeroMP0, 201);
             EXPECT_EQ(hero.strHeroSkill1Name, "Skill1Name/1");
         }},
        {"NULL in the last column", [](Row& row) { row["Skill4Level3"] = jet::Value::null(); },
         [](CHero& hero) {
             EXPECT_EQ(hero.strHeroSkill4Lv3, "Skill4Level3/1");
             // The old text has just been confirmed, so it is now replaced by the one hero 2 would
             // have. The common check can then compare all the other fields with hero 2.
             hero.strHeroSkill4Lv3 = text("Skill4Level3", 2);
             expectStoredFieldsOf(hero, 2);
         }},
        {"no table", nullptr, [](CHero& hero) { expectStoredFieldsOf(hero, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so damage done in one does not carry over to the next.
        Row row = heroRow(2);
        if (c.damage) {
            c.damage(row);
        }
        const jet::Table table = heroTable({row});
        jet::Cursor cursor(table);
        RecordingShell shell;
        // Starts with hero 1 in all the stored fields and then asks for hero 2, so that each field
        // shows whether it was reached.
        CHero hero = heroShowing(1);
        hero.intHeroSN = 2;

        HeroReadData(hero, c.damage ? &cursor : nullptr, shell);

        c.expect(hero);
        // The same events are expected whichever column failed, and also for a null cursor.
        EXPECT_EQ(shell.events, dataStoreFailureEvents());
    }
}

TEST(HeroReadData, RealsInIntegerColumnsRoundHalfToEven) {
    struct Case {
        double stored;
        std::int32_t def;
    };
    // 2.5 and 3.5 go to 2 and 4, which rounding halves upward would not give, and 2.6 goes to 3,
    // which cutting off would not give.
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {2.6, 3}};
    for (const Case& c : cases) {
        Row row = heroRow(1);
        row["initialDef"] = jet::Value::ofReal(c.stored);
        const jet::Table table = heroTable({row});
        jet::Cursor cursor(table);
        RecordingShell shell;
        CHero hero;
        hero.intHeroSN = 1;

        HeroReadData(hero, &cursor, shell);

        EXPECT_EQ(hero.intHeroDef, c.def) << c.stored;
        EXPECT_TRUE(shell.events.empty());
    }
}

TEST(HeroReadData, SingleFieldsTakeTheNearestFloat) {
    Row row = heroRow(1);
    row["initialArmor"] = jet::Value::ofReal(1.3);
    // An integer cell is also accepted for a single field and converted, not reported as a wrong
    // type.
    row["BaseAttackTime"] = jet::Value::ofInteger(2);
    const jet::Table table = heroTable({row});
    jet::Cursor cursor(table);
    RecordingShell shell;
    CHero hero;
    hero.intHeroSN = 1;

    HeroReadData(hero, &cursor, shell);

    EXPECT_EQ(hero.sngHeroArmr0, 1.3f);
    EXPECT_EQ(hero.sngHeroAtakTime, 2.0f);
}

TEST(HeroReadData, KeyWithoutARowReadsTheRowTheCursorStoodOn) {
    const jet::Table table = heroTable({heroRow(1), heroRow(2), heroRow(3)});
    jet::Cursor cursor(table);
    // Puts the cursor on a known row first. The search for serial 99 finds nothing and leaves it
    // there, so hero 3 is read and no failure is reported. A caller that must not get another
    // hero's data has to check for the row itself.
    ASSERT_TRUE(cursor.locate("HeroSN", 3));
    RecordingShell shell;
    CHero hero;
    hero.intHeroSN = 99;

    HeroReadData(hero, &cursor, shell);

    expectStoredFieldsOf(hero, 3);
    EXPECT_TRUE(shell.events.empty());
}

TEST(HeroReadData, EmptyTextIsStoredEmpty) {
    Row row = heroRow(1);
    row["HeroStory"] = jet::Value::ofText("");
    const jet::Table table = heroTable({row});
    jet::Cursor cursor(table);
    RecordingShell shell;
    CHero hero = heroShowing(1);
    // Differs from both the fixture's text and the empty one, so a skipped write would show. Empty
    // text counts as a value, unlike NULL, and overwrites the field without a failure.
    hero.strHeroStory = "old story";

    HeroReadData(hero, &cursor, shell);

    EXPECT_EQ(hero.strHeroStory, "");
    EXPECT_TRUE(shell.events.empty());
}

}  // namespace
