// The main window as laid out, before its creation handler runs.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "tests/support/DataFolderFixture.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/FrameShape.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

using Form1LayoutTest = DataFolderTest;

// A child-size window is pinned by giving it the same minimum and maximum size, so the client area
// is exactly 821 by 549 and the player cannot drag it larger. The title bar still offers
// minimising.
TEST_F(Form1LayoutTest, FixedClientAreaWithMinimiseButNoMaximise) {
    TForm1& form = makeForm();
    EXPECT_EQ(form.size(), QSize(821, 549));
    // The size check above would also pass for a resizable window that merely starts at 821 by
    // 549. Only equal limits show that it cannot change.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(text(form.windowTitle()), "VEXA模拟器 V1.7[6.72F] Orlem");
}

// The form has to take its background from the palette's Button role. On a palette where Window
// and Button have the same colour the two roles cannot be told apart, so the test installs one
// where they differ and builds the form under it.
TEST_F(Form1LayoutTest, BackgroundIsTheButtonFaceEvenWhenWindowsDiffer) {
    // The palette belongs to the whole application and outlasts this test. The copy kept here is
    // put back below, or later tests in the same process would run with the altered colours.
    const QPalette system = QApplication::palette();
    QPalette distinct = system;
    // White for Window and a beige for Button: a form, page or memo that took the Window role
    // would read 255, 255, 255 and fail against 200, 190, 180.
    distinct.setColor(QPalette::Window, QColor(255, 255, 255));
    distinct.setColor(QPalette::Button, QColor(200, 190, 180));
    QApplication::setPalette(distinct);
    // The form is made after the palette is installed, so the colours it picks up while being
    // built are the distinct ones.
    TForm1& form = makeForm();
    // The three colours are copied out before the old palette returns, because setting the
    // application palette also reaches widgets that already exist. The expectations follow the
    // restore and work on these copies alone.
    const QColor window = form.palette().color(QPalette::Window);
    const QColor page = form.TabSheet3->palette().color(QPalette::Window);
    const QColor memo = form.memoSkillN1[2]->palette().color(QPalette::Base);
    QApplication::setPalette(system);
    EXPECT_EQ(window, QColor(200, 190, 180));
    EXPECT_EQ(page, QColor(200, 190, 180));
    EXPECT_EQ(memo, QColor(200, 190, 180));
}

// Entry i of a table must be the control numbered i + 1, since a wrong order would make a click
// act for its neighbour. bbtnPubs[11], for example, must be "bbtnPub12" with tag 1012.
TEST_F(Form1LayoutTest, ControlTablesHoldTheirControlsInNumberOrder) {
    TForm1& form = makeForm();
    struct Case {
        QWidget* control;
        const char* name;
        int tag;
        QRect geometry;
    };
    // The tags carry the number: 1000 + n for bbtnPub, 1100 + n for imgHeroFace, 1200 + n for
    // bbtnShop, and plain n for the goods and the inventory. The two level buttons carry -1 and 1
    // instead. Rectangles are relative to the parent, so controls in different groups may share
    // similar ones.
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
        // Looking the control up by name must lead back to the very same object. This catches a
        // second control of that name found ahead of the one in the table, which the name check on
        // its own would miss.
        EXPECT_EQ(form.findChild<QWidget*>(QString::fromLatin1(c.name)), c.control);
    }
}

