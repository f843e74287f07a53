// Level buttons, extra-bonus edits, the about menu and the window commands.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "model/CommonHero.h"
#include "tests/support/DataFolderFixture.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/FrameShape.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

// Drives the main window with clicks, key strokes and setText(), then reads the outcome from the
// captions and from the global objHero, which the form and the tests share. startForm() opens the
// window on the fixture's data, so a test that needs other rows or a Config.ini changes them
// before that call. Most tests never show the window; those about minimising and the menu must,
// and wait until it is exposed.
class Form1ControlsTest : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        writeAllPictures();
    }
    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    // Replaces the edit's text as typing would: select all, then type.
    static void type(ui::ChangeEdit* edit, const QString& typed) {
        edit->selectAll();
        // keyClicks() with an empty string sends no key and would leave the old text selected, so
        // clearing takes a Delete.
        if (typed.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, typed);
        }
    }
};

TEST_F(Form1ControlsTest, LevelStaysBetweenOneAndTwentyFive) {
    struct Case {
        int from;
        bool up;
        int clicks;
        int expected;
    };
    // The runs of several clicks cross the limit: from 24, three clicks up give 25 and then stay
    // there; from 2, five clicks down give 1 and stay.
    const Case cases[] = {{1, false, 1, 1},  {1, true, 1, 2},  {24, true, 3, 25},
                          {25, true, 1, 25}, {2, false, 5, 1}, {13, false, 1, 12}};
    TForm1& form = startForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Sets the level behind the form's back; the buttons count on from objHero, so one window
        // serves all cases.
        objHero.intHeroLvl = c.from;
        // Emptied first, so that any text found after the clicks proves a refresh.
        form.stxtHPX->setCaption(QString());
        for (int i = 0; i < c.clicks; ++i) {
            click(c.up ? form.bbtnHeroLvl2 : form.bbtnHeroLvl1);
        }
        EXPECT_EQ(objHero.intHeroLvl, c.expected);
        EXPECT_EQ(form.stxtLvl->caption(), QString::number(c.expected));
        // The statistics are refreshed even when the clamp kept the level.
        EXPECT_FALSE(form.stxtHPX->caption().isEmpty());
    }
}

TEST_F(Form1ControlsTest, LevelRaisesHitPoints) {
    TForm1& form = startForm();
    const int before = form.stxtHPX->caption().toInt();
    click(form.bbtnHeroLvl2);
    // Strength grows by 2 a level in the fixture; 19 hit points a point.
    EXPECT_EQ(form.stxtHPX->caption().toInt(), before + 38);
}

TEST_F(Form1ControlsTest, ExtraEditsReadNumbersAndResetBadText) {
    struct Case {
        const char* entered;
        const char* shown;
        std::int32_t value;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Whole numbers
    // beyond 32 bits keep their low 32 bits: 4294967297 is 2^32 + 1 and gives 1, while 3000000000
    // - 4294967296 gives -1294967296. 1e20 does not fit 64 bits either and is reset to 0 like text
    // that is no number.
    const Case cases[] = {
        {"7", "7", 7},
        {"", "0", 0},
        {"-", "0", 0},
        {"2.5", "2.5", 2},
        {"3.5", "3.5", 4},
        {"-2.5", "-2.5", -2},
        {"1,5", "0", 0},
        {"+3", "+3", 3},
        {"1e2", "1e2", 100},
        {" 7 ", " 7 ", 7},
        {"abc", "0", 0},
        {"1e20", "0", 0},
        {"4294967297", "4294967297", 1},
        {"3000000000", "3000000000", -1294967296},
    };
    TForm1& form = startForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        // A value other than 0 comes first; otherwise the cases that expect 0 could pass on what
        // the case before left behind.
        form.editExtraStre->setText(QStringLiteral("55"));
        // Pasted over the whole text: one change.
        form.editExtraStre->setText(QString::fromUtf8(c.entered));
        EXPECT_EQ(text(form.editExtraStre->text()), c.shown);
        EXPECT_EQ(objHero.intHeroExtraStre, c.value);
    }
}

TEST_F(Form1ControlsTest, DeletingOrTypingALoneSignPutsZeroBackAtOnce) {
    TForm1& form = startForm();
    for (const QString& typed : {QString(), QStringLiteral("-")}) {
        form.editExtraAgil->setText(QStringLiteral("12"));
        ASSERT_EQ(objHero.intHeroExtraAgil, 12);
        type(form.editExtraAgil, typed);
        EXPECT_EQ(form.editExtraAgil->text(), QStringLiteral("0"));
        EXPECT_EQ(objHero.intHeroExtraAgil, 0);
        // A bonus of 0 is not shown, so the plus sign must be gone.
        EXPECT_EQ(form.stxtAgilX->caption().contains(QLatin1Char('+')), false);
    }
}

