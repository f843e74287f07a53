/*
 * Reads the main window's build and loads another into it by raising the click signals of the
 * window's own controls. A code is decoded and checked against the hero and item tables before the
 * first click, so a bad one leaves the window as it was. Loading then goes hero, inventory, level,
 * extras. The steps share objHero and intItemSlot, and count on the window's handlers having
 * updated them by the time a signal returns.
 */
#include "ui/workbench/BuildTransfer.h"

#include <algorithm>
#include <variant>

#include <QPixmap>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ModelContext.h"
#include "platform/CasePath.h"
#include "ui/DataStoreAccess.h"
#include "ui/Form1.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"

namespace ui {

namespace {

// Taverns and shops both hold twelve pictures, and serials count from 1: serial 14 gives (14 - 1)
// / 12 = 1, the second shop, and (14 - 1) % 12 = 1, its second picture.
constexpr int kPerRow = 12;

// Each control is "clicked" by the signal its click raises, so that the window's
// own handler runs, with its error handling.
void press(MultiLineButton* button) {
    Q_EMIT button->clickedBy(button);
}

void press(PictureBox* picture) {
    Q_EMIT picture->clicked(picture);
}

// A slot holding 0 is free and is not clicked.
void emptySlot(TForm1& form, std::size_t slot) {
    if (intItemSlot[slot] != 0) {
        press(form.imgItems[slot]);
    }
}

void buy(TForm1& form, std::int32_t serial) {
    const int shop = (serial - 1) / kPerRow;
    // intShopNo counts from 1 and `shop` from 0; the click is spared when the shop is already
    // open.
    if (form.intShopNo != shop + 1) {
        press(form.bbtnShops[shop]);
    }
    PictureBox* goods = form.imgItemFaces[(serial - 1) % kPerRow];
    // Looked up before the click, because the purchase fills this slot and a later search would
    // find the next free one.
    const auto slot = std::find(intItemSlot.begin(), intItemSlot.end(), 0);
    press(goods);
    // Goods the shop does not sell are hidden and keep the picture of the last goods
    // shown there: the slot shows the item's own picture instead.
    if (goods->isHidden() && slot != intItemSlot.end()) {
        PictureBox* picture = form.imgItems[static_cast<std::size_t>(slot - intItemSlot.begin())];
        try {
            picture->loadFromFile(u8(platform::locateDataFile(
                appPath(), "\\Data\\Image\\Item\\" + std::to_string(serial) + ".jpg")));
        } catch (const std::exception&) {
            // A failed load keeps the previous picture, which would show the wrong goods, so the
            // slot is blanked instead.
            picture->setPicture(QPixmap());
        }
    }
}

// The order must match that of Build::extras, since loadBuild pairs edits and values by index.
ChangeEdit* extraEdit(TForm1& form, std::size_t index) {
    ChangeEdit* const edits[builds::kExtraCount] = {form.editExtraStre, form.editExtraAgil,
                                                    form.editExtraInte, form.editExtraArmr,
                                                    form.editExtraAtak, form.editExtraAtakB};
    return edits[index];
}

}  // namespace

builds::Build currentBuild() {
    return builds::buildOf(objHero, intItemSlot);
}

void loadBuild(TForm1& form, const builds::Build& build) {
    const int tavern = (build.heroSN - 1) / kPerRow;
    press(form.bbtnPubs[tavern]);
    press(form.imgHeroFaces[(build.heroSN - 1) % kPerRow]);

    for (std::size_t slot = 0; slot < builds::kSlotCount; ++slot) {
        emptySlot(form, slot);
    }
    // Items go into the first free slot: a free slot before a later item holds a
    // stand-in until the end.
    const builds::SlotLoading loading = builds::slotLoading(build);
    // Emptying waits until all purchases are made: a slot freed earlier would catch the next item.
    for (const std::int32_t serial : loading.purchases) {
        buy(form, serial);
    }
    for (const std::size_t slot : loading.emptied) {
        emptySlot(form, slot);
    }

    // The level is read again after each click, and a requested end stops the clicking even short
    // of the target.
    while (objHero.intHeroLvl < build.level && !form.endRequested()) {
        press(form.bbtnHeroLvl2);
    }
    while (objHero.intHeroLvl > build.level && !form.endRequested()) {
        press(form.bbtnHeroLvl1);
    }
    for (std::size_t i = 0; i < builds::kExtraCount; ++i) {
        const QString text = QString::number(build.extras[i]);
        ChangeEdit* edit = extraEdit(form, i);
        // Compared as text, so an empty edit is still set to "0" for an extra of 0.
        if (edit->text() != text) {
            edit->setText(text);
        }
    }
}

std::optional<builds::CodeError> loadBuildCode(TForm1& form, const std::string& code) {
    const std::variant<builds::Build, builds::CodeError> decoded = builds::decodeBuildCode(code);
    if (const auto* error = std::get_if<builds::CodeError>(&decoded)) {
        return *error;
    }
    const builds::Build& build = std::get<builds::Build>(decoded);
    // Without both tables the build cannot be checked, so it is refused as an unknown hero under
    // its own serial.
    if (model::modelContext.heroData == nullptr || model::modelContext.itemData.cursor == nullptr) {
        return builds::CodeError{builds::CodeProblem::UnknownHero, build.heroSN};
    }
    if (const std::optional<builds::CodeError> error =
            builds::checkAgainstData(build, model::modelContext.heroData->table(),
                                     model::modelContext.itemData.cursor->table())) {
        return error;
    }
    loadBuild(form, build);
    return std::nullopt;
}

// `replaceSlot` counts only when no slot is free; once emptied it is the sole free slot, so the
// new item lands there.
void buyItem(TForm1& form, std::int32_t serial, std::size_t replaceSlot) {
    const bool full = std::find(intItemSlot.begin(), intItemSlot.end(), 0) == intItemSlot.end();
    if (full) {
        emptySlot(form, replaceSlot);
    }
    buy(form, serial);
}

}  // namespace ui
