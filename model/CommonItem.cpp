/*
 * Holds the one item record and the six slots, and hands both to the working form with the
 * context's table and shell.
 */
#include "model/CommonItem.h"

#include <stdexcept>

#include "model/ModelContext.h"

CItem objItem;
std::array<std::int32_t, 6> intItemSlot{};

void CItem::ItemClear() {
    *this = CItem{};
}

void CItem::ItemCalc() {
    if (model::modelContext.shell == nullptr) {
        throw std::logic_error("ItemCalc before the application shell is set");
    }
    ::ItemCalc(*this, intItemSlot, model::modelContext.itemData, *model::modelContext.shell);
}
