// The level buttons and the extra-bonus edits.
#include <algorithm>

#include "display/ExtraNumber.h"
#include "model/CommonHero.h"
#include "ui/Form1.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/StaticLabel.h"

namespace {

// The field of the hero that the extra-bonus edit with this tag sets.
std::int32_t* extraField(int tag) {
    switch (tag) {
        case 1:
            return &objHero.intHeroExtraStre;
        case 2:
            return &objHero.intHeroExtraAgil;
        case 3:
            return &objHero.intHeroExtraInte;
        case 4:
            return &objHero.intHeroExtraArmr;
        case 5:
            return &objHero.intHeroExtraAtak;
        case 6:
            return &objHero.intHeroExtraAtakB;
        default:
            return nullptr;
    }
}

}  // namespace

void TForm1::bbtnHeroLvlClick(QObject* Sender) {
    objHero.intHeroLvl = std::clamp(objHero.intHeroLvl + ui::tagOf(Sender), 1, 25);
    stxtLvl->setCaption(QString::number(objHero.intHeroLvl));
    recalculate();
}

void TForm1::editExtraChange(QObject* Sender) {
    auto* edit = qobject_cast<ui::ChangeEdit*>(Sender);
    if (edit->text().isEmpty()) {
        // Runs this handler again for "0" before going on.
        edit->setText(QStringLiteral("0"));
    }
    const std::optional<std::int32_t> value = display::parseExtraNumber(edit->text().toStdString());
    if (value) {
        if (std::int32_t* field = extraField(ui::tagOf(edit))) {
            *field = *value;
        }
    } else {
        // Not a number: the nested run for "0" sets the field to 0.
        edit->setText(QStringLiteral("0"));
    }
    recalculate();
}

void TForm1::editExtraClick(QObject* Sender) {
    qobject_cast<ui::ChangeEdit*>(Sender)->selectAll();
}