// Spot checks on single entries: the captions, the hints and the font colours at chosen indices,
// the page shown first and the widths of the two status panels. Indices are zero-based, so
// bbtnPubs[5] is the sixth button and tabText(5) the sixth tab.
TEST_F(Form1LayoutTest, LayoutCaptionsHintsAndColours) {
    TForm1& form = makeForm();
    EXPECT_EQ(text(form.bbtnPubs[5]->caption()), "近卫-2");
    EXPECT_EQ(text(ui::hintOf(form.bbtnPubs[6])), "天灾阵营 敏捷英雄");
    EXPECT_EQ(form.bbtnPubs[3]->fontColor(), QColor(0, 0, 255));
    EXPECT_EQ(form.bbtnPubs[8]->fontColor(), QColor(255, 0, 0));
    EXPECT_EQ(text(form.bbtnShops[1]->caption()), "奎尔瑟兰的密室");
    EXPECT_EQ(form.bbtnShops[4]->fontColor(), QColor(0, 0, 128));
    // An invalid colour means that the button has none of its own and draws in the palette's,
    // which is different from being set to black.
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

// For a child control isHidden() tells whether it was itself hidden, whatever its parents do.
// isVisible() would also be false for a control whose window or tab page is not on screen, so it
// could not separate these cases.
TEST_F(Form1LayoutTest, HiddenControlsAndEmptyPictures) {
    TForm1& form = makeForm();
    for (auto* slot : form.imgItems) {
        EXPECT_TRUE(slot->isHidden());
    }
    for (auto* face : form.imgHeroFaces) {
        // A portrait without a picture still counts as shown: at this stage the faces are empty
        // but not hidden, whereas the inventory slots above are hidden.
        EXPECT_FALSE(face->isHidden());
        EXPECT_FALSE(face->hasPicture());
    }
    EXPECT_TRUE(form.bbtnPubName->isHidden());
    EXPECT_TRUE(form.btnCUR->isHidden());
    EXPECT_TRUE(form.memoSave->isHidden());
    // The text holds a real line break after "memoS", so the memo has two lines and toPlainText()
    // joins them with a newline.
    EXPECT_EQ(form.memoSave->toPlainText(), QStringLiteral("memoS\nave"));
    // The built-in pictures are there before any file is read.
    EXPECT_TRUE(form.imgGongjili->hasPicture());
    EXPECT_TRUE(form.imgHujia->hasPicture());
    EXPECT_TRUE(form.imgMyFace->hasPicture());
}

// The order of the actions is the order in which the menu shows them. Separators are actions too,
// so N2 and N3 take up places 3 and 6 and count towards the ten.
TEST_F(Form1LayoutTest, AboutMenuItemsInOrder) {
    TForm1& form = makeForm();
    const QList<QAction*> items = form.pop1->actions();
    // The classic seven, with the language entries added before the quit item.
    ASSERT_EQ(items.size(), 10);
    // Position in this list is the expected menu position, counted from 0. A new entry needs its
    // name here at the right place, and the count above and the loop limit below raised with it.
    const char* const names[] = {"pop1no1", "pop1no2", "pop1no3",    "N2",         "pop1no4",
                                 "pop1no5", "N3",      "pop1LangZh", "pop1LangEn", "pop1no6"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(names[i]));
    }
    EXPECT_TRUE(form.N2->isSeparator());
    // The ampersand is Qt's mark for the shortcut letter, here x. text() returns it as written, so
    // it belongs in the expected string although the menu does not draw it.
    EXPECT_EQ(text(form.pop1no1->text()), "【Ve&xa模拟器】");
    EXPECT_EQ(text(form.pop1no2->text()), "   Vexa 6.72F");
    EXPECT_EQ(text(form.pop1no3->text()), "  By Orlem");
    EXPECT_EQ(text(form.pop1no6->text()), "->退出程序T.T");
    EXPECT_TRUE(form.N3->isSeparator());
    EXPECT_EQ(text(form.pop1LangZh->text()), "中文 (Chinese)");
    EXPECT_EQ(text(form.pop1LangEn->text()), "English (英文)");
    // Of the two language entries exactly one is checked in the fresh form, the Chinese one,
    // before anybody has picked a language.
    EXPECT_TRUE(form.pop1LangZh->isChecked());
    EXPECT_FALSE(form.pop1LangEn->isChecked());
}

namespace {

// The caption or text a control shows, as the program wrote it.
QString captionOf(const QWidget* control) {
    // Each cast gives null unless the control is of that class or derives from it, so the first
    // branch that fits decides. The ui classes are tried before the Qt ones, so caption() wins
    // over text() wherever both would fit.
    if (const auto* label = qobject_cast<const ui::StaticLabel*>(control)) {
        return label->caption();
    }
    if (const auto* button = qobject_cast<const ui::MultiLineButton*>(control)) {
        return button->caption();
    }
    if (const auto* group = qobject_cast<const ui::CaptionGroup*>(control)) {
        return group->caption();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        return button->text();
    }
    // ui::ChangeEdit has no branch of its own. The "0" expected of the six extras edits comes
    // through this one, which works because the cast also accepts derived classes.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
        return memo->toPlainText();
    }
    // Pictures, frames, the tab control and the status bar end up here, which is why their rows in
    // the tables expect an empty caption.
    return {};
}

// The value works as a marker because no row in the tables places a control there. It survives the
// trip through QRect: a rectangle built with width -1000 also reports width() as -1000.
constexpr int kAny = -1000;  // a coordinate or size the layout leaves open

// One expected control, filled in by position, so the order of the fields matters to each row
// below. The strings are only pointed at, not copied, and must live as long as the row is in use.
struct LaidOut {
    const char* name;
    const char* kind;    // the class the control is (or derives from)
    const char* parent;  // the container it lies on
    QRect box;           // kAny where the place or the size is left open
    const char* caption;
    // Kept apart from showsHint because a control can have a hint that is not shown, as imgMyFace
    // does, or can be allowed to show hints while having none.
    const char* hint;  // nullptr: none
    bool showsHint;
    bool hidden;
};

