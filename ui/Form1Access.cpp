// What the main window's controls tell assistive technology: names, and where they
// help, descriptions. The texts come from display/AccessibleTexts and from the
// window's own captions and hints.
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "display/AccessibleTexts.h"
#include "ui/Form1.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

using ui::u8;

namespace {

// display::access works on std::string, so Qt texts cross over as UTF-8, which is what toStdString
// produces, and come back through u8.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// A value label named with its caption: "力量 20".
void nameFigure(ui::StaticLabel* value, const QString& caption) {
    // The name is a copy of the text at this moment. When the label's text changes later, the name
    // stays old until nameStaticFigures or nameLiveFigures runs again.
    value->setAccessibleName(u8(display::access::figure(utf8(caption), utf8(value->text()))));
}

// The captions are a bare "<" and ">", so the hint serves as the name. The hint must be set first,
// as buildStatsPanel does. NativeText spells the keys the way the platform shows them.
void nameLevelButton(ui::MultiLineButton* button, const QKeySequence& keys) {
    const QString hint = ui::hintOf(button);
    button->setAccessibleName(hint);
    button->setAccessibleDescription(u8(display::access::levelButtonDescription(
        utf8(hint), utf8(keys.toString(QKeySequence::NativeText)))));
}

}  // namespace

// Runs last in buildLayout, because it dereferences controls from all the build steps. Names that
// depend on the chosen hero are given later by nameStaticFigures and nameLiveFigures.
void TForm1::nameControls() {
    imgMyFace->setAccessibleName(u8(display::access::aboutButton()));
    imgMyFace->setAccessibleDescription(ui::hintOf(imgMyFace));
    // imgHeroFace gets its role here but no name: that comes from nameStaticFigures, once
    // stxtTitle1 holds a hero's title.
    for (ui::PictureBox* picture : {imgHeroFace, imgGongjili, imgHujia, imgHeroAttr2}) {
        picture->setPictureRole(ui::PictureRole::Illustration);
    }
    imgGongjili->setAccessibleName(u8(display::access::attackPicture()));
    imgHujia->setAccessibleName(u8(display::access::armourPicture()));
    imgHeroAttr2->setAccessibleName(u8(display::access::attributePicture()));
    nameLevelButton(bbtnHeroLvl1, kLevelDownKeys);
    nameLevelButton(bbtnHeroLvl2, kLevelUpKeys);

    // An extra-bonus edit is named by the row's caption, its own and its unit's.
    struct Extra {
        ui::ChangeEdit* edit;
        const ui::StaticLabel* caption;
        const ui::StaticLabel* unit;
    };
    const Extra extras[6] = {
        {editExtraStre, StaticText1, nullptr},       {editExtraAgil, StaticText3, nullptr},
        {editExtraInte, StaticText11, nullptr},      {editExtraArmr, StaticText25, nullptr},
        {editExtraAtak, StaticText40, StaticText42}, {editExtraAtakB, StaticText27, StaticText29},
    };
    // The row's caption comes first, then the edit's own. Four edits have no unit and pass an
    // empty string; editExtraAtak passes "%" from StaticText42.
    for (const Extra& e : extras) {
        e.edit->setAccessibleName(u8(display::access::extraBonus(
            utf8(StaticText43->caption()), utf8(e.caption->caption()),
            e.unit != nullptr ? utf8(e.unit->caption()) : std::string())));
    }
    for (std::size_t slot = 0; slot < imgItems.size(); ++slot) {
        nameSlot(slot, QString());
    }
    memoSave->setAccessibleName(u8(display::access::savedInfo()));
    PageControl1->setAccessibleName(u8(display::access::heroTabs()));
    // The tab bar is a separate widget inside the QTabWidget and does not take over its accessible
    // name, so both are named. QTabWidget makes its bar in its constructor, so the search finds
    // one.
    PageControl1->findChild<QTabBar*>()->setAccessibleName(u8(display::access::heroTabs()));
    nameSkillMemos();
}

// The index counts from 0 but the spoken number from 1: slot 0 is announced as 1, in line with the
// object name imgItem1 and tag 1.
void TForm1::nameSlot(std::size_t slot, const QString& goodsName) {
    imgItems[slot]->setAccessibleName(
        u8(display::access::inventorySlot(static_cast<int>(slot) + 1, utf8(goodsName))));
}

// Takes the skill names from the tab captions, so it has to run again after those change;
// nameStaticFigures does so at its end. Looking up the index by sheet keeps this independent of
// tab positions.
void TForm1::nameSkillMemos() {
    QWidget* sheets[4] = {TabSheet3, TabSheet4, TabSheet5, TabSheet6};
    for (int n = 0; n < 4; ++n) {
        const QString skill = PageControl1->tabText(PageControl1->indexOf(sheets[n]));
        memoSkillN1[n]->setAccessibleName(u8(display::access::skillText(utf8(skill))));
        memoSkillN2[n]->setAccessibleName(u8(display::access::skillLevels(utf8(skill))));
    }
}

void TForm1::nameStaticFigures() {
    imgHeroFace->setAccessibleName(u8(display::access::heroPicture(utf8(stxtTitle1->text()))));
    // This figure has no caption label beside it, so its hint stands in for one.
    nameFigure(stxtHpMp, ui::hintOf(stxtHpMp));
    const std::pair<ui::StaticLabel*, ui::StaticLabel*> info[6] = {
        {StaticText5, stxtStre1}, {StaticText6, stxtAgil1},     {StaticText7, stxtInte1},
        {StaticText8, stxtAtak1}, {StaticText9, stxtAtakRnge1}, {StaticText10, stxtArmr00},
    };
    for (const auto& [caption, value] : info) {
        nameFigure(value, caption->text());
    }
    // The order must match the rows in buildDetailTab, which fill detailLabels: index 0 is
    // stxtAtak2, index 11 is stxtsigh. A row moved in one list alone would give figures the wrong
    // captions.
    ui::StaticLabel* const details[12] = {stxtAtak2,    stxtStre2,    stxtAgil2,     stxtInte2,
                                          stxtArmr01,   stxtMoveSped, stxtAtakRnge2, stxtMislSped,
                                          stxtAtakAnim, stxtCastAnim, stxtAtakTime0, stxtsigh};
    for (std::size_t i = 0; i < detailLabels.size(); ++i) {
        nameFigure(details[i], detailLabels[i]->text());
    }
    nameSkillMemos();
}

void TForm1::nameLiveFigures() {
    nameFigure(stxtHPX, ui::hintOf(stxtHPX));
    nameFigure(stxtMPX, ui::hintOf(stxtMPX));
    nameFigure(stxtLvl, StaticText2->text());
    // A figure that has a tooltip elsewhere takes it as its description.
    struct Explained {
        ui::StaticLabel* value;
        const ui::StaticLabel* caption;
        const QWidget* explanation;
    };
    const Explained figures[5] = {
        {stxtAtak, StaticText4, imgGongjili},    {stxtArmr, StaticText24, imgHujia},
        {stxtStreX, StaticText26, StaticText26}, {stxtAgilX, StaticText30, StaticText30},
        {stxtInteX, StaticText28, StaticText28},
    };
    // The hint is read at call time, so a changed explanation reaches the description with the
    // next call. Attack and armour take theirs from the pictures, the three attributes from their
    // own captions.
    for (const Explained& f : figures) {
        nameFigure(f.value, f.caption->text());
        f.value->setAccessibleDescription(ui::toQtLines(ui::hintOf(f.explanation)));
    }
}
