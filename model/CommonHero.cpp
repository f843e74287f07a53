#include "model/CommonHero.h"

#include <stdexcept>

#include "model/CommonItem.h"
#include "model/ModelContext.h"

// Created at start-up with level 1 and every extra 0 (the member initialisers).
CHero objHero;

void CHero::HeroCalcData() {
    ::HeroCalcData(*this, objItem);
}

void CHero::HeroReadData() {
    if (model::modelContext.shell == nullptr) {
        throw std::logic_error("HeroReadData before the application shell is set");
    }
    ::HeroReadData(*this, model::modelContext.heroData, *model::modelContext.shell);
}
