// The main window with the keyboard alone: the Tab order, the arrow keys within the
// groups, Enter and Space, the level shortcuts and the focus frame.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/support/DataFolderFixture.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

namespace {

QWidget* focused() {
    return QApplication::focusWidget();
}

// A key as the keyboard sends it: to the control with the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClick(focused(), key, modifiers);
    }
}

QString nameOf(const QWidget* control) {
    return control == nullptr ? QStringLiteral("(none)") : control->objectName();
}

}  // namespace

class Form1KeyboardTest : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        writeAllPictures();
    }
    // The started window, shown and active, as a player finds it.
    TForm1& shownForm() {
        TForm1& form = startForm();
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }
    QWidget* tabBarOf(TForm1& form) { return form.PageControl1->findChild<QTabBar*>(); }
};

TEST_F(Form1KeyboardTest, TabVisitsEachGroupOnceInReadingOrderAndShiftTabGoesBack) {
    TForm1& form = shownForm();
    // The window opens with the first tavern button focused.
    ASSERT_EQ(focused(), form.bbtnPubs[0]);
    const std::vector<QWidget*> order = {
        form.bbtnPubs[0],     form.imgHeroFaces[0], tabBarOf(form),     form.bbtnSave,
        form.bbtnHeroLvl1,    form.bbtnHeroLvl2,    form.editExtraStre, form.editExtraAgil,
        form.editExtraInte,   form.editExtraArmr,   form.editExtraAtak, form.editExtraAtakB,
        form.imgItemFaces[0], form.bbtnShops[0],    form.imgMyFace,     form.bbtnPubs[0]};
    for (std::size_t i = 1; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        EXPECT_EQ(nameOf(focused()), nameOf(order[i])) << "Tab " << i;
    }
    for (std::size_t i = order.size() - 1; i-- > 0;) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(nameOf(focused()), nameOf(order[i])) << "Shift+Tab back to " << i;
    }
}

TEST_F(Form1KeyboardTest, ArrowKeysMoveWithinAGroupPassingHiddenControls) {
    heroRows[1].at("Available") = jet::Value::ofBoolean(false);  // hero 2
    TForm1& form = shownForm();
    form.bbtnPubs[0]->click();
    ASSERT_TRUE(form.imgHeroFaces[1]->isHidden());
    form.imgHeroFaces[0]->setFocus(Qt::TabFocusReason);
    struct Step {
        Qt::Key key;
        int portrait;  // the portrait focused after the key, 1 to 12
    };
    const Step steps[] = {
        {Qt::Key_Right, 3},                                           // portrait 2 is hidden
        {Qt::Key_Down, 7},  {Qt::Key_Down, 11},  {Qt::Key_Down, 11},  // the last row stays
        {Qt::Key_Left, 10}, {Qt::Key_Up, 6},     {Qt::Key_Up, 6},     // 2 above is hidden
        {Qt::Key_End, 12},  {Qt::Key_Right, 12}, {Qt::Key_Home, 1},  {Qt::Key_Left, 1},
    };
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(nameOf(focused()), nameOf(form.imgHeroFaces[step.portrait - 1]))
            << "key " << step.key;
    }
    // Tab leaves the group and Shift+Tab comes back to the portrait left last.
    press(Qt::Key_End);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), form.imgHeroFaces[11]);
    // The taverns and the shops are rows: left and right, and no way out of the row.
    form.bbtnShops[0]->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right, Qt::NoModifier, 3);
    EXPECT_EQ(focused(), form.bbtnShops[3]);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), form.bbtnShops[3]);
}

