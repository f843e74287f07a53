#include "model/CommonItem.h"

CItem objItem;
std::array<std::int32_t, 6> intItemSlot{};

void CItem::ItemClear() {
    *this = CItem{};
}
