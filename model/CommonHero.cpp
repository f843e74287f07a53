/*
 * Defines the shared hero record and the CHero methods that hand it, with the global item sums or
 * the model context, to the free functions of the same names.
 */
#include "model/CommonHero.h"

#include <stdexcept>

#include "model/CommonItem.h"
#include "model/ModelContext.h"

// Created at start-up with level 1 and every extra 0 (the member initialisers).
CHero objHero;

std::int32_t* extraBonusField(CHero& hero, int edit) {
    switch (edit) {
        case 1:
            return &hero.intHeroExtraStre;
        case 2:
            return &hero.intHeroExtraAgil;
        case 3:
            return &hero.intHeroExtraInte;
        case 4:
            return &hero.intHeroExtraArmr;
        case 5:
            return &hero.intHeroExtraAtak;
        case 6:
            return &hero.intHeroExtraAtakB;
        default:
            return nullptr;
    }
}

void CHero::HeroCalcData() {
    ::HeroCalcData(*this, objItem);
}

void CHero::HeroReadData() {
    // The shell is dereferenced below, so it must be set before the first read; heroData is passed
    // on as the pointer it is.
    if (model::modelContext.shell == nullptr) {
        throw std::logic_error("HeroReadData before the application shell is set");
    }
    ::HeroReadData(*this, model::modelContext.heroData, *model::modelContext.shell);
}
