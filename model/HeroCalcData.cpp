#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ExtendedArithmetic.h"

// Every real operation below is written on its own line so that each one is rounded
// to extended precision exactly once, in the order and grouping of the formulas.

namespace {

using extended::Real;

// Level L times the gain per level plus the level-1 value, as the Double field keeps it.
double attributeAtLevel(std::int32_t levelsGained, double gain, std::int32_t atLevel1) {
    const Real product = Real(levelsGained) * Real(gain);
    const Real sum = product + Real(atLevel1);
    return static_cast<double>(sum);
}

// Attack damage from the primary attribute's level-1 value, current whole value and bonus.
void computeAttack(CHero& hero, const CItem& item, std::int32_t p0, std::int32_t px,
                   std::int32_t pe) {
    using extended::add;
    using extended::sub;
    hero.intHeroAtakX = sub(add(hero.intHeroAtak0, px), p0);
    hero.intHeroAtakY = sub(add(hero.intHeroAtak1, px), p0);

    const Real halfSum = Real(add(hero.intHeroAtakX, hero.intHeroAtakY)) * 0.5;
    const Real base = halfSum + Real(pe);
    const Real itemPercent = Real(item.intItemAtakQ) * extended::k0_01;
    const Real extraPercent = Real(hero.intHeroExtraAtak) * extended::k0_01;
    const Real percent = itemPercent + extraPercent;
    const Real bonus = base * percent;
    hero.intHeroAtakE =
        add(add(add(extended::round(bonus), item.intItemAtakP), pe), hero.intHeroExtraAtakB);
}

}  // namespace

void HeroCalcData(CHero& hero, const CItem& item) {
    using extended::add;
    using extended::mul;
    using extended::sub;

    const std::int32_t levelsGained = sub(hero.intHeroLvl, 1);

    hero.dblHeroStreX = attributeAtLevel(levelsGained, hero.dblHeroStreG, hero.intHeroStre0);
    hero.dblHeroAgilX = attributeAtLevel(levelsGained, hero.dblHeroAgilG, hero.intHeroAgil0);
    hero.dblHeroInteX = attributeAtLevel(levelsGained, hero.dblHeroInteG, hero.intHeroInte0);
    // The stored Doubles are truncated, not the extended sums.
    hero.intHeroStreX = extended::trunc(hero.dblHeroStreX);
    hero.intHeroAgilX = extended::trunc(hero.dblHeroAgilX);
    hero.intHeroInteX = extended::trunc(hero.dblHeroInteX);

    hero.intHeroStreE = add(item.intItemStreP, hero.intHeroExtraStre);
    hero.intHeroAgilE = add(item.intItemAgilP, hero.intHeroExtraAgil);
    hero.intHeroInteE = add(item.intItemInteP, hero.intHeroExtraInte);

    // 19 hit points per point of strength and 13 mana per point of intelligence
    // gained above level 1.
    const std::int32_t streGained =
        sub(add(hero.intHeroStreX, hero.intHeroStreE), hero.intHeroStre0);
    hero.intHeroHPX = add(add(mul(streGained, 19), hero.intHeroHP0), item.intItemHPP);
    const std::int32_t inteGained =
        sub(add(hero.intHeroInteX, hero.intHeroInteE), hero.intHeroInte0);
    hero.intHeroMPX = add(add(mul(inteGained, 13), hero.intHeroMP0), item.intItemMPP);

    // 0.14 armour per point of agility.
    {
        const Real fromAgility = Real(hero.intHeroAgilX) * extended::k0_14;
        const Real withBase = fromAgility + Real(hero.intHeroDef);
        const Real armour = withBase - 1.0;
        hero.intHeroArmrX = extended::round(armour);
    }
    {
        const Real fromAgility = Real(hero.intHeroAgilE) * extended::k0_14;
        const Real withItems = fromAgility + Real(item.sngItemArmrP);
        const Real armour = withItems + Real(hero.intHeroExtraArmr);
        hero.sngHeroArmrE = static_cast<float>(armour);
    }

    // Other codes than 1 to 3 leave the attack fields as they were.
    if (hero.intHeroAttr == 1) {
        computeAttack(hero, item, hero.intHeroStre0, hero.intHeroStreX, hero.intHeroStreE);
    }
    if (hero.intHeroAttr == 2) {
        computeAttack(hero, item, hero.intHeroAgil0, hero.intHeroAgilX, hero.intHeroAgilE);
    }
    if (hero.intHeroAttr == 3) {
        computeAttack(hero, item, hero.intHeroInte0, hero.intHeroInteX, hero.intHeroInteE);
    }

    // 1 % attack speed per point of agility, kept within 20 % to 500 %.
    std::int32_t attackSpeed =
        add(add(add(hero.intHeroAgilX, 100), hero.intHeroAgilE), item.intItemAtakSpedAdd);
    if (attackSpeed > 500) {
        attackSpeed = 500;
    }
    if (attackSpeed < 20) {
        attackSpeed = 20;
    }
    hero.intHeroAtakTimeY = attackSpeed;
    {
        const Real factor = Real(hero.intHeroAtakTimeY) / 100.0;
        const Real interval = Real(hero.sngHeroAtakTime) / factor;
        hero.sngHeroAtakTimeX = static_cast<float>(interval);
    }

    // 0.03 hit-point regeneration per point of strength.
    {
        const Real fromStrength = Real(add(hero.intHeroStreX, hero.intHeroStreE)) * extended::k0_03;
        const Real withBase = fromStrength + Real(hero.sngHeroHpRegn0);
        const Real regeneration = withBase + Real(item.intItemHpRegnA);
        hero.sngHeroHpRegnX = static_cast<float>(regeneration);
    }
    // 0.04 mana regeneration per point of intelligence, raised by the items' percentage.
    {
        const Real raise = Real(item.intItemMpRegnA) / 100.0;
        const Real factor = raise + 1.0;
        const Real intelligence = factor * Real(add(hero.intHeroInteX, hero.intHeroInteE));
        const Real fromIntelligence = intelligence * extended::k0_04;
        const Real withBase = fromIntelligence + Real(hero.sngHeroMpRegn0);
        const Real regeneration = withBase + Real(item.sngItemMpRegnB);
        hero.sngHeroMpRegnX = static_cast<float>(regeneration);
    }

    // Movement speed: the percentage applies to the base plus the flat bonus; at most
    // 522, at least 0.
    {
        const Real raise = Real(item.intItemMoveSpedAddB) / 100.0;
        const Real factor = raise + 1.0;
        const Real speed = factor * Real(add(item.intItemMoveSpedAddA, hero.intHeroMoveSped));
        std::int32_t moveSpeed = extended::round(speed);
        if (moveSpeed > 522) {
            moveSpeed = 522;
        }
        if (moveSpeed < 0) {
            moveSpeed = 0;
        }
        hero.intHeroMoveSpedX = moveSpeed;
    }
}
