// Taverns and hero selection.
#include "display/AccessibleTexts.h"
#include "display/Language.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ModelContext.h"
#include "platform/jet/Value.h"
#include "ui/Form1.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

using ui::u8;

namespace {

// Throws when no table is open, so callers get an exception instead of dereferencing a null
// pointer.
jet::Cursor& heroTable() {
    if (model::modelContext.heroData == nullptr) {
        throw jet::DataError("the hero table is not open");
    }
    return *model::modelContext.heroData;
}

// Only marked for translation here; imgHeroFaceXClick passes it through tr() when the message is
// shown.
const char* const kHeroPictureMessage = QT_TRANSLATE_NOOP("TForm1", "英雄图片缺失或损坏");

std::string heroFolder(int serial) {
    return "\\Data\\Image\\Hero\\" + std::to_string(serial);
}

}  // namespace

// Fills the twelve portraits with one tavern's heroes. Tavern tags count from 1001, so tag 1003
// gives intPubNo 3 and serials 25 to 36.
void TForm1::bbtnPubXClick(QObject* Sender) {
    auto* pub = qobject_cast<ui::MultiLineButton*>(Sender);
    gboxPub->setCaption(pub->caption());
    intPubNo = ui::tagOf(pub) - 1000;
    for (int k = 1; k <= 12; ++k) {
        const int serial = (intPubNo - 1) * 12 + k;
        ui::PictureBox* face = imgHeroFaces[k - 1];
        jet::Cursor& heroes = heroTable();
        // The fields read below belong to the row located here, so this must come first in each
        // round.
        heroes.locate("HeroSN", serial);
        if (jet::toBoolean(heroes.field("Available"))) {
            face->show();
            face->loadFromFile(dataPath(heroFolder(serial) + "\\1.jpg"));
            const std::string name = display::dataText(jet::toText(heroes.field("HeroName")),
                                                       jet::toText(heroes.field("HeroNameEn")));
            ui::setHint(face, u8(std::to_string(serial) + "_" + name));
            ui::setShowHint(face, true);
            face->setAccessibleName(u8(display::access::portrait(name)));
        } else {
            // A hidden portrait keeps its picture and its hint.
            face->hide();
            ui::setShowHint(face, false);
        }
    }
}

void TForm1::imgHeroFaceXClick(QObject* Sender) {
    // intPubNo counts from 1 and the array from 0, so a tavern must have been chosen before a
    // portrait is clicked.
    stxtTeam->setCaption(ui::hintOf(bbtnPubs[intPubNo - 1]));
    try {
        // The inverse of the numbering in bbtnPubXClick: tag 1105 in tavern 3 gives 5 + 24 = 29.
        const int serial = ui::tagOf(Sender) - 1100 + (intPubNo - 1) * 12;
        // HeroReadData takes no argument, so the serial has to be in objHero before it is called.
        objHero.intHeroSN = serial;
        const std::string folder = heroFolder(serial);
        imgHeroFace->loadFromFile(dataPath(folder + "\\1.jpg"));
        objHero.HeroReadData();
        switch (objHero.intHeroAttr) {
            case 3:
                imgHeroAttr->loadFromFile(dataPath("\\Data\\Image\\Other\\3.jpg"));
                break;
            case 2:
                imgHeroAttr->loadFromFile(dataPath("\\Data\\Image\\Other\\2.jpg"));
                break;
            case 1:
                imgHeroAttr->loadFromFile(dataPath("\\Data\\Image\\Other\\1.jpg"));
                break;
            default:
                break;  // an unknown attribute keeps the previous hero's icon
        }
        imgHeroAttr2->assignPicture(*imgHeroAttr);
        // The four skill pictures are files 3.jpg to 6.jpg in the hero's folder.
        for (int n = 0; n < 4; ++n) {
            imgSkillfaces[n]->loadFromFile(
                dataPath(folder + "\\" + std::to_string(n + 3) + ".jpg"));
        }
        imgHero->loadFromFile(dataPath(folder + "\\character.gif"));
        // bbtnSaveClick disables the button and puts its result in the caption, so choosing a hero
        // makes it ready for another export.
        bbtnSave->setEnabled(true);
        bbtnSave->setCaption(tr("保存信息"));
        ui::setHint(bbtnSave, QString());  // the last export's hint was for the last hero
    } catch (const std::exception& error) {
        // A hero whose pictures cannot be shown ends the program, after a message
        // that names the file.
        showMessage(tr(kHeroPictureMessage).toStdString() + "\r" + error.what());
        requestEnd();
    }
    // Only hero 39 gets this button; the skill list window it opens reads its texts from that
    // hero's folder.
    bbtnInvoke->setVisible(objHero.intHeroSN == 39);

    // Item totals are rebuilt before the hero is calculated, as in recalculate. Here the hero's
    // data is also read again and the static values are shown, because the hero itself has
    // changed.
    objItem.ItemClear();
    objItem.ItemCalc();
    objHero.HeroReadData();
    objHero.HeroCalcData();
    objHero.HeroShowDataStatic();
    objHero.HeroShowData();
}