TEST_F(Form1ControlsTest, EachEditSetsItsOwnField) {
    TForm1& form = startForm();
    // The order matches the checks below. Each edit gets a number of its own, 10 to 15, so two
    // edits wired to each other's fields would show.
    ui::ChangeEdit* edits[] = {form.editExtraStre, form.editExtraAgil, form.editExtraInte,
                               form.editExtraArmr, form.editExtraAtak, form.editExtraAtakB};
    for (int i = 0; i < 6; ++i) {
        edits[i]->setText(QString::number(10 + i));
    }
    EXPECT_EQ(objHero.intHeroExtraStre, 10);
    EXPECT_EQ(objHero.intHeroExtraAgil, 11);
    EXPECT_EQ(objHero.intHeroExtraInte, 12);
    EXPECT_EQ(objHero.intHeroExtraArmr, 13);
    EXPECT_EQ(objHero.intHeroExtraAtak, 14);
    EXPECT_EQ(objHero.intHeroExtraAtakB, 15);
    // Extra strength shows as a bonus on the strength value.
    EXPECT_TRUE(form.stxtStreX->caption().endsWith(QStringLiteral("+10")));
}

TEST_F(Form1ControlsTest, ClickingAnEditSelectsAllItsText) {
    TForm1& form = startForm();
    form.editExtraArmr->setText(QStringLiteral("123"));
    // Drops any selection left by setText(), so the one found later comes from the click.
    form.editExtraArmr->deselect();
    click(form.editExtraArmr);
    EXPECT_EQ(form.editExtraArmr->selectedText(), QStringLiteral("123"));
}

TEST_F(Form1ControlsTest, LevelAndExtrasWorkWhenNoHeroIsSelected) {
    // Without the Available column the first selection fails before any hero.
    for (Row& row : heroRows) {
        row.erase("Available");
    }
    TForm1& form = startForm();
    // These two lines secure the starting point: one message was shown and no hero was chosen.
    // Without them the rest could run with a hero and prove nothing.
    ASSERT_EQ(messages.texts.size(), 1);
    ASSERT_EQ(objHero.intHeroSN, 0);
    click(form.bbtnHeroLvl2);
    form.editExtraAgil->setText(QStringLiteral("4"));
    EXPECT_EQ(objHero.intHeroLvl, 2);
    EXPECT_EQ(text(form.stxtLvl->caption()), "2");
    EXPECT_EQ(objHero.intHeroExtraAgil, 4);
    // Without a hero the agility itself is 0, and the extra 4 follows as the bonus.
    EXPECT_EQ(text(form.stxtAgilX->caption()), "0+4");
}

TEST_F(Form1ControlsTest, DoubleClickMinimisesOnlyOnTheFreeArea) {
    TForm1& form = startForm();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseDClick(form.StaticText2, Qt::LeftButton);
    QTest::mouseDClick(form.imgHero, Qt::LeftButton);
    // This double click goes to the form itself at the centre of Shape2, so the form has to tell
    // by position that the spot is not free.
    QTest::mouseDClick(&form, Qt::LeftButton, {}, form.Shape2->geometry().center());
    EXPECT_FALSE(form.isMinimized());
    // Between the portrait group and the tabs.
    QTest::mouseDClick(&form, Qt::LeftButton, {}, QPoint(252, 150));
    EXPECT_TRUE(form.isMinimized());
}

TEST_F(Form1ControlsTest, AboutMenuOpensOnlyByALeftClickOnTheAuthorPicture) {
    TForm1& form = startForm();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The right click comes first, while the menu is still closed; after the left click it could
    // not show that it opens nothing.
    QTest::mouseClick(form.imgMyFace, Qt::RightButton);
    EXPECT_FALSE(form.pop1->isVisible());
    QTest::mouseClick(form.imgMyFace, Qt::LeftButton);
    EXPECT_TRUE(form.pop1->isVisible());
    // Closes the popup so that it does not outlive the test.
    form.pop1->hide();
}

TEST_F(Form1ControlsTest, VersionSettingAppearsInTheMenu) {
    // Written before startForm(), so that the setting is there when the window is built.
    writeFile("Data/Config.ini", "[MyConfig]\r\nVexaVersion=Vexa 7.01\r\n");
    TForm1& form = startForm();
    EXPECT_EQ(text(form.pop1no2->text()), "Vexa 7.01");
}

TEST_F(Form1ControlsTest, QuitItemAsksToEndWithoutAQuestion) {
    TForm1& form = startForm();
    EXPECT_FALSE(form.endRequested());
    // trigger() runs the menu item's action without opening the menu.
    form.pop1no6->trigger();
    EXPECT_TRUE(form.endRequested());
    EXPECT_EQ(form.exitCode(), 0);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Form1ControlsTest, ClosingTheWindowEndsTheProgram) {
    TForm1& form = startForm();
    form.show();
    // Closing the window ends in the same state as the quit item: end requested, exit code 0.
    form.close();
    EXPECT_TRUE(form.endRequested());
    EXPECT_EQ(form.exitCode(), 0);
}
