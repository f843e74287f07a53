// The main window and the skill list window in English: the captions of the
// catalogue, the names the data holds in English, and the hero info file, which
// stays the classic Chinese one.
#include <string>

#include <gtest/gtest.h>
#include <QAction>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "model/CommonHero.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/QtPrinting.h"
#include "ui/Form2.h"
#include "ui/Language.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

namespace {

// The interface language is set through a free function, not on a window, so it outlives the
// window a test builds. SetUp switches it before the test body creates a form, and TearDown puts
// Chinese back.
class EnglishWindows : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        ui::useInterfaceLanguage(display::Language::English);
        writeAllPictures();
    }
    void TearDown() override {
        // Without this, later tests in the same process that expect Chinese captions would start
        // in English.
        ui::useInterfaceLanguage(display::Language::Chinese);
        DataFolderTest::TearDown();
    }
    // Tavern 4, hero 3: hero 39, whose range and missile speed are numbers.
    void selectHero39(TForm1& form) {
        // Indexes count from 0 and a tavern shows 12 heroes, so button 3 and portrait 2 give 3 *
        // 12 + 2 + 1 = 39.
        QTest::mouseClick(form.bbtnPubs[3], Qt::LeftButton);
        QTest::mouseClick(form.imgHeroFaces[2], Qt::LeftButton);
        // A failed ASSERT returns from this helper only; the calling test goes on with the wrong
        // hero selected.
        ASSERT_EQ(objHero.intHeroSN, 39);
    }
};

TEST_F(EnglishWindows, MainWindowCaptionsAndHintsComeFromTheCatalogue) {
    TForm1& form = startForm();
    // The shown text is read while the table is built, so every row reflects the window just after
    // its start, with no hero clicked. The control string only labels a failure.
    struct Case {
        const char* control;
        QString shown;
        const char* english;
    };
    const Case cases[] = {
        {"window title", form.windowTitle(), "VEXA Simulator V1.7[6.72F] Orlem"},
        // The creation handler names the taverns by attribute and faction.
        {"bbtnPub1", form.bbtnPubs[0]->caption(), "Int\rGuard 1"},
        {"bbtnPub12", form.bbtnPubs[11]->caption(), "Str\rScourge 2"},
        {"bbtnPub12 hint", ui::hintOf(form.bbtnPubs[11]), "Scourge strength heroes"},
        {"TabSheet2", form.PageControl1->tabText(1), "Details"},
        {"StaticText5", form.StaticText5->caption(), "Str"},
        {"StaticText8", form.StaticText8->caption(), "Damage"},
        {"StaticText4 (narrow)", form.StaticText4->caption(), "Dmg"},
        {"StaticText24 (narrow)", form.StaticText24->caption(), "Arm"},
        {"StaticText16", form.detailLabels[4]->caption(), "Armour"},
        {"StaticText23", form.detailLabels[11]->caption(), "Day/night sight"},
        {"bbtnSave", form.bbtnSave->caption(), "Save info"},
        {"bbtnInvoke", form.bbtnInvoke->caption(), "Spells"},
        {"StaticText2", form.StaticText2->caption(), "Level"},
        {"StaticText43", form.StaticText43->caption(), "Extras:"},
        {"StaticText40", form.StaticText40->caption(), "Base dmg"},
        {"StaticText29", form.StaticText29->caption(), "pt"},
        {"bbtnShop1", form.bbtnShops[0]->caption(), "Tree of\rWonders"},
        {"bbtnShop4", form.bbtnShops[3]->caption(), "Weapon Merchant"},
        {"bbtnShop12", form.bbtnShops[11]->caption(), "[Happy Mart]"},
        {"StatusBar1 panel 2", form.statusPanels[1]->text(), "Forum"},
        {"pop1no4", form.pop1no4->text(), "->Visit the author's forum"},
        {"pop1no6", form.pop1no6->text(), "->Quit T.T"},
        {"stxtHPX hint", ui::hintOf(form.stxtHPX), "Hit points"},
        {"bbtnHeroLvl2 hint", ui::hintOf(form.bbtnHeroLvl2), "Level up"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(c.shown), c.english) << c.control;
    }
    // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
    // the rest of the hint open.
    EXPECT_EQ(text(ui::hintOf(form.StaticText43)).rfind("The hero gains the values you type", 0),
              0u);
}

TEST_F(EnglishWindows, LivePanelHintsSpeakEnglishWithTheirFigures) {
    TForm1& form = startForm();
    selectHero39(form);
    const std::string regeneration = text(ui::hintOf(form.StaticText26));
    EXPECT_EQ(regeneration.rfind("Hit point regeneration: ", 0), 0u) << regeneration;
    EXPECT_EQ(text(form.gboxItem->caption()), "Inventory (0)");
    const std::string attack = text(ui::hintOf(form.imgGongjili));
    // The \r on both sides pins whole lines of the hint: a range of 6000 would not pass for 600.
    EXPECT_NE(attack.find("\rType: hero\rRange: 600\r"), std::string::npos) << attack;
    EXPECT_NE(attack.find("100% damage to ethereal units"), std::string::npos) << attack;
}

