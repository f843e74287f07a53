#include "model/optimizer/FormulaBound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/optimizer/ProductBound.h"

namespace optimizer {

namespace {

// Room for the roundings of the chain: the attack interval kept in single precision,
// the armour in double precision, the extended sums and products of a few terms (each
// rounding within 2^-64 of the terms' sizes, far below 2^-40).
constexpr long double kRelativeSlack = 1.0e-6L;
// Covers results near zero, where a relative allowance shrinks to almost nothing.
constexpr long double kAbsoluteSlack = 1.0e-6L;
constexpr long double kSizeSlack = 1.0L / 1099511627776.0L;  // 2^-40
// Each lambda gives a valid limit by itself, so more of them only tighten the result at the cost
// of time. At least two are needed, because the spacing divides by the count less one.
constexpr int kLambdaCount = 7;

std::vector<long double> pricesOf(const std::vector<PoolItem>& pool) {
    std::vector<long double> prices;
    for (const PoolItem& item : pool) {
        prices.push_back(static_cast<long double>(item.price));
    }
    return prices;
}

}  // namespace

long double FormulaBound::Linear::at(const CItem& item) const {
    long double sum = constant;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (perUnit[f] != 0.0L) {
            sum += perUnit[f] * fieldOf(item, Field(f));
        }
    }
    return sum;
}

// Adds magnitudes, so that cancellation cannot hide the rounding: terms of 1000 and -999 sum to 1
// but have size 1999. The coefficients enter with their sign and so must not be negative.
long double FormulaBound::Linear::size(const CItem& item) const {
    long double sum = std::fabs(constant);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        sum += perUnit[f] * std::fabs(fieldOf(item, Field(f)));
    }
    return sum;
}

// The constant is left out because at() already counts it once for the whole build.
long double FormulaBound::Linear::gainOf(const PoolItem& item) const {
    long double sum = 0.0L;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        sum += perUnit[f] * item.upper[f];
    }
    return sum;
}

void FormulaBound::Linear::round() {
    constantInReal = static_cast<ProductReal>(constant);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        perUnitInReal[f] = static_cast<ProductReal>(perUnit[f]);
    }
}

std::pair<ProductReal, ProductReal> FormulaBound::Linear::sumAndSize(const CItem& item) const {
    ProductReal sum = constantInReal;
    ProductReal size = std::fabs(constantInReal);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (perUnitInReal[f] != 0) {
            const ProductReal term = perUnitInReal[f] * fieldInDouble(item, Field(f));
            sum += term;
            size += std::fabs(term);
        }
    }
    return {sum, size};
}

// Contributions to the same field accumulate. Adding the armour sum with weight 0.06 puts 0.14 x
// 0.06 = 0.0084 on each point of agility.
void FormulaBound::Linear::add(const Linear& other, long double weight) {
    constant += weight * other.constant;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        perUnit[f] += weight * other.perUnit[f];
    }
}

