// Shops and the six-slot inventory.
#include "display/AccessibleTexts.h"
#include "display/Language.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/GoodsHint.h"
#include "model/ModelContext.h"
#include "platform/jet/Value.h"
#include "ui/Form1.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"

using ui::u8;

namespace {

// One text covers both a database error and a missing or damaged picture, as bbtnShopXClick
// catches them in the same place.
const char* const kShopMessage = QT_TRANSLATE_NOOP(
    "TForm1",
    "数据库错误，请检查data\\hsdata.mdb是否可用\r或者\r文件缺失，请检查\\Data\\Image\\Item\\\r"
    "下是否丢失文件或者有文件损坏");

// The exception for a closed table is caught inside bbtnShopXClick's loop and ends in
// kShopMessage.
jet::Cursor& itemTable() {
    if (model::modelContext.itemData.cursor == nullptr) {
        throw jet::DataError("the item table is not open");
    }
    return *model::modelContext.itemData.cursor;
}

// The item's name in the interface's language.
std::string goodsName(const jet::Cursor& items) {
    return display::dataText(jet::toText(items.field("ItenNameCN")),
                             jet::toText(items.field("ItemNameEN")));
}

}  // namespace

// Shows one shop's twelve goods. Shop tags count from 1201, so tag 1202 gives intShopNo 2 and
// serials 13 to 24.
void TForm1::bbtnShopXClick(QObject* Sender) {
    auto* shop = qobject_cast<ui::MultiLineButton*>(Sender);
    const int tag = ui::tagOf(shop);
    intShopNo = tag - 1200;
    gboxShop->setCaption(shop->caption());
    for (int k = 1; k <= 12; ++k) {
        const int serial = (tag - 1200 - 1) * 12 + k;
        ui::PictureBox* goods = imgItemFaces[k - 1];
        try {
            jet::Cursor& items = itemTable();
            items.locate("ItemSN", serial);
            if (jet::toBoolean(items.field("ItemAvailable"))) {
                // Loaded before it is shown, so a load that throws does not reveal a hidden
                // picture.
                goods->loadFromFile(
                    dataPath("\\Data\\Image\\Item\\" + std::to_string(serial) + ".jpg"));
                goods->show();
                const std::string name = goodsName(items);
                // The second argument is true when the displayed name differs from the Chinese
                // one.
                ui::setHint(goods, u8(model::goodsHint(
                                       items, name != jet::toText(items.field("ItenNameCN")))));
                ui::setShowHint(goods, true);
                goods->setAccessibleName(
                    u8(display::access::goods(name, jet::toInteger(items.field("ItemPrice")))));
            } else {
                // A hidden goods picture keeps its picture and its hint.
                goods->hide();
                ui::setShowHint(goods, false);
            }
        } catch (const std::exception&) {
            hideMainWindow();
            showMessage(tr(kShopMessage).toStdString());
            requestEnd();
        }
    }
}

// Puts the clicked item in the first free slot, where 0 means free. The same item may fill several
// slots, and with all slots taken the inventory stays as it is.
void TForm1::imgItemFaceXClick(QObject* Sender) {
    auto* goods = qobject_cast<ui::PictureBox*>(Sender);
    for (std::size_t slot = 0; slot < intItemSlot.size(); ++slot) {
        if (intItemSlot[slot] == 0) {
            // Stores the item's serial, counted as in bbtnShopXClick: tag 5 in shop 3 gives 5 + 24
            // = 29.
            intItemSlot[slot] = ui::tagOf(goods) + (intShopNo - 1) * 12;
            imgItems[slot]->assignPicture(*goods);
            nameSlot(slot, goods->accessibleName());
            imgItems[slot]->show();
            break;
        }
    }
    recalculate();
}

void TForm1::imgItemXClick(QObject* Sender) {
    auto* slot = qobject_cast<ui::PictureBox*>(Sender);
    // The picture stays in the hidden slot until the slot is filled again.
    slot->hide();
    // Slot tags count from 1, so tag 4 frees index 3. The other items keep their places, and the
    // next item goes into the lowest free slot.
    intItemSlot[ui::tagOf(slot) - 1] = 0;
    nameSlot(static_cast<std::size_t>(ui::tagOf(slot) - 1), QString());
    recalculate();
}

// Runs after every inventory click. The order matters: the item totals are cleared and summed
// afresh, then the hero is calculated, then shown. The hero's data is not read again, since only
// the items have changed.
void TForm1::recalculate() {
    objItem.ItemClear();
    objItem.ItemCalc();
    objHero.HeroCalcData();
    objHero.HeroShowData();
}
