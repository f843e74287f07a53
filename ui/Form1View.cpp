// What the display methods of the hero record write into the window.
#include <QPlainTextEdit>
#include <QTabWidget>

#include "ui/Form1.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

using ui::u8;

namespace {

// Replaces the whole text of the memo, so nothing of the previous hero remains and an empty list
// leaves it blank.
void setLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) {
        text << u8(line);
    }
    memo->setPlainText(text.join(QLatin1Char('\n')));
}

// Red is the only value tested for; whatever else comes in is drawn black.
QColor labelColour(display::LabelColour colour) {
    return colour == display::LabelColour::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

}  // namespace

// Writes the panel that changes with the hero rather than with the items. The labels filled from
// panel.detail are also a data source: bbtnSaveClick reads their captions back for the export, so
// a change to their text here changes the exported file too.
void TForm1::showStaticPanel(const display::StaticPanel& panel) {
    stxtHpMp->setCaption(u8(panel.stxtHpMpCaption));
    // Tabs are captioned by index, so the index is looked up from the page itself and does not
    // depend on a fixed tab order.
    PageControl1->setTabText(PageControl1->indexOf(TabSheet1), u8(panel.tabSheet1Caption));
    stxtTitle1->setCaption(u8(panel.stxtTitle1Caption));
    stxtTitle3->setCaption(u8(panel.stxtTitle3Caption));
    stxtName2->setCaption(u8(panel.stxtName2Caption));
    // Only the hint texts change here; whether these hints are shown is left as it was.
    ui::setHint(stxtTitle1, u8(panel.stxtTitle1Hint));
    ui::setHint(stxtName2, u8(panel.stxtName2Hint));
    ui::setHint(imgHeroFace, u8(panel.imgHeroFaceHint));
    stxtStre1->setCaption(u8(panel.stxtStre1Caption));
    stxtAgil1->setCaption(u8(panel.stxtAgil1Caption));
    stxtInte1->setCaption(u8(panel.stxtInte1Caption));
    stxtAtak1->setCaption(u8(panel.stxtAtak1Caption));
    stxtAtakRnge1->setCaption(u8(panel.stxtAtakRnge1Caption));
    stxtArmr00->setCaption(u8(panel.stxtArmr00Caption));
    stxtAtak2->setCaption(u8(panel.detail.stxtAtak2));
    stxtStre2->setCaption(u8(panel.detail.stxtStre2));
    stxtAgil2->setCaption(u8(panel.detail.stxtAgil2));
    stxtInte2->setCaption(u8(panel.detail.stxtInte2));
    stxtArmr01->setCaption(u8(panel.detail.stxtArmr01));
    stxtMoveSped->setCaption(u8(panel.detail.stxtMoveSped));
    stxtAtakRnge2->setCaption(u8(panel.detail.stxtAtakRnge2));
    stxtMislSped->setCaption(u8(panel.detail.stxtMislSped));
    stxtAtakAnim->setCaption(u8(panel.detail.stxtAtakAnim));
    stxtCastAnim->setCaption(u8(panel.detail.stxtCastAnim));
    stxtAtakTime0->setCaption(u8(panel.detail.stxtAtakTime0));
    stxtsigh->setCaption(u8(panel.detail.stxtsigh));
    // The order of the pages must match skillTabCaptions: entry 0 belongs to TabSheet3 and entry 3
    // to TabSheet6.
    QWidget* skillSheets[4] = {TabSheet3, TabSheet4, TabSheet5, TabSheet6};
    for (int n = 0; n < 4; ++n) {
        PageControl1->setTabText(PageControl1->indexOf(skillSheets[n]),
                                 u8(panel.skillTabCaptions[n]));
    }
    for (int n = 0; n < 4; ++n) {
        // Each skill has two memos side by side in the data, left in memoSkillN1 and right in
        // memoSkillN2, under the same index as its tab.
        setLines(memoSkillN1[n], panel.skillMemos[n].left);
        setLines(memoSkillN2[n], panel.skillMemos[n].right);
    }
    // Comes last, when the captions and hints of this panel are already in place.
    nameStaticFigures();
}

// Writes the figures that can change while the hero stays the same. Plain fields are written on
// each call, while the optional ones are written only when they hold a value, so an empty one
// leaves the control as the previous call left it.
void TForm1::showLivePanel(const display::LivePanel& panel) {
    gboxItem->setCaption(u8(panel.gboxItemCaption));
    stxtHPX->setCaption(u8(panel.stxtHPXCaption));
    stxtMPX->setCaption(u8(panel.stxtMPXCaption));
    stxtLvl->setCaption(u8(panel.stxtLvlCaption));
    stxtAtak->setCaption(u8(panel.stxtAtakCaption));
    stxtArmr->setCaption(u8(panel.stxtArmrCaption));
    stxtAgilX->setCaption(u8(panel.stxtAgilXCaption));
    stxtInteX->setCaption(u8(panel.stxtInteXCaption));
    stxtStreX->setCaption(u8(panel.stxtStreXCaption));
    ui::setHint(StaticText26, u8(panel.staticText26Hint));
    ui::setShowHint(StaticText26, true);
    ui::setHint(StaticText28, u8(panel.staticText28Hint));
    ui::setShowHint(StaticText28, true);
    ui::setHint(StaticText30, u8(panel.staticText30Hint));
    ui::setShowHint(StaticText30, true);
    ui::setHint(imgGongjili, u8(panel.imgGongjiliHint));
    ui::setShowHint(imgGongjili, true);
    // Without a value the old hint stays, and it also stays switched on if an earlier call showed
    // it.
    if (panel.imgHujiaHint) {
        ui::setHint(imgHujia, u8(*panel.imgHujiaHint));
        ui::setShowHint(imgHujia, true);
    }
    // Sets the text alone; unlike the hints above, this one is not switched on here.
    if (panel.imgHeroAttr2Hint) {
        ui::setHint(imgHeroAttr2, u8(*panel.imgHeroAttr2Hint));
    }
    // A missing colour does not mean black. A label once turned red stays red until a panel
    // arrives with another colour for it.
    if (panel.staticText26Colour) {
        StaticText26->setFontColor(labelColour(*panel.staticText26Colour));
    }
    if (panel.staticText30Colour) {
        StaticText30->setFontColor(labelColour(*panel.staticText30Colour));
    }
    if (panel.staticText28Colour) {
        StaticText28->setFontColor(labelColour(*panel.staticText28Colour));
    }
    nameLiveFigures();
}

// Reads the text back from the label as UTF-8, so it returns what showStaticPanel or a later
// caption change last put on screen.
std::string TForm1::stxtAtakRnge2Caption() const {
    return stxtAtakRnge2->caption().toStdString();
}
