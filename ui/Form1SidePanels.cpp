// The two buttons of the hero tabs that lead elsewhere: the hero info export and
// the skill list window.
#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringList>

#include "display/DetailCaptions.h"
#include "display/StaticPanel.h"
#include "export/HeroInfoFile.h"
#include "export/HeroInfoFromHero.h"
#include "model/CommonHero.h"
#include "platform/LocaleText.h"
#include "ui/DataStoreAccess.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/StaticLabel.h"

using ui::u8;

namespace {

// The file is the classic Chinese one whatever the interface's language.
std::string captionOf(const ui::StaticLabel* label) {
    return display::classicDetailText(label->caption().toStdString());
}

}  // namespace

void TForm1::bbtnSaveClick(QObject*) {
    // The file says what the detail tab shows, so its texts come from the labels.
    display::DetailCaptions shown;
    shown.stxtAtak2 = captionOf(stxtAtak2);
    shown.stxtArmr01 = captionOf(stxtArmr01);
    shown.stxtAtakAnim = captionOf(stxtAtakAnim);
    shown.stxtStre2 = captionOf(stxtStre2);
    shown.stxtMoveSped = captionOf(stxtMoveSped);
    shown.stxtCastAnim = captionOf(stxtCastAnim);
    shown.stxtAgil2 = captionOf(stxtAgil2);
    shown.stxtAtakRnge2 = captionOf(stxtAtakRnge2);
    shown.stxtsigh = captionOf(stxtsigh);
    shown.stxtInte2 = captionOf(stxtInte2);
    shown.stxtAtakTime0 = captionOf(stxtAtakTime0);
    shown.stxtMislSped = captionOf(stxtMislSped);
    const heroinfo::HeroInfoInput input = heroinfo::heroInfoInput(
        objHero, shown, pop1no2->text().toStdString(), platform::currentDateTimeText());

    // memoSave keeps the lines of the last export.
    memoSave->clear();
    QStringList lines;
    for (const std::string& line : heroinfo::heroInfoLines(input)) {
        lines << u8(line);
    }
    memoSave->setPlainText(lines.join(QLatin1Char('\n')));

    const std::string folder = options_.exportFolder ? options_.exportFolder() : ui::appPath();
    const heroinfo::SaveResult result = heroinfo::saveHeroInfo(folder, input);
    // The caption names only the folder, and the classic one only when the file is
    // there; the hint tells where the file went, or why it did not.
    const bool classicFolder = folder == ui::appPath();
    const auto translated = [](const char* caption) {
        return QCoreApplication::translate("HeroInfoFile", caption);
    };
    bbtnSave->setCaption(translated(result.saved && !classicFolder
                                        ? heroinfo::kSavedInDocumentsCaption
                                        : heroinfo::saveResultCaption(result.saved)));
    ui::setHint(bbtnSave,
                result.saved ? tr("已保存到 ") + u8(result.path)
                             : translated(heroinfo::kSaveFailedCaption) + u8(": " + result.reason));
    ui::setShowHint(bbtnSave, true);
    bbtnSave->setEnabled(false);
}

void TForm1::bbtnInvokeClick(QObject*) {
    // Start-up creates the skill list window right after this one; a main window
    // made on its own (as a test does) has none to show.
    if (Form2 == nullptr) {
        return;
    }
    // Not modal: the main window stays usable beside it.
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}
