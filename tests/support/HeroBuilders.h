#pragma once

#include <cstdint>
#include <string>

#include "model/CommonHero.h"
#include "model/CommonItem.h"

// Heroes and item sums for tests and benchmarks, written by meaning with designated
// initializers in the order of the fields below; whatever is left out stays as in a
// fresh record (0, empty, level 1):
//   const CHero hero = test_support::heroOf({.attribute = 2, .agility = 16});
namespace test_support {

// What the hero table holds of a hero, with the level and the extra bonuses.
struct HeroBase {
    std::int32_t level = 1;               // intHeroLvl
    std::int32_t attribute = 0;           // intHeroAttr: 1 strength, 2 agility, 3 intelligence
    std::int32_t strength = 0;            // intHeroStre0, at level 1
    std::int32_t agility = 0;             // intHeroAgil0
    std::int32_t intelligence = 0;        // intHeroInte0
    double strengthGrowth = 0.0;          // dblHeroStreG, per level
    double agilityGrowth = 0.0;           // dblHeroAgilG
    double intelligenceGrowth = 0.0;      // dblHeroInteG
    std::int32_t hp = 0;                  // intHeroHP0
    std::int32_t mp = 0;                  // intHeroMP0
    float armour = 0.0f;                  // sngHeroArmr0, as the detail tab shows it
    std::int32_t fixedArmour = 0;         // intHeroDef
    std::int32_t damageLow = 0;           // intHeroAtak0
    std::int32_t damageHigh = 0;          // intHeroAtak1
    std::int32_t moveSpeed = 0;           // intHeroMoveSped
    float attackTime = 0.0f;              // sngHeroAtakTime, the base attack interval
    std::int32_t range = 0;               // intHeroAtakRnge, 0 for a melee hero
    std::int32_t missileSpeed = 0;        // intHeroMislSped
    std::string attackAnimation{};        // strHeroAtakAnim
    std::string castAnimation{};          // strHeroCastAnim
    std::string sight{};                  // strHeroSigh
    float hpRegen = 0.0f;                 // sngHeroHpRegn0
    float mpRegen = 0.0f;                 // sngHeroMpRegn0
    std::int32_t extraStrength = 0;       // intHeroExtraStre
    std::int32_t extraAgility = 0;        // intHeroExtraAgil
    std::int32_t extraIntelligence = 0;   // intHeroExtraInte
    std::int32_t extraArmour = 0;         // intHeroExtraArmr
    std::int32_t extraDamagePercent = 0;  // intHeroExtraAtak, percent of the base damage
    std::int32_t extraDamage = 0;         // intHeroExtraAtakB, flat
};

inline CHero heroOf(const HeroBase& base) {
    CHero hero;
    hero.intHeroLvl = base.level;
    hero.intHeroAttr = base.attribute;
    hero.intHeroStre0 = base.strength;
    hero.intHeroAgil0 = base.agility;
    hero.intHeroInte0 = base.intelligence;
    hero.dblHeroStreG = base.strengthGrowth;
    hero.dblHeroAgilG = base.agilityGrowth;
    hero.dblHeroInteG = base.intelligenceGrowth;
    hero.intHeroHP0 = base.hp;
    hero.intHeroMP0 = base.mp;
    hero.sngHeroArmr0 = base.armour;
    hero.intHeroDef = base.fixedArmour;
    hero.intHeroAtak0 = base.damageLow;
    hero.intHeroAtak1 = base.damageHigh;
    hero.intHeroMoveSped = base.moveSpeed;
    hero.sngHeroAtakTime = base.attackTime;
    hero.intHeroAtakRnge = base.range;
    hero.intHeroMislSped = base.missileSpeed;
    hero.strHeroAtakAnim = base.attackAnimation;
    hero.strHeroCastAnim = base.castAnimation;
    hero.strHeroSigh = base.sight;
    hero.sngHeroHpRegn0 = base.hpRegen;
    hero.sngHeroMpRegn0 = base.mpRegen;
    hero.intHeroExtraStre = base.extraStrength;
    hero.intHeroExtraAgil = base.extraAgility;
    hero.intHeroExtraInte = base.extraIntelligence;
    hero.intHeroExtraArmr = base.extraArmour;
    hero.intHeroExtraAtak = base.extraDamagePercent;
    hero.intHeroExtraAtakB = base.extraDamage;
    return hero;
}

// The statistics HeroCalcData leaves in a hero, for the display that starts from them.
struct HeroStatistics {
    std::int32_t level = 1;              // intHeroLvl
    std::int32_t attribute = 0;          // intHeroAttr
    std::int32_t hp = 0;                 // intHeroHPX
    std::int32_t mp = 0;                 // intHeroMPX
    std::int32_t strength = 0;           // intHeroStreX
    std::int32_t agility = 0;            // intHeroAgilX
    std::int32_t intelligence = 0;       // intHeroInteX
    std::int32_t bonusStrength = 0;      // intHeroStreE
    std::int32_t bonusAgility = 0;       // intHeroAgilE
    std::int32_t bonusIntelligence = 0;  // intHeroInteE
    std::int32_t armour = 0;             // intHeroArmrX
    float bonusArmour = 0.0f;            // sngHeroArmrE
    std::int32_t damageLow = 0;          // intHeroAtakX
    std::int32_t damageHigh = 0;         // intHeroAtakY
    std::int32_t bonusDamage = 0;        // intHeroAtakE
    std::int32_t moveSpeed = 0;          // intHeroMoveSpedX
    float attackInterval = 0.0f;         // sngHeroAtakTimeX
    std::int32_t attackSpeed = 0;        // intHeroAtakTimeY, in percent
    float hpRegen = 0.0f;                // sngHeroHpRegnX
    float mpRegen = 0.0f;                // sngHeroMpRegnX
};

inline CHero heroWith(const HeroStatistics& statistics) {
    CHero hero;
    hero.intHeroLvl = statistics.level;
    hero.intHeroAttr = statistics.attribute;
    hero.intHeroHPX = statistics.hp;
    hero.intHeroMPX = statistics.mp;
    hero.intHeroStreX = statistics.strength;
    hero.intHeroAgilX = statistics.agility;
    hero.intHeroInteX = statistics.intelligence;
    hero.intHeroStreE = statistics.bonusStrength;
    hero.intHeroAgilE = statistics.bonusAgility;
    hero.intHeroInteE = statistics.bonusIntelligence;
    hero.intHeroArmrX = statistics.armour;
    hero.sngHeroArmrE = statistics.bonusArmour;
    hero.intHeroAtakX = statistics.damageLow;
    hero.intHeroAtakY = statistics.damageHigh;
    hero.intHeroAtakE = statistics.bonusDamage;
    hero.intHeroMoveSpedX = statistics.moveSpeed;
    hero.sngHeroAtakTimeX = statistics.attackInterval;
    hero.intHeroAtakTimeY = statistics.attackSpeed;
    hero.sngHeroHpRegnX = statistics.hpRegen;
    hero.sngHeroMpRegnX = statistics.mpRegen;
    return hero;
}

// The sums of the carried items.
struct ItemBonuses {
    std::int32_t strength = 0;          // intItemStreP
    std::int32_t agility = 0;           // intItemAgilP
    std::int32_t intelligence = 0;      // intItemInteP
    std::int32_t damage = 0;            // intItemAtakP
    std::int32_t damagePercent = 0;     // intItemAtakQ, percent of the base damage
    std::int32_t hp = 0;                // intItemHPP
    std::int32_t mp = 0;                // intItemMPP
    float armour = 0.0f;                // sngItemArmrP
    std::int32_t moveSpeed = 0;         // intItemMoveSpedAddA, flat
    std::int32_t moveSpeedPercent = 0;  // intItemMoveSpedAddB
    std::int32_t price = 0;             // intItemSumMoney
    std::int32_t attackSpeed = 0;       // intItemAtakSpedAdd
    float hpRegen = 0.0f;               // intItemHpRegnA
    float mpRegenPercent = 0.0f;        // intItemMpRegnA
    float mpRegen = 0.0f;               // sngItemMpRegnB
};

inline CItem itemsOf(const ItemBonuses& bonuses) {
    CItem item;
    item.intItemStreP = bonuses.strength;
    item.intItemAgilP = bonuses.agility;
    item.intItemInteP = bonuses.intelligence;
    item.intItemAtakP = bonuses.damage;
    item.intItemAtakQ = bonuses.damagePercent;
    item.intItemHPP = bonuses.hp;
    item.intItemMPP = bonuses.mp;
    item.sngItemArmrP = bonuses.armour;
    item.intItemMoveSpedAddA = bonuses.moveSpeed;
    item.intItemMoveSpedAddB = bonuses.moveSpeedPercent;
    item.intItemSumMoney = bonuses.price;
    item.intItemAtakSpedAdd = bonuses.attackSpeed;
    item.intItemHpRegnA = bonuses.hpRegen;
    item.intItemMpRegnA = bonuses.mpRegenPercent;
    item.sngItemMpRegnB = bonuses.mpRegen;
    return item;
}

}  // namespace test_support
