// The window applies every text of the two display structs to its own control:
// each field carries its own name, so a text that lands on the wrong control shows.
#include <QPlainTextEdit>
#include <QTabWidget>

#include "display/LivePanel.h"
#include "display/StaticPanel.h"
#include "tests/support/DataFolderFixture.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

using Form1ViewTest = DataFolderTest;

namespace {

// One row of a comparison table. The actual text is read from the control at the moment the row is
// built, so rows must be made after the panel has been shown; a row made earlier would hold the
// old text. The label is a bare pointer, and the rows here give it string literals, which outlive
// the table.
struct Shown {
    const char* what;
    QString actual;
    std::string expected;
};

// Uses EXPECT rather than ASSERT, so one wrong control does not hide the rows after it: two
// swapped texts give two failures, each named by its label.
void expectShown(const std::vector<Shown>& cases) {
    for (const Shown& c : cases) {
        EXPECT_EQ(text(c.actual), c.expected) << c.what;
    }
}

// Fills the panel with texts that differ from field to field, usually the field's own name in
// short. If two assignments in the window were swapped, both controls would then show a text that
// belongs to the other. A new field needs a text not used here yet, or a swap could pass unseen.
display::StaticPanel namedStaticPanel() {
    display::StaticPanel p;
    p.stxtHpMpCaption = "hpmp";
    p.tabSheet1Caption = "tab1";
    p.stxtTitle1Caption = "title1";
    p.stxtTitle3Caption = "title3";
    p.stxtName2Caption = "name2";
    p.stxtTitle1Hint = "title1 hint";
    p.stxtName2Hint = "name2 hint";
    // The carriage return is deliberate. The stored hint must keep it, while the tooltip must show
    // a line feed in its place, and the test has a row for each of the two.
    p.imgHeroFaceHint = "story\rsecond line";
    p.stxtStre1Caption = "stre1";
    p.stxtAgil1Caption = "agil1";
    p.stxtInte1Caption = "inte1";
    p.stxtAtak1Caption = "atak1";
    p.stxtAtakRnge1Caption = "rnge1";
    p.stxtArmr00Caption = "armr00";
    p.detail.stxtAtak2 = "atak2";
    p.detail.stxtStre2 = "stre2";
    p.detail.stxtAgil2 = "agil2";
    p.detail.stxtInte2 = "inte2";
    p.detail.stxtArmr01 = "armr01";
    p.detail.stxtMoveSped = "movesped";
    p.detail.stxtAtakRnge2 = "rnge2";
    p.detail.stxtMislSped = "mislsped";
    p.detail.stxtAtakAnim = "atakanim";
    p.detail.stxtCastAnim = "castanim";
    p.detail.stxtAtakTime0 = "ataktime0";
    p.detail.stxtsigh = "sigh";
    p.skillTabCaptions = {"skill1", "skill2", "skill3", "skill4"};
    // The index counts from 0 but the texts count from 1, as the tab captions do: n = 2 gives "s3
    // name", "s3 intro" and "s3 note" on the left and "s3 lv1" to "s3 lv3" on the right. Skill
    // number, side and line can all be told apart in a failure.
    for (int n = 0; n < 4; ++n) {
        const std::string skill = "s" + std::to_string(n + 1);
        p.skillMemos[n].left = {skill + " name", skill + " intro", skill + " note"};
        p.skillMemos[n].right = {skill + " lv1", skill + " lv2", skill + " lv3"};
    }
    return p;
}

}  // namespace