// Compares one control with its row. It returns nothing because ASSERT_NE needs a void function.
// That assertion leaves only this helper, so after a missing control the calling loop carries on
// with the next row.
void expectLaidOut(const TForm1& form, const LaidOut& c) {
    SCOPED_TRACE(c.name);
    // The search goes down through all levels, so controls on tab pages and in groups are found
    // from the form as well. Their direct container is then checked separately by the parent
    // comparison.
    const auto* control = form.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    // The class is compared by its full name, namespace included, as Qt's meta-object knows it.
    // Derived classes pass too, and the real class name is printed on failure.
    EXPECT_TRUE(control->inherits(c.kind)) << control->metaObject()->className();
    EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(c.parent));
    // x alone decides whether the position is checked, and width alone whether the size is. A box
    // from at(16, 8) therefore has its position compared and its size skipped, while kOpen skips
    // both.
    if (c.box.x() != kAny) {
        EXPECT_EQ(control->pos(), c.box.topLeft());
    }
    if (c.box.width() != kAny) {
        EXPECT_EQ(control->size(), c.box.size());
    }
    EXPECT_EQ(text(captionOf(control)), c.caption);
    EXPECT_EQ(text(ui::hintOf(control)), c.hint == nullptr ? "" : c.hint);
    EXPECT_EQ(ui::showsHint(control), c.showsHint);
    // The tooltip is expected only when there is a hint and it may be shown. For imgMyFace the
    // hint "作者 Orlem" is stored with showsHint false, so the expected tooltip is empty.
    const std::string shown = c.hint != nullptr && c.showsHint ? c.hint : "";
    // The expected hint goes through the same line conversion as the tooltip, so the tables can
    // hold hints in the form that hintOf() returns them.
    EXPECT_EQ(text(control->toolTip()), text(ui::toQtLines(QString::fromStdString(shown))));
    // This asks whether the control itself was hidden, so controls on a tab page that is not the
    // current one still count as not hidden.
    EXPECT_EQ(control->isHidden(), c.hidden);
}

// For a control whose place is laid down but whose size is not, such as stxtHPX at 32, 396.
QRect at(int x, int y) {
    return {x, y, kAny, kAny};
}

// For labels whose place and size are both left open. Their name, class, container, caption, hint
// and hidden state are checked all the same.
const QRect kOpen{kAny, kAny, kAny, kAny};

}  // namespace

