/*
 * Sums the armour in extended precision and narrows it to double once, at the end. Agility 50
 * gives about 7, so with fixed armour 2 and nothing else the result is about 8.
 */
#include "model/TotalArmour.h"

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ExtendedArithmetic.h"

namespace model {

double totalArmour(const CHero& hero, const CItem& item) {
    using extended::Real;
    const std::int32_t agility =
        extended::add(extended::add(item.intItemAgilP, hero.intHeroAgilX), hero.intHeroExtraAgil);
    Real s = agility * extended::k0_14;
    s = s + hero.intHeroDef;
    s = s + hero.intHeroExtraArmr;
    s = s + item.sngItemArmrP;
    s = s - 1;
    return static_cast<double>(s);
}

}  // namespace model