// `lowest` serves to test that the sums stay in the range where the linear forms hold; `start`
// seeds the attack percentage and the lambdas. The result is empty when a weighted damage per
// second term cannot be bounded, or when no term at all gets a form here.
std::optional<FormulaBound> FormulaBound::of(const CHero& hero, const Goal& goal,
                                             const std::vector<PoolItem>& pool, bool unique,
                                             const CItem& start, const CItem& lowest,
                                             int freeSlots) {
    // The chain runs on a copy with empty item sums, so the attributes read from it below contain
    // no item bonus.
    CHero bare = hero;
    HeroCalcData(bare, CItem{});

    // 19 hit points per point of strength and 13 mana per point of intelligence
    // gained above level 1.
    Linear hitPoints;
    // With strength 40, extra 5, starting strength 20 and 150 starting hit points this is 19 x 25
    // + 150 = 625.
    hitPoints.constant = 19.0L * (static_cast<long double>(bare.intHeroStreX) +
                                  hero.intHeroExtraStre - hero.intHeroStre0) +
                         hero.intHeroHP0;
    hitPoints.perUnit[Strength] = 19.0L;
    hitPoints.perUnit[HitPoints] = 1.0L;
    Linear mana;
    mana.constant = 13.0L * (static_cast<long double>(bare.intHeroInteX) + hero.intHeroExtraInte -
                             hero.intHeroInte0) +
                    hero.intHeroMP0;
    mana.perUnit[Intelligence] = 13.0L;
    mana.perUnit[Mana] = 1.0L;
    // 0.14 armour per point of agility, a little above for the rounding to double
    // precision.
    Linear armour;
    armour.constant =
        (static_cast<long double>(bare.intHeroAgilX) + hero.intHeroExtraAgil) * 0.14L +
        hero.intHeroDef + hero.intHeroExtraArmr - 1.0L + kAbsoluteSlack;
    armour.perUnit[Agility] = 0.14L;
    armour.perUnit[Armour] = 1.0L;
    // The attack speed in percent, 1 per point of agility, at most 500: the sum bounds
    // it where it never needs raising to its least, 20.
    Linear attackSpeed;
    attackSpeed.constant = bare.intHeroAgilX + 100.0L + hero.intHeroExtraAgil;
    attackSpeed.perUnit[Agility] = 1.0L;
    attackSpeed.perUnit[AttackSpeed] = 1.0L;
    // If even the lowest sums reach 20, the raise to the minimum never applies; the cap at 500
    // only lowers the real speed, so the plain sum stays above it.
    const bool speedIsSum = attackSpeed.at(lowest) >= 20.0L;
    // The average attack: half the attack range and the primary attribute's bonus,
    // each raised by the largest percentage, the flat bonuses, and half a point for
    // the rounding of the percentage's share.
    std::optional<Linear> attack;
    const std::int32_t attribute = hero.intHeroAttr;
    if (attribute >= 1 && attribute <= 3) {
        const Field primary = Field(Strength + std::size_t(attribute - 1));
        const std::int32_t extraPrimary = attribute == 1   ? hero.intHeroExtraStre
                                          : attribute == 2 ? hero.intHeroExtraAgil
                                                           : hero.intHeroExtraInte;
        // The largest single percentage is taken, not a total, and applied to all builds. With 15
        // from an item and 10 extra, the raise is 1.25.
        std::int32_t percent = std::max(0, start.intItemAtakQ);
        for (const PoolItem& item : pool) {
            percent = std::max(percent, item.alone.intItemAtakQ);
        }
        const long double raise = 1.0L + (percent + hero.intHeroExtraAtak) / 100.0L;
        const long double half =
            (static_cast<long double>(bare.intHeroAtakX) + bare.intHeroAtakY) / 2.0L;
        const long double lowestBase = half + extraPrimary + fieldOf(lowest, primary);
        // Replacing a build's percentage by the largest one can only increase the product while
        // the base is not negative; on a negative base it would lower it. Hence the test on the
        // lowest base.
        if (lowestBase >= 0.0L && raise >= 0.0L) {
            attack = Linear{};
            attack->constant =
                (half + extraPrimary) * raise + hero.intHeroExtraAtakB + 0.5L + kAbsoluteSlack;
            attack->perUnit[AttackFlat] += 1.0L;
            attack->perUnit[primary] += raise;
        }
    }

    Linear linear;
    std::vector<Product> products;
    Goal others{{}, goal.context};
    for (const GoalTerm& term : goal.terms) {
        // A term without weight is set aside, so a goal made only of such terms gets no bound.
        if (term.weight == 0.0L) {
            others.terms.push_back(term);
            continue;
        }
        switch (term.figure) {
            case builds::Figure::HitPoints:
                linear.add(hitPoints, term.weight);
                break;
            case builds::Figure::Mana:
                linear.add(mana, term.weight);
                break;
            case builds::Figure::Armour:
                linear.add(armour, term.weight);
                break;
            case builds::Figure::AttackDamage:
                // Attack damage and attack speed can fall back to the other terms, whereas damage
                // per second below gives up the whole bound.
                if (!attack) {
                    others.terms.push_back(term);
                    break;
                }
                linear.add(*attack, term.weight);
                break;
            case builds::Figure::AttackSpeed:
                if (!speedIsSum) {
                    others.terms.push_back(term);
                    break;
                }
                linear.add(attackSpeed, term.weight);
                break;
            case builds::Figure::Dps:
            case builds::Figure::DpsTarget: {
                const long double armour =
                    term.figure == builds::Figure::DpsTarget ? goal.context.targetArmour : 0.0;
                // Armour 5 gives 1.3. Armour -100 gives -5, which the next test refuses, as it
                // does a divisor of zero.
                const long double divisor = 1.0L + 0.06L * armour;
                if (!attack || !speedIsSum || !(divisor > 0.0L) || !(hero.sngHeroAtakTime > 0.0f)) {
                    return std::nullopt;
                }
                Product product;
                // Speed is a percentage, hence the 100. Attack 100, speed 150, interval 1.7 and
                // armour 5 give 15000 / (100 x 1.7 x 1.3), about 67.9.
                product.weight = term.weight / (100.0L * hero.sngHeroAtakTime * divisor);
                product.x = *attack;
                product.y = attackSpeed;
                products.push_back(product);
                break;
            }
            case builds::Figure::EffectiveHp: {
                Product product;
                product.weight = term.weight;
                product.x = hitPoints;
                // Effective hit points are the hit points times 1 + 0.06 x armour: 1000 with
                // armour 10 counts as 1600.
                product.y.constant = 1.0L;
                product.y.add(armour, 0.06L);
                products.push_back(product);
                break;
            }
            case builds::Figure::MoveSpeed:
            case builds::Figure::HpRegen:
            case builds::Figure::MpRegen:
            default:
                others.terms.push_back(term);
                break;
        }
    }
    if (others.terms.size() == goal.terms.size()) {
        return std::nullopt;
    }

    const std::vector<long double> prices = pricesOf(pool);
    // Each lambda weighs x and y differently and so needs its own table. The tables are appended
    // in the order of the lambdas, because upper() pairs the two by index; gains and prices both
    // follow the pool's order.
    for (Product& product : products) {
        chooseLambdas(product, pool, start, freeSlots);
        for (const long double lambda : product.lambdas) {
            std::vector<long double> gains;
            for (const PoolItem& item : pool) {
                gains.push_back(lambda * product.x.gainOf(item) + product.y.gainOf(item) / lambda);
            }
            product.gains.emplace_back(gains, prices);
        }
    }
    std::vector<long double> linearGains;
    for (const PoolItem& item : pool) {
        linearGains.push_back(linear.gainOf(item));
    }
    return FormulaBound(unique, linear, SuffixGains(linearGains, prices), std::move(products),
                        std::move(others));
}