TEST_F(Form1ViewTest, StaticPanelTextsReachTheirControls) {
    TForm1& form = makeForm();
    form.showStaticPanel(namedStaticPanel());
    // Captions belong to the tab widget and not to the page, so each is looked up through the
    // index of its page. The order of the tabs is therefore not assumed.
    QTabWidget* tabs = form.PageControl1;
    // Most rows pair a control with the text of the field that feeds it. The TabSheet2 row is
    // different: namedStaticPanel gives no text for that tab, so the row expects the caption to be
    // in place without one.
    std::vector<Shown> cases = {
        {"stxtHpMp", form.stxtHpMp->caption(), "hpmp"},
        {"TabSheet1", tabs->tabText(tabs->indexOf(form.TabSheet1)), "tab1"},
        {"TabSheet2", tabs->tabText(tabs->indexOf(form.TabSheet2)), "详细信息"},
        {"stxtTitle1", form.stxtTitle1->caption(), "title1"},
        {"stxtTitle3", form.stxtTitle3->caption(), "title3"},
        {"stxtName2", form.stxtName2->caption(), "name2"},
        {"stxtTitle1 hint", form.stxtTitle1->toolTip(), "title1 hint"},
        {"stxtName2 hint", form.stxtName2->toolTip(), "name2 hint"},
        {"imgHeroFace hint", ui::hintOf(form.imgHeroFace), "story\rsecond line"},
        {"imgHeroFace tooltip", form.imgHeroFace->toolTip(), "story\nsecond line"},
        {"stxtStre1", form.stxtStre1->caption(), "stre1"},
        {"stxtAgil1", form.stxtAgil1->caption(), "agil1"},
        {"stxtInte1", form.stxtInte1->caption(), "inte1"},
        {"stxtAtak1", form.stxtAtak1->caption(), "atak1"},
        {"stxtAtakRnge1", form.stxtAtakRnge1->caption(), "rnge1"},
        {"stxtArmr00", form.stxtArmr00->caption(), "armr00"},
        {"stxtAtak2", form.stxtAtak2->caption(), "atak2"},
        {"stxtStre2", form.stxtStre2->caption(), "stre2"},
        {"stxtAgil2", form.stxtAgil2->caption(), "agil2"},
        {"stxtInte2", form.stxtInte2->caption(), "inte2"},
        {"stxtArmr01", form.stxtArmr01->caption(), "armr01"},
        {"stxtMoveSped", form.stxtMoveSped->caption(), "movesped"},
        {"stxtAtakRnge2", form.stxtAtakRnge2->caption(), "rnge2"},
        {"stxtMislSped", form.stxtMislSped->caption(), "mislsped"},
        {"stxtAtakAnim", form.stxtAtakAnim->caption(), "atakanim"},
        {"stxtCastAnim", form.stxtCastAnim->caption(), "castanim"},
        {"stxtAtakTime0", form.stxtAtakTime0->caption(), "ataktime0"},
        {"stxtsigh", form.stxtsigh->caption(), "sigh"},
    };
    // Skill n, counted from 0, has its page at the same index here, so the first skill is on
    // TabSheet3 and the fourth on TabSheet6.
    QWidget* const skillSheets[4] = {form.TabSheet3, form.TabSheet4, form.TabSheet5,
                                     form.TabSheet6};
    for (int n = 0; n < 4; ++n) {
        const std::string skill = "s" + std::to_string(n + 1);
        cases.push_back({"skill tab", tabs->tabText(tabs->indexOf(skillSheets[n])),
                         "skill" + std::to_string(n + 1)});
        // Each list entry becomes one line of the memo, with a line feed between entries and none
        // after the last: the first left memo reads "s1 name\ns1 intro\ns1 note".
        cases.push_back({"left memo", form.memoSkillN1[n]->toPlainText(),
                         skill + " name\n" + skill + " intro\n" + skill + " note"});
        cases.push_back({"right memo", form.memoSkillN2[n]->toPlainText(),
                         skill + " lv1\n" + skill + " lv2\n" + skill + " lv3"});
    }
    expectShown(cases);
    // The attack tooltip reads the range back from the detail tab.
    EXPECT_EQ(form.stxtAtakRnge2Caption(), "rnge2");
    // The value field with hints off keeps them off.
    EXPECT_TRUE(form.stxtMislSped->toolTip().isEmpty());
}

TEST_F(Form1ViewTest, ShowingTheStaticPanelTwiceReplacesTheMemoLines) {
    TForm1& form = makeForm();
    display::StaticPanel panel = namedStaticPanel();
    form.showStaticPanel(panel);
    // The second list is shorter than the first on purpose. Three old lines give way to one, so
    // both appended text and old lines left behind would show.
    panel.skillMemos[3].right = {"only"};
    form.showStaticPanel(panel);
    EXPECT_EQ(text(form.memoSkillN2[3]->toPlainText()), "only");
    // This memo gets the same three lines twice. Replacing them leaves three blocks, while
    // appending would have left six.
    EXPECT_EQ(form.memoSkillN1[0]->document()->blockCount(), 3);
}

