// The main window as laid out, before its creation handler runs.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "tests/ui/DataFolderFixture.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

using Form1LayoutTest = DataFolderTest;

TEST_F(Form1LayoutTest, FixedClientAreaWithMinimiseButNoMaximise) {
    TForm1& form = makeForm();
    EXPECT_EQ(form.size(), QSize(821, 549));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(text(form.windowTitle()), "VEXA模拟器 V1.7[6.72F] Orlem");
}

TEST_F(Form1LayoutTest, ControlTablesHoldTheirControlsInNumberOrder) {
    TForm1& form = makeForm();
    struct Case {
        QWidget* control;
        const char* name;
        int tag;
        QRect geometry;
    };
    const Case cases[] = {
        {form.bbtnPubs[0], "bbtnPub1", 1001, {80, 5, 56, 60}},
        {form.bbtnPubs[11], "bbtnPub12", 1012, {757, 5, 56, 60}},
        {form.imgHeroFaces[4], "imgHeroFace5", 1105, {8, 72, 49, 49}},
        {form.imgHeroFaces[11], "imgHeroFace12", 1112, {176, 128, 49, 49}},
        {form.imgItemFaces[3], "imgItemFace4", 4, {176, 16, 49, 49}},
        {form.imgItems[1], "imgItem2", 2, {64, 16, 49, 49}},
        {form.imgItems[4], "imgItem5", 5, {8, 128, 49, 49}},
        {form.bbtnShops[2], "bbtnShop3", 1203, {144, 464, 61, 57}},
        {form.bbtnShops[11], "bbtnShop12", 1212, {745, 464, 61, 57}},
        {form.editExtraAtak, "editExtraAtak", 5, {304, 438, 25, 17}},
        {form.bbtnHeroLvl1, "bbtnHeroLvl1", -1, {184, 272, 17, 17}},
        {form.bbtnHeroLvl2, "bbtnHeroLvl2", 1, {336, 272, 17, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(ui::tagOf(c.control), c.tag);
        EXPECT_EQ(c.control->geometry(), c.geometry);
        EXPECT_EQ(form.findChild<QWidget*>(QString::fromLatin1(c.name)), c.control);
    }
}

TEST_F(Form1LayoutTest, LayoutCaptionsHintsAndColours) {
    TForm1& form = makeForm();
    EXPECT_EQ(text(form.bbtnPubs[5]->caption()), "近卫-2");
    EXPECT_EQ(text(ui::hintOf(form.bbtnPubs[6])), "天灾阵营 敏捷英雄");
    EXPECT_EQ(form.bbtnPubs[3]->fontColor(), QColor(0, 0, 255));
    EXPECT_EQ(form.bbtnPubs[8]->fontColor(), QColor(255, 0, 0));
    EXPECT_EQ(text(form.bbtnShops[1]->caption()), "奎尔瑟兰的密室");
    EXPECT_EQ(form.bbtnShops[4]->fontColor(), QColor(0, 0, 128));
    EXPECT_FALSE(form.bbtnShops[0]->fontColor().isValid());
    EXPECT_EQ(text(form.gboxShop->caption()), "秘法圣所");
    EXPECT_EQ(text(form.gboxItem->caption()), "物品栏");
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet2);
    EXPECT_EQ(text(form.PageControl1->tabText(5)), "极寒领域");
    EXPECT_EQ(text(form.stxtLvl->caption()), "1");
    EXPECT_EQ(text(form.editExtraAtakB->text()), "0");
    // The author picture's hint is there but not shown; a value field has hints off.
    EXPECT_EQ(text(ui::hintOf(form.imgMyFace)), "作者 Orlem");
    EXPECT_TRUE(form.imgMyFace->toolTip().isEmpty());
    EXPECT_FALSE(ui::showsHint(form.stxtArmr));
    EXPECT_EQ(text(form.imgHeroAttr2->toolTip()), "智力英雄");
    EXPECT_EQ(text(form.statusPanels[0]->text()), "");
    EXPECT_EQ(form.statusPanels[0]->width(), 550);
    EXPECT_EQ(form.statusPanels[1]->width(), 50);
}

TEST_F(Form1LayoutTest, HiddenControlsAndEmptyPictures) {
    TForm1& form = makeForm();
    for (auto* slot : form.imgItems) {
        EXPECT_TRUE(slot->isHidden());
    }
    for (auto* face : form.imgHeroFaces) {
        EXPECT_FALSE(face->isHidden());
        EXPECT_FALSE(face->hasPicture());
    }
    EXPECT_TRUE(form.bbtnPubName->isHidden());
    EXPECT_TRUE(form.btnCUR->isHidden());
    EXPECT_TRUE(form.memoSave->isHidden());
    EXPECT_EQ(form.memoSave->toPlainText(), QStringLiteral("memoS\nave"));
    // The built-in pictures are there before any file is read.
    EXPECT_TRUE(form.imgGongjili->hasPicture());
    EXPECT_TRUE(form.imgHujia->hasPicture());
    EXPECT_TRUE(form.imgMyFace->hasPicture());
}

TEST_F(Form1LayoutTest, AboutMenuItemsInOrder) {
    TForm1& form = makeForm();
    const QList<QAction*> items = form.pop1->actions();
    ASSERT_EQ(items.size(), 7);
    const char* const names[] = {"pop1no1", "pop1no2", "pop1no3", "N2",
                                 "pop1no4", "pop1no5", "pop1no6"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(names[i]));
    }
    EXPECT_TRUE(form.N2->isSeparator());
    EXPECT_EQ(text(form.pop1no1->text()), "【Ve&xa模拟器】");
    EXPECT_EQ(text(form.pop1no2->text()), "   Vexa 6.72F");
    EXPECT_EQ(text(form.pop1no3->text()), "  By Orlem");
    EXPECT_EQ(text(form.pop1no6->text()), "->退出程序T.T");
}
