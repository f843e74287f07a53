/*
 * Copies a build's level and extras into a hero record and back, and plans the purchases that
 * recreate its inventory. One table of member pointers serves both directions, so the extras are
 * read and written in the same order.
 */
#include "model/Build.h"

#include "model/CommonHero.h"

namespace builds {

namespace {

// The hero fields of the extras, in the order of Extra.
constexpr std::int32_t CHero::*kExtraFields[kExtraCount] = {
    &CHero::intHeroExtraStre, &CHero::intHeroExtraAgil, &CHero::intHeroExtraInte,
    &CHero::intHeroExtraArmr, &CHero::intHeroExtraAtak, &CHero::intHeroExtraAtakB,
};

}  // namespace

SlotLoading slotLoading(const Build& build) {
    std::int32_t standIn = 0;
    std::size_t last = 0;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (build.slots[slot] != 0) {
            standIn = standIn == 0 ? build.slots[slot] : standIn;
            last = slot + 1;
        }
    }
    SlotLoading loading;
    for (std::size_t slot = 0; slot < last; ++slot) {
        loading.purchases.push_back(build.slots[slot] != 0 ? build.slots[slot] : standIn);
        if (build.slots[slot] == 0) {
            loading.emptied.push_back(slot);
        }
    }
    return loading;
}

void applyLevelAndExtras(CHero& hero, const Build& build) {
    hero.intHeroLvl = build.level;
    for (std::size_t i = 0; i < kExtraCount; ++i) {
        hero.*kExtraFields[i] = build.extras[i];
    }
}

Build buildOf(const CHero& hero, const std::array<std::int32_t, kSlotCount>& slots) {
    Build build;
    build.heroSN = hero.intHeroSN;
    build.level = hero.intHeroLvl;
    build.slots = slots;
    for (std::size_t i = 0; i < kExtraCount; ++i) {
        build.extras[i] = hero.*kExtraFields[i];
    }
    return build;
}

}  // namespace builds