TEST_F(EnglishWindows, NamesComeFromTheDataInEnglishWithTheChineseAsHint) {
    TForm1& form = startForm();
    selectHero39(form);
    // The fixture's texts are "<column>/<serial>": HeroNameEn is the English title.
    EXPECT_EQ(text(form.stxtTitle1->caption()), "HeroNameEn/39");
    // The first tab repeats the hero's name, so it has to follow the language together with the
    // label.
    EXPECT_EQ(text(form.PageControl1->tabText(0)), "HeroNameEn/39");
    EXPECT_EQ(text(form.stxtName2->caption()), "HeroTitleEn/39");
    EXPECT_EQ(text(ui::hintOf(form.stxtTitle1)), "HeroName/39");
    EXPECT_EQ(text(ui::hintOf(form.stxtName2)), "HeroTitleCN/39");
    // A portrait's hint puts the serial and an underscore before the English name.
    EXPECT_EQ(text(ui::hintOf(form.imgHeroFaces[2])), "39_HeroNameEn/39");

    QTest::mouseClick(form.bbtnShops[1], Qt::LeftButton);  // shop 2: items 13 to 24
    // The fixture's items are "Item <serial>" in English and "物品<serial>" in Chinese.
    const std::string goods = text(ui::hintOf(form.imgItemFaces[0]));
    // The English name leads and the stored Chinese one follows on its own line. The closing \r
    // keeps a longer number, such as 130, from matching.
    EXPECT_EQ(goods.rfind("Item 13(K)\r物品13\r", 0), 0u) << goods;
}

TEST_F(EnglishWindows, AHeroWithoutEnglishNamesShowsTheStoredOnes) {
    // Rows count from 0, so row 38 is hero 39. The names are emptied before startForm() so that
    // the window starts with them; an empty text counts as no English name, and each label falls
    // back to its own Chinese column.
    heroRows[38]["HeroNameEn"] = jet::Value::ofText("");
    heroRows[38]["HeroTitleEn"] = jet::Value::ofText("");
    TForm1& form = startForm();
    selectHero39(form);
    EXPECT_EQ(text(form.stxtTitle1->caption()), "HeroName/39");
    EXPECT_EQ(text(form.stxtName2->caption()), "HeroTitleCN/39");
}

TEST_F(EnglishWindows, MeleeShowsInEnglishButTheExportStaysChinese) {
    // The fixture's default, HeroName/40, holds a slash, which a file name cannot contain.
    heroRows[39]["HeroName"] = jet::Value::ofText("Hero40");  // the export's file name
    TForm1& form = startForm();
    QTest::mouseClick(form.bbtnPubs[3], Qt::LeftButton);
    QTest::mouseClick(form.imgHeroFaces[3], Qt::LeftButton);  // hero 40: melee
    ASSERT_EQ(objHero.intHeroSN, 40);
    EXPECT_EQ(text(form.stxtMislSped->caption()), "Melee");
    EXPECT_EQ(text(form.stxtAtakRnge1->caption()), "Melee");

    QTest::mouseClick(form.bbtnSave, Qt::LeftButton);
    const std::string lines = text(form.memoSave->toPlainText());
    // The labels above read Melee while the export has the Chinese word, so the export cannot be
    // built from the label captions.
    EXPECT_NE(lines.find("|射速:近战"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Hero40\t\tHeroNameEn/40"), std::string::npos) << lines;
    // Only the words around the folder name are translated; the folder keeps its Chinese name.
    EXPECT_EQ(text(form.bbtnSave->caption()), "Saved in -\\信息保存");
}

TEST_F(EnglishWindows, SkillListWindowCaptions) {
    TForm2 window(TForm2::Options{folder()});
    EXPECT_EQ(text(window.windowTitle()), "Summoner spell list");
    EXPECT_EQ(text(window.StaticText1->caption()), "Summoner spell list");
    EXPECT_EQ(text(ui::hintOf(window.spellImages[0])), "Quick Freeze");
}

TEST_F(EnglishWindows, SkillListWindowReadsTheEnglishSpellTextWhereThereIsOne) {
    writeFile("Data/Image/Hero/39/1.txt", QByteArray("急速冷却\r\n"));
    // Plain ASCII reads the same as GBK or UTF-8, so this file needs no byte-order mark.
    writeFile("Data/Image/Hero/39/1.en.txt", QByteArray("Quick Freeze\r\nChills the air.\r\n"));
    // With a byte-order mark: a spell text without one is read as GBK.
    writeFile("Data/Image/Hero/39/2.txt", QByteArray("\xEF\xBB\xBF寒冰之墙\r\n"));
    TForm2 window(TForm2::Options{folder()});
    // Finds the picture by its tag, so the order of spellImages does not matter. If no picture
    // carries the number, nothing is clicked and the memo's previous text comes back.
    const auto clickSpell = [&](int spell) {
        for (ui::PictureBox* picture : window.spellImages) {
            if (ui::tagOf(picture) == spell) {
                QTest::mouseClick(picture, Qt::LeftButton);
            }
        }
        return text(window.Memo1->toPlainText());
    };
    // The CRLF between the lines comes back as a single \n, and the line end after the last line
    // adds no empty line.
    EXPECT_EQ(clickSpell(1), "Quick Freeze\nChills the air.");
    EXPECT_EQ(clickSpell(2), "寒冰之墙");  // no English file: the stored text
    // No file was written for spell 3 in either language, so the memo shows the English notice
    // instead of keeping the text of spell 2.
    EXPECT_EQ(clickSpell(3), "File not found  - -!");
}

}  // namespace
