#pragma once

#include <array>
#include <cstdint>

#include "model/AppShell.h"
#include "model/ItemColumns.h"
#include "platform/jet/Table.h"

// The combined bonuses of the items the hero carries.
class CItem {
  public:
    std::int32_t intItemStreP = 0;
    std::int32_t intItemAgilP = 0;
    std::int32_t intItemInteP = 0;
    std::int32_t intItemAtakP = 0;
    std::int32_t intItemAtakQ = 0;  // percentage of base damage
    std::int32_t intItemHPP = 0;
    std::int32_t intItemMPP = 0;
    float sngItemArmrP = 0.0f;
    std::int32_t intItemMoveSpedAddA = 0;  // flat
    std::int32_t intItemMoveSpedAddB = 0;  // percent of base plus flat
    std::int32_t intItemSumMoney = 0;
    std::int32_t intItemAtakSpedAdd = 0;
    float intItemHpRegnA = 0.0f;  // a real despite its prefix
    float intItemHpRegnB = 0.0f;  // a real despite its prefix; nothing reads it
    float intItemMpRegnA = 0.0f;  // percent raise of the intelligence mana regeneration
    float sngItemMpRegnB = 0.0f;  // flat mana regeneration

    // Sets all sixteen fields to 0.
    void ItemClear();
    // Adds the bonuses of the items in intItemSlot; call right after ItemClear.
    void ItemCalc();
};

extern CItem objItem;
// Inventory slots 1 to 6 at index 0 to 5: the item serial number, 0 when free.
extern std::array<std::int32_t, 6> intItemSlot;

// The working form behind CItem::ItemCalc. A failure of a guarded read shows the
// database message, hides the main window, asks to end and carries on; a failure
// of another read throws jet::DataError with the partial sums kept.
void ItemCalc(CItem& item, const std::array<std::int32_t, 6>& slots,
              const model::ItemTable& itemData, model::AppShell& shell);
