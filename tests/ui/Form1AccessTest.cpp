// What the main window and the skill list window tell assistive technology: every
// control that takes the focus has a role and a name, the pictures say what they
// show, the live panel its figures.
#include <functional>

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "model/CommonItem.h"
#include "tests/support/DataFolderFixture.h"
#include "ui/Form2.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

namespace {

QAccessibleInterface* accessible(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}

std::string nameOf(QObject* control) {
    return text(accessible(control)->text(QAccessible::Name));
}

std::string descriptionOf(QObject* control) {
    return text(accessible(control)->text(QAccessible::Description));
}

// Every accessible object below `root` (the window included), as a screen reader
// walks them.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            walk(child, visit);
        }
    }
}

// The focusable objects below `window` that a screen reader could not name.
std::vector<std::string> unnamedFocusable(QWidget* window) {
    std::vector<std::string> unnamed;
    walk(accessible(window), [&unnamed](QAccessibleInterface* node) {
        if (node->state().focusable &&
            (node->role() == QAccessible::NoRole || node->text(QAccessible::Name).isEmpty())) {
            QObject* object = node->object();
            unnamed.push_back(object != nullptr ? object->objectName().toStdString() + " (" +
                                                      object->metaObject()->className() + ")"
                                                : "?");
        }
    });
    return unnamed;
}

}  // namespace

class Form1AccessTest : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        writeAllPictures();
    }
};

TEST_F(Form1AccessTest, EveryFocusableControlHasARoleAndAName) {
    TForm1& form = startForm();
    form.bbtnPubs[3]->click();
    form.imgHeroFaces[2]->click();  // hero 39, with the skill list button
    form.imgItemFaces[0]->click();
    EXPECT_EQ(unnamedFocusable(&form), std::vector<std::string>{});
    TForm2 skills({folder()});
    EXPECT_EQ(unnamedFocusable(&skills), std::vector<std::string>{});
}

TEST_F(Form1AccessTest, PicturesSayWhatTheyShowAndDecorationsNothing) {
    heroRows[50].at("Available") = jet::Value::ofBoolean(false);  // hero 51, hidden
    TForm1& form = startForm();
    form.bbtnPubs[4]->click();
    form.bbtnShops[2]->click();
    struct Case {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {form.imgHeroFaces[0], QAccessible::Button, "HeroName/49"},
        {form.imgHeroFaces[11], QAccessible::Button, "HeroName/60"},
        {form.imgItemFaces[0], QAccessible::Button, "物品25，价格 125"},
        {form.imgItemFaces[11], QAccessible::Button, "物品36，价格 136"},
        {form.imgItems[0], QAccessible::Button, "物品栏 1：空"},
        {form.imgMyFace, QAccessible::Button, "关于本程序"},
        {form.imgGongjili, QAccessible::Graphic, "攻击力详情"},
        {form.imgHeroAttr2, QAccessible::Graphic, "英雄属性"},
        {form.imgHero, QAccessible::Graphic, ""},
        {form.imgSkillfaces[0], QAccessible::Graphic, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(accessible(c.control)->role(), c.role);
        EXPECT_EQ(nameOf(c.control), c.name);
    }
    // A hidden portrait is no stop of the keyboard and not shown to a screen reader.
    EXPECT_TRUE(accessible(form.imgHeroFaces[2])->state().invisible);
    // The tooltips of the goods and the attack picture are their descriptions; a
    // decoration has none, whatever it carries.
    EXPECT_EQ(descriptionOf(form.imgItemFaces[0]), text(form.imgItemFaces[0]->toolTip()));
    EXPECT_FALSE(descriptionOf(form.imgGongjili).empty());
    form.imgHero->setToolTip(QStringLiteral("figure"));
    EXPECT_EQ(descriptionOf(form.imgHero), "");
}

TEST_F(Form1AccessTest, AnInventorySlotNamesItsGoodsUntilItIsEmptiedAndPressingIsAClick) {
    TForm1& form = startForm();
    form.bbtnShops[8]->click();
    form.imgItemFaces[1]->click();
    EXPECT_EQ(nameOf(form.imgItems[0]), "物品栏 1：物品98，价格 198");
    QAccessibleActionInterface* action = accessible(form.imgItems[0])->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(intItemSlot[0], 0);
    EXPECT_EQ(nameOf(form.imgItems[0]), "物品栏 1：空");
    // A decoration offers nothing to press.
    EXPECT_FALSE(accessible(form.imgHero)
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(Form1AccessTest, FiguresAndEditsAreNamedWithTheirCaptions) {
    TForm1& form = startForm();
    form.bbtnHeroLvl2->click();
    form.editExtraAtak->setText(QStringLiteral("10"));
    struct Case {
        QWidget* control;
        std::string name;
    };
    const Case cases[] = {
        {form.stxtLvl, "等级 2"},
        {form.stxtHPX, "生命值 " + text(form.stxtHPX->text())},
        {form.stxtAtak, "攻击力 " + text(form.stxtAtak->text())},
        {form.stxtStreX, "力量 " + text(form.stxtStreX->text())},
        {form.stxtAtak2, "攻击力 " + text(form.stxtAtak2->text())},
        {form.stxtsigh, "白天/夜间视野 " + text(form.stxtsigh->text())},
        {form.editExtraStre, "附加属性 力量"},
        {form.editExtraAtak, "附加属性 基础攻击力（%）"},
        {form.editExtraAtakB, "附加属性 攻击力（点）"},
        {form.bbtnHeroLvl2, "等级增加"},
        {form.bbtnShops[1], "奎尔瑟兰\n的密室\n(恶魔遗物)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameOf(c.control), c.name) << c.control->objectName().toStdString();
    }
    EXPECT_EQ(descriptionOf(form.bbtnHeroLvl1), "等级降低，快捷键 Ctrl+Down");
    // The tooltips of the attribute captions describe the figures beside them.
    EXPECT_EQ(descriptionOf(form.stxtStreX), text(form.StaticText26->toolTip()));
    EXPECT_EQ(descriptionOf(form.stxtAtak), text(form.imgGongjili->toolTip()));
    // The skill memos are named after their skills.
    EXPECT_EQ(nameOf(form.memoSkillN1[1]), text(form.PageControl1->tabText(3)) + " 说明");
}

TEST_F(Form1AccessTest, TheSkillListNamesItsSpellsAndTheArrowsFollowTheirNumbers) {
    TForm2 skills({folder()});
    skills.show();
    QApplication::setActiveWindow(&skills);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&skills));
    ui::PictureBox* first = skills.findChild<ui::PictureBox*>(QStringLiteral("Image2"));
    EXPECT_EQ(nameOf(first), "急速冷却");
    EXPECT_EQ(accessible(skills.Image1)->role(), QAccessible::Graphic);
    EXPECT_EQ(nameOf(skills.Image1), "");
    first->setFocus(Qt::TabFocusReason);
    // Spell 1 is left of spell 2, which stands above spell 4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Image8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(text(skills.Memo1->toPlainText()),
              text(QString::fromUtf8(TForm2::kFileNotFoundLine)));
}
