#include <variant>

#include "model/CommonHero.h"
#include "model/DataStoreFailure.h"
#include "model/HeroFields.h"

namespace {

// Converts one value to its field's type and stores it; throws before storing.
struct StoreInto {
    CHero& hero;
    const jet::Value& value;

    void operator()(std::string CHero::*f) const { hero.*f = jet::toText(value); }
    void operator()(std::int32_t CHero::*f) const { hero.*f = jet::toInteger(value); }
    void operator()(double CHero::*f) const { hero.*f = jet::toDouble(value); }
    void operator()(float CHero::*f) const { hero.*f = jet::toSingle(value); }
};

}  // namespace

void HeroReadData(CHero& hero, jet::Cursor* heroData, model::AppShell& shell) {
    try {
        if (heroData == nullptr) {
            throw jet::DataError("the HeroData table is not open");
        }
        // A key without a row leaves the cursor where it stood; that row is read.
        heroData->locate("HeroSN", hero.intHeroSN);
        // Each column is stored before the next is read, so a failure leaves the
        // earlier fields new and the later ones as they were.
        for (const model::HeroField& field : model::heroFields()) {
            if (field.column != nullptr) {
                std::visit(StoreInto{hero, heroData->field(field.column)}, field.member);
            }
        }
        hero.heroSkillsEN = model::readSkillTextsEN(*heroData);
    } catch (...) {
        model::reportDataStoreFailure(shell);
    }
}
