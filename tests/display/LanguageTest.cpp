/*
 * Checks how the interface language is chosen and what it changes in the texts the panels compute.
 * The first tests cover pure functions: a locale or a code is turned into a language, and one
 * source is preferred to another. The others set the shared interface language, compute a panel or
 * a formula from a hero record, and look at which parts went through the catalogue. Fixed words
 * do, figures do not, and names come from the record in the language chosen, with the stored text
 * as fallback.
 */
#include "display/Language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "display/BuildSheet.h"
#include "display/LivePanel.h"
#include "display/StaticPanel.h"
#include "model/BuildCode.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/support/HeroBuilders.h"
#include "tests/support/RecordGlobals.h"

namespace {

using display::Language;

// A catalogue that marks every text it translates, so that what passed through
// translate() shows, and what did not stays as written.
std::string marking(const char* context, const char* source) {
    return std::string("<") + context + ":" + source + ">";
}

class InterfaceLanguage : public ::testing::Test {
  protected:
    // Some tests below expect Chinese without setting it, so they rely on this when an earlier
    // test in the same process chose English.
    void TearDown() override { test_support::resetRecordGlobals(); }
};

// The language part must be exactly "zh" in lower case, ended by "_", "-" or the end of the text.
// A mere prefix check would take "zha_CN" for Chinese.
TEST(LanguageOfLocale, ChineseForZhAndItsRegionsEnglishForEveryOther) {
    struct Case {
        const char* locale;
        Language language;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", Language::Chinese}, {"zh_CN", Language::Chinese},
        {"zh_TW.Big5", Language::Chinese},  {"zh", Language::Chinese},
        {"zh-Hans", Language::Chinese},     {"zh_SG@pinyin", Language::Chinese},
        {"en_US.UTF-8", Language::English}, {"de_DE.UTF-8", Language::English},
        {"C", Language::English},           {"C.UTF-8", Language::English},
        {"POSIX", Language::English},       {"", Language::English},
        {"zha_CN", Language::English},      {"ZH_CN", Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(display::languageOfLocale(c.locale), c.language) << c.locale;
    }
}

TEST(ChooseLanguage, CommandLineThenRememberedThenLocale) {
    struct Case {
        std::optional<Language> commandLine;
        std::optional<Language> remembered;
        const char* locale;
        Language chosen;
    };
    // In the rows with a remembered or command-line language, the winner differs from the source
    // it overrules, so a wrong order of preference cannot pass by chance.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "zh_CN.UTF-8", Language::Chinese},
        {std::nullopt, std::nullopt, "en_US.UTF-8", Language::English},
        {std::nullopt, std::nullopt, "C", Language::English},
        {std::nullopt, Language::English, "zh_CN.UTF-8", Language::English},
        {std::nullopt, Language::Chinese, "C", Language::Chinese},
        {Language::Chinese, Language::English, "en_US.UTF-8", Language::Chinese},
        {Language::English, Language::Chinese, "zh_CN.UTF-8", Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(display::chooseLanguage(c.commandLine, c.remembered, c.locale), c.chosen)
            << c.locale;
    }
}

TEST(LanguageCode, RoundTripsAndRefusesOthers) {
    for (const Language language : {Language::Chinese, Language::English}) {
        EXPECT_EQ(display::languageFromCode(display::languageCode(language)), language);
    }
    // Codes are matched exactly: other case, a trailing space or a full locale name gives no
    // language, not a default.
    for (const char* other : {"", "EN", "zh_CN", "fr", "en "}) {
        EXPECT_EQ(display::languageFromCode(other), std::nullopt) << other;
    }
}

TEST_F(InterfaceLanguage, PanelsKeepTheirChineseWithoutACatalogue) {
    // A range of 0 makes a melee hero, whose range caption is the word 近战 instead of a number.
    CHero hero = test_support::heroOf({.range = 0, .missileSpeed = 0});
    hero.strHeroTitlCN = "霜林游侠";
    hero.strHeroTitlEN = "Frostwood Ranger";
    const display::StaticPanel still = display::computeStaticPanel(hero, ".");
    EXPECT_EQ(still.stxtAtakRnge1Caption, "近战");
    EXPECT_EQ(still.stxtTitle1Caption, "霜林游侠");
    EXPECT_EQ(still.stxtTitle1Hint, "Frostwood Ranger");
    const display::LivePanel live = display::computeLivePanel(hero, CItem{}, "600", ".");
    // The number in brackets is the item count, 0 for a default CItem.
    EXPECT_EQ(live.gboxItemCaption, "物品栏(0)");
}

TEST_F(InterfaceLanguage, TheFixedTextsPassTheCatalogueAndTheFiguresDoNot) {
    display::setInterfaceLanguage(Language::English, &marking);
    CHero hero = test_support::heroOf({.range = 0, .missileSpeed = 0});
    const display::StaticPanel still = display::computeStaticPanel(hero, ".");
    EXPECT_EQ(still.detail.stxtMislSped, "<StaticPanel:近战>");
    const display::LivePanel live = display::computeLivePanel(hero, CItem{}, "600", ".");
    // Only the label with its opening bracket is a catalogue text; the count and the closing
    // bracket are added after translation.
    EXPECT_EQ(live.gboxItemCaption, "<LivePanel:物品栏(>0)");
    // The figure is taken from the panel's own field, so the test fixes the label and the joining
    // without fixing the number.
    EXPECT_EQ(live.staticText26Hint, "<LivePanel:生命回复速度:>" + live.hpRegenText);
    EXPECT_EQ(live.staticText30Hint, "<LivePanel:攻击速度(攻击间隔)>" + live.attackIntervalText);
    // The hint has several lines separated by carriage returns, so the range line is searched for
    // between two of them. Its 600 is the text passed to computeLivePanel().
    EXPECT_NE(live.imgGongjiliHint.find("\r<LivePanel:范围:>600\r"), std::string::npos);
}

// classicDetailText() turns a displayed text back into its Chinese source. It depends on the
// language in force, so it has to be called under the same catalogue that produced the text.
TEST_F(InterfaceLanguage, TheHeroInfoFileGetsTheDetailTabsValuesBackInChinese) {
    display::setInterfaceLanguage(Language::English, &marking);
    CHero hero = test_support::heroOf({.range = 0, .missileSpeed = 0});
    const display::StaticPanel still = display::computeStaticPanel(hero, ".");
    EXPECT_EQ(display::classicDetailText(still.detail.stxtMislSped), "近战");
    // A figure is no catalogue text and comes back unchanged.
    EXPECT_EQ(display::classicDetailText(still.detail.stxtAtakTime0), still.detail.stxtAtakTime0);
    display::setInterfaceLanguage(Language::Chinese, nullptr);
    EXPECT_EQ(display::classicDetailText("近战"), "近战");
    // With Chinese in force nothing is turned back, so even a text that looks marked stays as it
    // is.
    EXPECT_EQ(display::classicDetailText("<StaticPanel:近战>"), "<StaticPanel:近战>");
}

TEST_F(InterfaceLanguage, EnglishNamesWhereTheDataHasThemWithTheOtherLanguageAsHint) {
    // Without a catalogue the English names can come only from the hero record.
    display::setInterfaceLanguage(Language::English, nullptr);
    CHero hero;
    hero.strHeroTitlCN = "霜林游侠";
    hero.strHeroTitlEN = "Frostwood Ranger";
    hero.strHeroNameCN = "艾琳";
    hero.strHeroNameEN = "";  // none in the data
    const display::StaticPanel panel = display::computeStaticPanel(hero, ".");
    EXPECT_EQ(panel.tabSheet1Caption, "Frostwood Ranger");
    EXPECT_EQ(panel.stxtTitle3Caption, "Frostwood Ranger");
    EXPECT_EQ(panel.stxtTitle1Hint, "霜林游侠");
    // With no English name the caption shows the Chinese one, and the hint stays empty instead of
    // repeating it.
    EXPECT_EQ(panel.stxtName2Caption, "艾琳");
    EXPECT_EQ(panel.stxtName2Hint, "");
}

TEST_F(InterfaceLanguage, EnglishSkillTextsWhereTheDataHasThemTheStoredOnesElsewhere) {
    CHero hero;
    hero.strHeroSkill1Name = "沉音";
    hero.strHeroSkill1Introduce = "召唤一个沉音";
    hero.strHeroSkill1Lv1 = "等级1";
    hero.strHeroSkill1Lv2 = "等级2";
    hero.strHeroSkill4Name = "十律合鸣";
    // Both indexes count from 0: heroSkillsEN[0] is the first skill and levels[1] its second
    // level.
    hero.heroSkillsEN[0].name = "Low Tone";
    hero.heroSkillsEN[0].levels[1] = "Level 2";
    // No English for the introduction, the first level or the fourth skill.

    const display::StaticPanel chinese = display::computeStaticPanel(hero, ".");
    EXPECT_EQ(chinese.skillTabCaptions[0], "沉音");
    EXPECT_EQ(chinese.skillMemos[0].left[0], "【沉音】");

    display::setInterfaceLanguage(Language::English, nullptr);
    const display::StaticPanel english = display::computeStaticPanel(hero, ".");
    EXPECT_EQ(english.skillTabCaptions[0], "Low Tone");
    // The fourth skill has no English entry at all, so its tab keeps the stored name.
    EXPECT_EQ(english.skillTabCaptions[3], "十律合鸣");
    EXPECT_EQ(english.skillMemos[0].left[0], "【Low Tone】");
    // The fallback works text by text, not skill by skill: one memo mixes an English name and
    // second level with a stored introduction and first level.
    EXPECT_EQ(english.skillMemos[0].left[1], "召唤一个沉音");
    EXPECT_EQ(english.skillMemos[0].right[0], "等级1");
    EXPECT_EQ(english.skillMemos[0].right[1], "Level 2");
}

// The words of a text with figures pass the catalogue and the figures are filled in
// after it, so that a translation keeps them as they are: a build code's refusal, the
// formula of a derived figure.
TEST_F(InterfaceLanguage, TheWordsOfTextsWithFiguresPassTheCatalogueAndTheFiguresDoNot) {
    const builds::CodeError level{builds::CodeProblem::LevelOutOfRange, 26};
    // Without a catalogue, translating the message must give the same sentence as problemText(),
    // so the two cannot drift apart.
    EXPECT_EQ(display::translate(builds::problemMessage(level)), builds::problemText(level));
    display::SheetRow row;
    row.stats.hero.intHeroHPX = 500;
    row.stats.totalArmour = 10.76;
    const std::string chinese = display::formulaText(row, builds::Figure::EffectiveHp);
    // The parts are the name, the formula in words, the formula in figures and the result: 1 +
    // 0.06 × 10.76 = 1.6456, times 500 is 822.80.
    EXPECT_EQ(chinese, "有效生命 = 生命 × (1 + 0.06 × 总护甲) = 500 × (1 + 0.06 × 10.76) = 822.80");

    display::setInterfaceLanguage(Language::English, &marking);
    // The refusal is one catalogue text with a place for the number, so the 26 appears inside the
    // mark. In the formula below, the name and the words are looked up separately and the figures
    // stand outside.
    EXPECT_EQ(display::translate(builds::problemMessage(level)),
              "<BuildCode:构建代码的等级 26 不在 1-25 之内>");
    EXPECT_EQ(display::formulaText(row, builds::Figure::EffectiveHp),
              "<BuildFigures:有效生命> = <BuildFigures:生命 × (1 + 0.06 × 总护甲)> = "
              "500 × (1 + 0.06 × 10.76) = 822.80");
    row.stats.totalArmour = -20.0;  // 1 + 0.06 x armour below 0: no value
    // 1 + 0.06 × -20 = -0.2, so a dash replaces the result and the reason follows in brackets. The
    // figures are still shown, and the reason is looked up under BuildSheet, not BuildFigures.
    EXPECT_EQ(display::formulaText(row, builds::Figure::EffectiveHp),
              "<BuildFigures:有效生命> = <BuildFigures:生命 × (1 + 0.06 × 总护甲)> = "
              "500 × (1 + 0.06 × -20) = —<BuildSheet:(1 + 0.06 × 总护甲不大于0)>");
}

}  // namespace
