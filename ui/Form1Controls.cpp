// The level buttons and the extra-bonus edits.
#include <algorithm>

#include "display/ExtraNumber.h"
#include "model/CommonHero.h"
#include "ui/Form1.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/StaticLabel.h"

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
        if (std::int32_t* field = extraBonusField(objHero, ui::tagOf(edit))) {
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