// The player's whole errand without the mouse: tavern 4, hero 3, shop 9, two goods
// bought and one removed, two levels up, an extra typed, the hero info saved.
TEST_F(Form1KeyboardTest, APlayerDoesEverythingWithTheKeyboardAlone) {
    heroRows[38]["HeroName"] = jet::Value::ofText("Hero39");  // the export's file name
    TForm1& form = shownForm();
    press(Qt::Key_Right, Qt::NoModifier, 3);
    press(Qt::Key_Return);
    EXPECT_EQ(form.intPubNo, 4);
    press(Qt::Key_Tab);
    press(Qt::Key_Right, Qt::NoModifier, 2);
    press(Qt::Key_Space);
    EXPECT_EQ(objHero.intHeroSN, 39);

    // Back past the taverns and the about picture to the shops.
    press(Qt::Key_Tab, Qt::ShiftModifier, 3);
    ASSERT_EQ(focused(), form.bbtnShops[0]);
    press(Qt::Key_End);
    press(Qt::Key_Left, Qt::NoModifier, 3);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.intShopNo, 9);

    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), form.imgItemFaces[0]);
    press(Qt::Key_Return);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    EXPECT_EQ(intItemSlot, (std::array<std::int32_t, 6>{97, 98, 0, 0, 0, 0}));

    // The inventory: removing the focused item leaves the focus on the next one.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), form.imgItems[0]);
    press(Qt::Key_Return);
    EXPECT_EQ(intItemSlot, (std::array<std::int32_t, 6>{0, 98, 0, 0, 0, 0}));
    EXPECT_EQ(focused(), form.imgItems[1]);

    press(Qt::Key_Up, Qt::ControlModifier, 2);
    EXPECT_EQ(objHero.intHeroLvl, 3);

    // Tab selects an edit's text, so typing replaces it.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), form.editExtraAtakB);
    press(Qt::Key_7);
    EXPECT_EQ(objHero.intHeroExtraAtakB, 7);

    press(Qt::Key_Tab, Qt::ShiftModifier, 8);
    ASSERT_EQ(focused(), form.bbtnSave);
    press(Qt::Key_Return);
    EXPECT_EQ(text(form.bbtnSave->caption()), "文件已经保存在-\\信息保存");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(folder()) + QString::fromUtf8("/信息保存/") +
                              QString::fromStdString(objHero.strHeroTitlCN) +
                              QStringLiteral(".txt")));
    EXPECT_EQ(objHero.intHeroLvl, 3);
    EXPECT_EQ(intItemSlot[1], 98);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Form1KeyboardTest, LevelShortcutsWorkWhereverTheFocusIsAndStopAtTheEnds) {
    TForm1& form = shownForm();
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.editExtraInte, form.imgHeroFaces[0], form.bbtnShops[5], form.memoSkillN2[0]}) {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focused(), control);
        const int before = objHero.intHeroLvl;
        press(Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(objHero.intHeroLvl, before + 1) << nameOf(control).toStdString();
    }
    press(Qt::Key_Down, Qt::ControlModifier, 10);
    EXPECT_EQ(objHero.intHeroLvl, 1);
    EXPECT_EQ(text(form.stxtLvl->caption()), "1");
}

TEST_F(Form1KeyboardTest, TabLeavesTheMemosAndEnterOpensTheAboutMenuBelowThePicture) {
    TForm1& form = shownForm();
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    form.memoSkillN2[0]->setFocus(Qt::TabFocusReason);
    const QString before = form.memoSkillN2[0]->toPlainText();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), form.bbtnHeroLvl1);
    EXPECT_EQ(form.memoSkillN2[0]->toPlainText(), before);

    form.imgMyFace->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(form.pop1->isVisible());
    EXPECT_EQ(form.pop1->pos(), form.imgMyFace->mapToGlobal(QPoint(0, form.imgMyFace->height())));
    form.pop1->hide();
}

TEST_F(Form1KeyboardTest, TheFocusFrameShowsOnlyOnceTheKeyboardMovedTheFocus) {
    TForm1& form = shownForm();
    ASSERT_EQ(focused(), form.bbtnPubs[0]);
    // Focused as the window opened: it looks exactly as without the focus.
    const QImage focusedLook = form.bbtnPubs[0]->grab().toImage();
    form.bbtnPubs[0]->clearFocus();
    const QImage plainLook = form.bbtnPubs[0]->grab().toImage();
    EXPECT_EQ(focusedLook, plainLook);
    const QImage plainPortrait = form.imgHeroFaces[0]->grab().toImage();

    form.bbtnPubs[0]->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), form.imgHeroFaces[0]);
    EXPECT_NE(form.imgHeroFaces[0]->grab().toImage(), plainPortrait);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(form.bbtnPubs[0]->grab().toImage(), plainLook);
    EXPECT_EQ(form.imgHeroFaces[0]->grab().toImage(), plainPortrait);
}