// One row for each control that has no numbered series to be generated from. The skill memo
// memoSkill11 has no row, as its long text is compared in the test of the tab pages.
TEST_F(Form1LayoutTest, EverySingleControlAsLaidOut) {
    TForm1& form = makeForm();
    const char* const label = "ui::StaticLabel";
    const char* const picture = "ui::PictureBox";
    const char* const button = "ui::MultiLineButton";
    const char* const memo = "QPlainTextEdit";
    // The last two columns are showsHint and hidden. showsHint is true even in rows without a
    // hint, and false only for imgMyFace, stxtMislSped and stxtArmr. hidden is true only for
    // memoSave, bbtnPubName and btnCUR.
    const LaidOut controls[] = {
        // Top row, groups and lines.
        {"imgMyFace", picture, "Form1", {9, 5, 60, 60}, "", "作者 Orlem", false, false},
        {"gboxPub", "ui::CaptionGroup", "Form1", {8, 68, 241, 189}, "", nullptr, true, false},
        {"Shape1", "ui::FrameShape", "Form1", {0, 264, 812, 1}, "", nullptr, true, false},
        {"PageControl1", "QTabWidget", "Form1", {256, 72, 553, 185}, "", nullptr, true, false},
        // TabSheet1.
        {"imgHeroFace", picture, "TabSheet1", {32, 26, 57, 57}, "", nullptr, true, false},
        {"stxtTitle1", label, "TabSheet1", kOpen, "", nullptr, true, false},
        {"stxtName2", label, "TabSheet1", kOpen, "", nullptr, true, false},
        {"StaticText5", label, "TabSheet1", kOpen, "力量", nullptr, true, false},
        {"StaticText6", label, "TabSheet1", kOpen, "敏捷", nullptr, true, false},
        {"StaticText7", label, "TabSheet1", kOpen, "智力", nullptr, true, false},
        {"StaticText8", label, "TabSheet1", kOpen, "攻击力", nullptr, true, false},
        {"StaticText9", label, "TabSheet1", kOpen, "射程", nullptr, true, false},
        {"StaticText10", label, "TabSheet1", kOpen, "护甲", nullptr, true, false},
        {"stxtStre1", label, "TabSheet1", kOpen, "", nullptr, true, false},
        {"stxtAgil1", label, "TabSheet1", kOpen, "", nullptr, true, false},
        {"stxtInte1", label, "TabSheet1", kOpen, "", nullptr, true, false},
        {"stxtAtak1", label, "TabSheet1", kOpen, "", nullptr, true, false},
        {"stxtAtakRnge1", label, "TabSheet1", kOpen, "", nullptr, true, false},
        {"stxtArmr00", label, "TabSheet1", kOpen, "", nullptr, true, false},
        {"stxtHpMp", label, "TabSheet1", kOpen, "", "初始Hp/Mp", true, false},
        // TabSheet2.
        {"imgHeroAttr", picture, "TabSheet2", at(16, 8), "", nullptr, true, false},
        {"stxtTitle3", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtTeam", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"StaticText12", label, "TabSheet2", kOpen, "攻击力", nullptr, true, false},
        {"StaticText13", label, "TabSheet2", kOpen, "力量", nullptr, true, false},
        {"StaticText14", label, "TabSheet2", kOpen, "敏捷", nullptr, true, false},
        {"StaticText15", label, "TabSheet2", kOpen, "智力", nullptr, true, false},
        {"StaticText16", label, "TabSheet2", kOpen, "起始护甲", nullptr, true, false},
        {"StaticText17", label, "TabSheet2", kOpen, "移动速度", nullptr, true, false},
        {"StaticText18", label, "TabSheet2", kOpen, "射程", nullptr, true, false},
        {"StaticText19", label, "TabSheet2", kOpen, "射速", nullptr, true, false},
        {"StaticText20", label, "TabSheet2", kOpen, "攻击前/后摇", nullptr, true, false},
        {"StaticText21", label, "TabSheet2", kOpen, "施法前/后摇", nullptr, true, false},
        {"StaticText22", label, "TabSheet2", kOpen, "基础攻击间隔", nullptr, true, false},
        {"StaticText23", label, "TabSheet2", kOpen, "白天/夜间视野", nullptr, true, false},
        {"stxtAtak2", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtStre2", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtAgil2", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtInte2", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtArmr01", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtMoveSped", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtAtakRnge2", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtMislSped", label, "TabSheet2", kOpen, "", nullptr, false, false},
        {"stxtAtakAnim", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtCastAnim", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtAtakTime0", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"stxtsigh", label, "TabSheet2", kOpen, "", nullptr, true, false},
        {"memoSave", memo, "TabSheet2", {8, 64, 41, 49}, "memoS\nave", nullptr, true, true},
        {"bbtnSave", button, "TabSheet2", {328, 140, 145, 17}, "保存信息", nullptr, true, false},
        // The skill tabs.
        {"imgSkillface1", picture, "TabSheet3", {8, 8, 41, 41}, "", nullptr, true, false},
        {"imgSkillface2", picture, "TabSheet4", {8, 8, 41, 41}, "", nullptr, true, false},
        {"imgSkillface3", picture, "TabSheet5", {8, 8, 41, 41}, "", nullptr, true, false},
        {"imgSkillface4", picture, "TabSheet6", {8, 8, 41, 41}, "", nullptr, true, false},
        {"memoSkill12", memo, "TabSheet3", {304, 0, 225, 153}, "Memo2", nullptr, true, false},
        {"memoSkill21", memo, "TabSheet4", {56, 0, 241, 153}, "", nullptr, true, false},
        {"memoSkill22", memo, "TabSheet4", {304, 0, 225, 153}, "Memo2", nullptr, true, false},
        {"memoSkill31", memo, "TabSheet5", {56, 0, 241, 153}, "", nullptr, true, false},
        {"memoSkill32", memo, "TabSheet5", {304, 0, 225, 153}, "Memo2", nullptr, true, false},
        {"memoSkill41", memo, "TabSheet6", {56, 0, 241, 153}, "", nullptr, true, false},
        {"memoSkill42", memo, "TabSheet6", {304, 0, 225, 153}, "Memo2", nullptr, true, false},
        {"bbtnInvoke", button, "TabSheet6", {0, 72, 57, 25}, "技能列表", nullptr, true, false},
        // Main statistics panel.
        {"imgHero", picture, "Form1", {16, 272, 120, 120}, "", nullptr, true, false},
        {"stxtHPX", label, "Form1", at(32, 396), "", "生命值", true, false},
        {"stxtMPX", label, "Form1", at(80, 396), "", "魔法值", true, false},
        {"bbtnHeroLvl1", button, "Form1", {184, 272, 17, 17}, "<", "等级降低", true, false},
        {"StaticText2", label, "Form1", kOpen, "等级", nullptr, true, false},
        {"stxtLvl", label, "Form1", kOpen, "1", "当前等级", true, false},
        {"bbtnHeroLvl2", button, "Form1", {336, 272, 17, 17}, ">", "等级增加", true, false},
        {"imgGongjili", picture, "Form1", {144, 306, 25, 25}, "", nullptr, true, false},
        {"StaticText4", label, "Form1", kOpen, "攻击力", nullptr, true, false},
        {"stxtAtak", label, "Form1", kOpen, "", nullptr, true, false},
        {"imgHujia", picture, "Form1", {144, 358, 25, 25}, "", nullptr, true, false},
        {"StaticText24", label, "Form1", kOpen, "护甲", nullptr, true, false},
        {"stxtArmr", label, "Form1", kOpen, "", nullptr, false, false},
        {"imgHeroAttr2", picture, "Form1", {288, 336, 25, 25}, "", "智力英雄", true, false},
        {"StaticText26", label, "Form1", kOpen, "力量", nullptr, true, false},
        {"StaticText30", label, "Form1", kOpen, "敏捷", nullptr, true, false},
        {"StaticText28", label, "Form1", kOpen, "智力", nullptr, true, false},
        {"stxtStreX", label, "Form1", kOpen, "", nullptr, true, false},
        {"stxtAgilX", label, "Form1", kOpen, "", nullptr, true, false},
        {"stxtInteX", label, "Form1", kOpen, "", nullptr, true, false},
        {"bbtnPubName",
         "QPushButton",
         "Form1",
         {232, 384, 65, 25},
         "bbtnPubName",
         nullptr,
         true,
         true},
        {"btnCUR", "QPushButton", "Form1", {208, 336, 57, 17}, "btnCUR", nullptr, true, true},
        // Extras row; the four hints come with the window's creation.
        {"Shape2", "ui::FrameShape", "Form1", {8, 415, 425, 44}, "", nullptr, true, false},
        {"StaticText43", label, "Form1", kOpen, "附加属性:", nullptr, true, false},
        {"StaticText1", label, "Form1", kOpen, "力量", nullptr, true, false},
        {"StaticText3", label, "Form1", kOpen, "敏捷", nullptr, true, false},
        {"StaticText11", label, "Form1", kOpen, "智力", nullptr, true, false},
        {"StaticText25", label, "Form1", kOpen, "护甲", nullptr, true, false},
        {"StaticText40", label, "Form1", kOpen, "基础攻击力", nullptr, true, false},
        {"StaticText42", label, "Form1", kOpen, "%", nullptr, true, false},
        {"StaticText27", label, "Form1", kOpen, "攻击力", nullptr, true, false},
        {"StaticText29", label, "Form1", kOpen, "点", nullptr, true, false},
        // Inventory, shop goods and status bar.
        {"gboxItem",
         "ui::CaptionGroup",
         "Form1",
         {448, 272, 121, 185},
         "物品栏",
         nullptr,
         true,
         false},
        {"gboxShop",
         "ui::CaptionGroup",
         "Form1",
         {576, 272, 233, 185},
         "秘法圣所",
         nullptr,
         true,
         false},
        {"StatusBar1", "QStatusBar", "Form1", {0, 530, 821, 19}, "", nullptr, true, false},
    };
    for (const LaidOut& control : controls) {
        expectLaidOut(form, control);
    }
}

// The numbered series are checked by building each row from the number: twelve each of the top
// buttons, portraits, goods and bottom buttons, then six inventory slots and six edits.
TEST_F(Form1LayoutTest, EveryRepeatedControlAsLaidOut) {
    TForm1& form = makeForm();
    // The x positions are listed because the gaps are uneven and no formula gives them: from 140
    // to 200 it is 60, from 261 to 325 it is 64. The same holds for the shop row, with steps of
    // 65, 71 and 75.
    static constexpr int kPubX[12] = {80, 140, 200, 261, 325, 386, 448, 510, 574, 636, 696, 757};
    static constexpr int kShopX[12] = {8, 73, 144, 209, 280, 345, 410, 475, 540, 605, 680, 745};
    static const char* const kPubCaptions[12] = {"近卫-1", "近卫-2", "天灾-1", "天灾-2",
                                                 "近卫-1", "近卫-2", "天灾-1", "天灾-2",
                                                 "近卫-1", "近卫-2", "天灾-1", "天灾-2"};
    // The attribute changes after every fourth entry, and within each four the first two name one
    // side and the last two the other. The captions above repeat in the same rhythm, so only the
    // hint and the font colour tell button 1 from button 5.
    static const char* const kPubHints[12] = {
        "近卫阵营 智力英雄", "近卫阵营 智力英雄", "天灾阵营 智力英雄", "天灾阵营 智力英雄",
        "近卫阵营 敏捷英雄", "近卫阵营 敏捷英雄", "天灾阵营 敏捷英雄", "天灾阵营 敏捷英雄",
        "近卫阵营 力量英雄", "近卫阵营 力量英雄", "天灾阵营 力量英雄", "天灾阵营 力量英雄"};
    static const char* const kShopCaptions[12] = {
        "奇迹古树", "奎尔瑟兰的密室", "饰品商人西娜", "武器商人", "远古兵器",         "魅惑遗物",
        "保护领地", "秘法圣所",       "支援法衣",     "圣物关口", "黑市商人雷拉格斯", "[开心超市]"};
    const QColor blue(0, 0, 255);
    const QColor green(0, 128, 0);
    const QColor red(255, 0, 0);
    const QColor navy(0, 0, 128);
    for (int i = 0; i < 12; ++i) {
        // i indexes the tables from 0 while k is the number used in object names and tags, from 1.
        const int k = i + 1;
        SCOPED_TRACE(k);
        // Four columns, 56 pixels apart in both directions, so pictures of 49 leave a gap of 7.
        // For number 7, i is 6 and the place is 8 + 56 * 2 = 120 across and 16 + 56 * 1 = 72 down.
        // Portraits and goods share this grid, each within its own group box.
        const QPoint grid(8 + 56 * (i % 4), 16 + 56 * (i / 4));
        // The name comes from a temporary string. It lives until the end of the whole call, so the
        // pointer holds while expectLaidOut runs. Storing the row in a variable first would leave
        // that pointer dangling.
        expectLaidOut(form, {text(QStringLiteral("bbtnPub%1").arg(k)).c_str(),
                             "ui::MultiLineButton",
                             "Form1",
                             {kPubX[i], 5, 56, 60},
                             kPubCaptions[i],
                             kPubHints[i],
                             true,
                             false});
        EXPECT_EQ(ui::tagOf(form.bbtnPubs[i]), 1000 + k);
        // Three blocks of four, in step with the attribute in the hints: numbers 1 to 4 are blue,
        // 5 to 8 green and 9 to 12 red.
        EXPECT_EQ(form.bbtnPubs[i]->fontColor(), i < 4 ? blue : i < 8 ? green : red);

        expectLaidOut(form, {text(QStringLiteral("imgHeroFace%1").arg(k)).c_str(),
                             "ui::PictureBox",
                             "gboxPub",
                             {grid, QSize(49, 49)},
                             "",
                             nullptr,
                             true,
                             false});
        EXPECT_EQ(ui::tagOf(form.imgHeroFaces[i]), 1100 + k);

        expectLaidOut(form, {text(QStringLiteral("imgItemFace%1").arg(k)).c_str(),
                             "ui::PictureBox",
                             "gboxShop",
                             {grid, QSize(49, 49)},
                             "",
                             nullptr,
                             true,
                             false});
        EXPECT_EQ(ui::tagOf(form.imgItemFaces[i]), k);

        expectLaidOut(form, {text(QStringLiteral("bbtnShop%1").arg(k)).c_str(),
                             "ui::MultiLineButton",
                             "Form1",
                             {kShopX[i], 464, 61, 57},
                             kShopCaptions[i],
                             nullptr,
                             true,
                             false});
        EXPECT_EQ(ui::tagOf(form.bbtnShops[i]), 1200 + k);
        // Numbers 5 to 10 are navy, 12 has black set explicitly, and 1 to 4 and 11 have no colour
        // of their own. Black and the invalid QColor() do not compare equal, so the check tells a
        // chosen black from an unset colour.
        const QColor shopColour = k >= 5 && k <= 10 ? navy : k == 12 ? QColor(0, 0, 0) : QColor();
        EXPECT_EQ(form.bbtnShops[i]->fontColor(), shopColour);
    }
    for (int i = 0; i < 6; ++i) {
        const int slot = i + 1;
        SCOPED_TRACE(slot);
        // The slots stand in two columns and three rows: slot 6 has i = 5 and lies at 8 + 56 = 64
        // across and 16 + 112 = 128 down. The last value is true because the slots start hidden.
        expectLaidOut(form, {text(QStringLiteral("imgItem%1").arg(slot)).c_str(),
                             "ui::PictureBox",
                             "gboxItem",
                             {8 + 56 * (i % 2), 16 + 56 * (i / 2), 49, 49},
                             "",
                             nullptr,
                             true,
                             true});
        EXPECT_EQ(ui::tagOf(form.imgItems[i]), slot);
    }
    // The order gives the tags 1 to 6, so editExtraAtak is 5 and editExtraAtakB is 6. The x
    // positions below follow the same order.
    const char* const edits[6] = {"editExtraStre", "editExtraAgil", "editExtraInte",
                                  "editExtraArmr", "editExtraAtak", "editExtraAtakB"};
    static constexpr int kEditX[6] = {40, 96, 152, 208, 304, 386};
    for (int i = 0; i < 6; ++i) {
        expectLaidOut(form, {edits[i],
                             "ui::ChangeEdit",
                             "Form1",
                             {kEditX[i], 438, 25, 17},
                             "0",
                             nullptr,
                             true,
                             false});
        // The edits are separate members of the form and not a table like the slots, so the loop
        // reaches them by name.
        EXPECT_EQ(ui::tagOf(form.findChild<QWidget*>(QString::fromLatin1(edits[i]))), i + 1);
    }
}

// Covers the labels listed with their font and colour, then the form's own font, two alignments,
// the filled background and the pen of Shape2.
TEST_F(Form1LayoutTest, FontsColoursAndLabelsOfTheirOwn) {
    TForm1& form = makeForm();
    struct Styled {
        const char* name;
        const char* family;
        // Sizes are compared in pixels. A font set in points reports a pixelSize() of -1 and would
        // fail here, whatever size it came out at on the screen.
        int pixels;
        bool bold;
        QColor colour;  // invalid: the palette's
    };
    const char* const sans = "MS Sans Serif";
    const char* const song = "宋体";
    const QColor none;
    const Styled labels[] = {
        {"stxtTitle1", sans, 16, false, QColor(0, 0, 128)},
        {"stxtName2", sans, 11, false, none},
        {"stxtHpMp", sans, 11, false, QColor(0, 0, 255)},
        {"stxtTitle3", "仿宋_GB2312", 24, true, QColor(0, 0, 255)},
        {"stxtTeam", sans, 11, false, QColor(128, 128, 128)},
        {"stxtHPX", "黑体", 15, true, QColor(0, 128, 0)},
        {"stxtMPX", "黑体", 15, true, QColor(0, 0, 255)},
        {"stxtLvl", sans, 13, true, QColor(0, 0, 255)},
        {"StaticText43", song, 12, false, QColor(128, 0, 128)},
        {"StaticText1", song, 12, false, none},
        {"StaticText3", song, 12, false, none},
        {"StaticText11", song, 12, false, none},
        {"StaticText25", song, 12, false, none},
        {"StaticText40", song, 12, false, none},
        {"StaticText42", sans, 11, false, none},
        {"StaticText27", sans, 11, false, none},
        {"StaticText29", sans, 11, false, none},
    };
    for (const Styled& s : labels) {
        SCOPED_TRACE(s.name);
        const auto* control = form.findChild<ui::StaticLabel*>(QString::fromLatin1(s.name));
        ASSERT_NE(control, nullptr);
        // family() returns the family that was asked for, not the one the system put in its place,
        // so the comparison also holds on a machine without these fonts.
        EXPECT_EQ(text(control->font().family()), s.family);
        EXPECT_EQ(control->font().pixelSize(), s.pixels);
        EXPECT_EQ(control->font().bold(), s.bold);
        // For rows with none this expects an invalid colour, so a label given an explicit black
        // would fail.
        EXPECT_EQ(control->fontColor(), s.colour);
    }
    EXPECT_EQ(text(form.font().family()), sans);
    EXPECT_EQ(form.font().pixelSize(), 11);
    // The mask looks at the horizontal centring bit alone and leaves the vertical alignment open.
    EXPECT_TRUE(form.stxtTitle1->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(form.stxtName2->alignment() & Qt::AlignHCenter);
    // Only the hit points are drawn on a background of their own.
    EXPECT_TRUE(form.stxtHPX->autoFillBackground());
    EXPECT_FALSE(form.stxtMPX->autoFillBackground());
    EXPECT_EQ(form.Shape2->penColor(), QColor(255, 255, 0));
}

// The pages must come in the order of their numbers, since the checks go by index. The memos are
// then checked for who may write in them and for blending in with the page.
TEST_F(Form1LayoutTest, TabPagesAndSkillMemos) {
    TForm1& form = makeForm();
    const char* const tabs[6] = {"英雄信息", "详细信息", "霜冻新星",
                                 "冰封禁制", "辉煌光环", "极寒领域"};
    QWidget* const sheets[6] = {form.TabSheet1, form.TabSheet2, form.TabSheet3,
                                form.TabSheet4, form.TabSheet5, form.TabSheet6};
    // Stops the test if the count differs, because widget(i) gives null for a page that is not
    // there and the loop below calls objectName() on the sheets one by one.
    ASSERT_EQ(form.PageControl1->count(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.PageControl1->widget(i), sheets[i]);
        EXPECT_EQ(sheets[i]->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        EXPECT_EQ(text(form.PageControl1->tabText(i)), tabs[i]);
        // Each tab has the same width whatever its caption. Six tabs of 90 take 540 pixels and so
        // fit into the 553 of PageControl1.
        EXPECT_EQ(form.PageControl1->tabBar()->tabRect(i).width(), 90);
    }
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet2);

    struct Memo {
        QPlainTextEdit* memo;
        bool readOnly;
    };
    // memoSkillN1 is read-only on all four skill pages. memoSkillN2 can be edited on the first
    // three, while the one on the fourth page is read-only, so the pairs cannot be folded into one
    // rule.
    const Memo memos[] = {{form.memoSkillN1[0], true}, {form.memoSkillN2[0], false},
                          {form.memoSkillN1[1], true}, {form.memoSkillN2[1], false},
                          {form.memoSkillN1[2], true}, {form.memoSkillN2[2], false},
                          {form.memoSkillN1[3], true}, {form.memoSkillN2[3], true}};
    for (const Memo& m : memos) {
        SCOPED_TRACE(text(m.memo->objectName()));
        EXPECT_EQ(m.memo->isReadOnly(), m.readOnly);
        EXPECT_EQ(m.memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(m.memo->frameShape(), QFrame::NoFrame);
        // Both sides come from the memo's own palette, so the check holds under any system
        // colours. The memo paints its text area in the button colour and, without a frame, does
        // not stand out from the page.
        EXPECT_EQ(m.memo->palette().color(QPalette::Base),
                  m.memo->palette().color(QPalette::Button));
    }
    const QPlainTextEdit* first = form.memoSkillN1[0];
    EXPECT_EQ(first->objectName(), QStringLiteral("memoSkill11"));
    EXPECT_EQ(text(first->font().family()), "宋体");
    EXPECT_EQ(first->font().pixelSize(), 12);
    // Made a std::string so that the literals around it can be joined to it with +, which two
    // plain character arrays do not allow.
    const std::string address = TForm1::kHomeAddress;
    EXPECT_EQ(
        text(first->toPlainText()),
        "如果您看到此段文字，说明程序出\n现了问\n题，请\n到我的空间\n" + address + "\n重新下载");
}

// Controls the player clicks to choose something show the pointing hand. The texts, small buttons
// and memo listed at the end must keep the arrow, set on each of them and not just inherited.
TEST_F(Form1LayoutTest, HandCursorsOfTheLayoutAndTheSystemPointerOfTexts) {
    TForm1& form = makeForm();
    std::vector<QWidget*> hands;
    // The tables hold pointers to different widget classes. Inserting by range converts each one
    // to QWidget*, so a single loop can check them all, the hidden inventory slots included.
    hands.insert(hands.end(), form.bbtnPubs.begin(), form.bbtnPubs.end());
    hands.insert(hands.end(), form.imgHeroFaces.begin(), form.imgHeroFaces.end());
    hands.insert(hands.end(), form.imgItemFaces.begin(), form.imgItemFaces.end());
    hands.insert(hands.end(), form.imgItems.begin(), form.imgItems.end());
    hands.insert(hands.end(), form.bbtnShops.begin(), form.bbtnShops.end());
    for (QWidget* control : hands) {
        EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor) << text(control->objectName());
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.stxtTitle3, form.StaticText43, form.stxtHPX, form.bbtnHeroLvl1, form.bbtnSave,
             form.bbtnInvoke, form.memoSkillN1[2]}) {
        // A widget without a cursor of its own reports its parent's, which is usually the arrow
        // too, so the shape alone would prove nothing. Qt sets WA_SetCursor only when a cursor was
        // given to the widget itself.
        EXPECT_TRUE(control->testAttribute(Qt::WA_SetCursor)) << text(control->objectName());
        EXPECT_EQ(control->cursor().shape(), Qt::ArrowCursor) << text(control->objectName());
    }
}