TEST_F(Form1ViewTest, LivePanelTextsTooltipsAndColoursReachTheirControls) {
    TForm1& form = makeForm();
    // Tooltips that were off are switched on by the panel.
    for (QWidget* control :
         std::initializer_list<QWidget*>{form.StaticText26, form.StaticText28, form.StaticText30,
                                         form.imgGongjili, form.imgHujia}) {
        // Turned off first, because a tooltip seen after the panel is shown then proves that
        // showLivePanel turned it on, and not that it was on from the start.
        ui::setShowHint(control, false);
    }
    // This icon is switched off too, but must stay off: its new hint is stored, yet its tooltip
    // remains empty.
    ui::setShowHint(form.imgHeroAttr2, false);
    display::LivePanel p;
    p.gboxItemCaption = "items";
    p.stxtHPXCaption = "hpx";
    p.stxtMPXCaption = "mpx";
    p.stxtLvlCaption = "lvl";
    p.stxtAtakCaption = "atak";
    p.stxtArmrCaption = "armr";
    p.stxtAgilXCaption = "agilx";
    p.stxtInteXCaption = "intex";
    p.stxtStreXCaption = "strex";
    p.staticText26Hint = "hp regen";
    p.staticText28Hint = "mp regen";
    p.staticText30Hint = "interval";
    p.imgGongjiliHint = "attack\rtwo";
    p.imgHujiaHint = "armour\rtwo";
    p.imgHeroAttr2Hint = "attribute";
    // Only one of the three labels is red, so red that lands on another label fails the colour
    // checks at the end.
    p.staticText26Colour = display::LabelColour::Black;
    p.staticText30Colour = display::LabelColour::Red;
    p.staticText28Colour = display::LabelColour::Black;
    form.showLivePanel(p);
    expectShown({
        {"gboxItem", form.gboxItem->caption(), "items"},
        {"stxtHPX", form.stxtHPX->caption(), "hpx"},
        {"stxtMPX", form.stxtMPX->caption(), "mpx"},
        {"stxtLvl", form.stxtLvl->caption(), "lvl"},
        {"stxtAtak", form.stxtAtak->caption(), "atak"},
        {"stxtArmr", form.stxtArmr->caption(), "armr"},
        {"stxtAgilX", form.stxtAgilX->caption(), "agilx"},
        {"stxtInteX", form.stxtInteX->caption(), "intex"},
        {"stxtStreX", form.stxtStreX->caption(), "strex"},
        {"StaticText26", form.StaticText26->toolTip(), "hp regen"},
        {"StaticText28", form.StaticText28->toolTip(), "mp regen"},
        {"StaticText30", form.StaticText30->toolTip(), "interval"},
        {"imgGongjili", form.imgGongjili->toolTip(), "attack\ntwo"},
        {"imgHujia", form.imgHujia->toolTip(), "armour\ntwo"},
        {"imgHeroAttr2 hint", ui::hintOf(form.imgHeroAttr2), "attribute"},
        // The attribute icon's tooltip switch is never touched.
        {"imgHeroAttr2 tooltip", form.imgHeroAttr2->toolTip(), ""},
        // The three value labels keep their own tooltips.
        {"stxtHPX tooltip", form.stxtHPX->toolTip(), "生命值"},
        {"stxtMPX tooltip", form.stxtMPX->toolTip(), "魔法值"},
        {"stxtLvl tooltip", form.stxtLvl->toolTip(), "当前等级"},
    });
    EXPECT_EQ(form.StaticText26->fontColor(), QColor(0, 0, 0));
    EXPECT_EQ(form.StaticText30->fontColor(), QColor(255, 0, 0));
    EXPECT_EQ(form.StaticText28->fontColor(), QColor(0, 0, 0));
}

// Only one caption is set, and the other fields keep their defaults. Hints and colours left that
// way must not overwrite what the controls already have, so the test gives some controls a known
// state first and looks for it afterwards.
TEST_F(Form1ViewTest, LivePanelWithoutAttributeLeavesIconHintAndColours) {
    TForm1& form = makeForm();
    // Red is set beforehand because black is a colour the panel can also apply: a reset to black
    // would show here.
    form.StaticText28->setFontColor(QColor(255, 0, 0));
    ui::setHint(form.imgHujia, QStringLiteral("before"));
    display::LivePanel p;
    p.stxtHPXCaption = "1";
    form.showLivePanel(p);
    EXPECT_EQ(text(ui::hintOf(form.imgHeroAttr2)), "智力英雄");
    EXPECT_EQ(text(ui::hintOf(form.imgHujia)), "before");
    EXPECT_EQ(form.StaticText28->fontColor(), QColor(255, 0, 0));
    // An invalid QColor is one that holds no colour, so this label was not given one by the panel.
    EXPECT_FALSE(form.StaticText26->fontColor().isValid());
}