void FormulaBound::chooseLambdas(Product& product, const std::vector<PoolItem>& pool,
                                 const CItem& start, int freeSlots) {
    // The bound through lambda is exact where lambda x = y / lambda: spread the
    // lambdas evenly in ratio over the ratios y / x that the builds can reach.
    long double xGain = 0.0L;
    long double yGain = 0.0L;
    for (const PoolItem& item : pool) {
        xGain = std::max(xGain, product.x.gainOf(item));
        yGain = std::max(yGain, product.y.gainOf(item));
    }
    const long double xLow = std::max(1.0L, product.x.at(start));
    const long double yLow = std::max(1.0e-3L, product.y.at(start));
    const long double least = std::sqrt(yLow / (xLow + freeSlots * xGain));
    const long double most = std::sqrt((yLow + freeSlots * yGain) / xLow);
    for (int k = 0; k < kLambdaCount; ++k) {
        // Any lambda above 0 bounds the product; upper() needs one that ProductReal holds.
        const auto lambda =
            static_cast<ProductReal>(least * std::pow(most / least, k / (kLambdaCount - 1.0L)));
        product.lambdas.push_back(lambda);
    }
}

long double FormulaBound::upper(const CItem& item, std::size_t from, int slots,
                                std::optional<std::int64_t> goldLeft, long double others) const {
    if constexpr (std::numeric_limits<ProductReal>::digits <
                  std::numeric_limits<long double>::digits) {
        return upperInProductReal(item, from, slots, goldLeft, others);
    } else {
        return upperInLongDouble(item, from, slots, goldLeft, others);
    }
}

// Where ProductReal is narrower than long double (u its unit roundoff), the same sums in
// it. Every field value and gain it takes is exact in it or at least the long double
// one; the linear sums, the final sum and its size each err by less than 40 u of the
// size of all their terms (the factors' roundings, the products', about 30 additions),
// far below the slack of 2^-40 of that size; the products, not negative (the weights
// are not), by a few u of themselves, far below the relative slack of 10^-6.
long double FormulaBound::upperInProductReal(const CItem& item, std::size_t from, int slots,
                                             std::optional<std::int64_t> goldLeft,
                                             long double others) const {
    using Real = ProductReal;
    Real products = 0;
    for (const Product& product : products_) {
        const auto [x, xSize] = product.x.sumAndSize(item);
        const auto [y, ySize] = product.y.sumAndSize(item);
        const Real least =
            productBoundOfSums<Real>(x, xSize, y, ySize, product.lambdasInReal, [&](std::size_t k) {
                return product.gains[k].mostInProductReal(from, slots, unique_, goldLeft);
            });
        products += static_cast<Real>(product.weight) * least;
    }
    const Real gains = linearGains_.mostInProductReal(from, slots, unique_, goldLeft);
    const auto [at, atSize] = linear_.sumAndSize(item);
    const Real linear = at + gains;
    const Real other = static_cast<Real>(others);
    const Real size = atSize + gains + products + std::fabs(other);
    return linear + products * (Real(1) + Real(kRelativeSlack)) + other + size * Real(kSizeSlack) +
           Real(kAbsoluteSlack);
}

long double FormulaBound::upperInLongDouble(const CItem& item, std::size_t from, int slots,
                                            std::optional<std::int64_t> goldLeft,
                                            long double others) const {
    long double products = 0.0L;
    for (const Product& product : products_) {
        const long double least = productBound<ProductReal>(
            product.x.at(item), product.y.at(item), product.lambdas, [&](std::size_t k) {
                return product.gains[k].mostInProductReal(from, slots, unique_, goldLeft);
            });
        products += product.weight * least;
    }
    const long double gains = linearGains_.most(from, slots, unique_, goldLeft);
    const long double linear = linear_.at(item) + gains;
    const long double size = linear_.size(item) + gains + products + std::fabs(others);
    return linear + products * (1.0L + kRelativeSlack) + others + size * kSizeSlack +
           kAbsoluteSlack;
}

// Holds only if the linear table and the tables of all lambdas agree, since upper() reads each of
// them. It says nothing about the value passed to upper() for the other terms.
bool FormulaBound::sameAsBefore(std::size_t from) const {
    return linearGains_.sameAsBefore(from) &&
           std::all_of(products_.begin(), products_.end(), [from](const Product& product) {
               return std::all_of(
                   product.gains.begin(), product.gains.end(),
                   [from](const SuffixGains& gains) { return gains.sameAsBefore(from); });
           });
}

}  // namespace optimizer
