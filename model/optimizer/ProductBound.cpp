/*
 * Gives an upper bound on the goal that a partial build can still reach. The factory rewrites each
 * weighted figure as a product of two linear sums of item fields, picks its lambdas and stores the
 * gains of the pool's items for each lambda; it gives nothing when a figure does not fit that
 * form. A query then adds the most that the remaining slots and gold can bring to the current
 * sums. Gains and queries share positions in the pool, so both must use the same pool order.
 */
#include "model/optimizer/ProductBound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace optimizer {

namespace {

// Room for the roundings of the chain: the attack interval kept in single precision,
// the armour in double precision, the extended sums and products.
constexpr long double kRelativeSlack = 1.0e-6L;
constexpr long double kAbsoluteSlack = 1.0e-6L;
// Any positive lambda gives a valid bound, so the count affects only how tight the bound is and
// what a query costs. It must be at least 2, because the spacing divides by the count less one.
constexpr int kLambdaCount = 7;

}  // namespace

long double ProductBound::Linear::at(const CItem& item) const {
    long double sum = constant;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (perUnit[f] != 0.0L) {
            sum += perUnit[f] * fieldOf(item, Field(f));
        }
    }
    return sum;
}

// Uses the item's upper field values where at() reads the actual sums. As perUnit is not negative,
// the result is at least what one copy adds.
long double ProductBound::Linear::gainOf(const PoolItem& item) const {
    long double sum = 0.0L;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        sum += perUnit[f] * item.upper[f];
    }
    return sum;
}

std::optional<ProductBound> ProductBound::of(const CHero& hero, const Goal& goal,
                                             const std::vector<PoolItem>& pool, bool unique,
                                             const CItem& start, const CItem& lowest,
                                             int freeSlots) {
    // The chain runs on a copy with empty item sums. Below, `bare` supplies the computed values
    // and `hero` the inputs and extras.
    CHero bare = hero;
    HeroCalcData(bare, CItem{});
    std::vector<Product> products;
    for (const GoalTerm& term : goal.terms) {
        // Besides adding nothing, a zero-weight term of another figure would otherwise rule out
        // the whole bound.
        if (term.weight == 0.0L) {
            continue;
        }
        Product product;
        if (term.figure == builds::Figure::Dps) {
            const std::int32_t attribute = hero.intHeroAttr;
            const long double divisor = 1.0L + 0.06L * goal.context.targetArmour;
            // These checks come before the attribute selects a field and before the divisions. A
            // target armour of -20 makes the divisor -0.2, which would turn the bound's sign
            // around.
            if (attribute < 1 || attribute > 3 || !(divisor > 0.0L) ||
                !(hero.sngHeroAtakTime > 0.0f)) {
                return std::nullopt;
            }
            // Relies on strength, agility and intelligence standing next to each other in Field,
            // in that order.
            const Field primary = Field(Strength + std::size_t(attribute - 1));
            const std::int32_t extraPrimary = attribute == 1   ? hero.intHeroExtraStre
                                              : attribute == 2 ? hero.intHeroExtraAgil
                                                               : hero.intHeroExtraInte;
            // The largest single percentage is taken, not a sum, and at least zero. Being the same
            // for every build, it keeps x linear in the item fields.
            std::int32_t percent = std::max(0, start.intItemAtakQ);
            for (const PoolItem& item : pool) {
                percent = std::max(percent, item.alone.intItemAtakQ);
            }
            // The average attack: half the attack range and the primary attribute's
            // bonus, each raised by the largest percentage, the flat bonuses, and half
            // a point for the rounding of the percentage's share.
            const long double raise = 1.0L + (percent + hero.intHeroExtraAtak) / 100.0L;
            const long double half =
                (static_cast<long double>(bare.intHeroAtakX) + bare.intHeroAtakY) / 2.0L;
            // Only the range and the primary attribute are raised. With half 26.5, an extra of 5,
            // raise 1.4 and 10 flat damage this is 31.5 x 1.4 + 10 + 0.5 = 54.6, plus the slack.
            product.x.constant =
                (half + extraPrimary) * raise + hero.intHeroExtraAtakB + 0.5L + kAbsoluteSlack;
            product.x.perUnit[AttackFlat] += 1.0L;
            product.x.perUnit[primary] += raise;
            // The attack speed in percent, at most 500; the product holds where it
            // never needs raising to its least, 20.
            product.y.constant = bare.intHeroAgilX + 100.0L + hero.intHeroExtraAgil;
            // For an agility hero a point of agility counts in both factors.
            product.y.perUnit[Agility] += 1.0L;
            product.y.perUnit[AttackSpeed] += 1.0L;
            // y is least at the lowest sums. If it were 15 there, the chain would use 20 and the
            // product would fall short of the real figure. The cap of 500 is left out, which can
            // only loosen the bound.
            if (product.y.at(lowest) < 20.0L) {
                return std::nullopt;
            }
            product.weight = term.weight / (100.0L * hero.sngHeroAtakTime * divisor);
        } else if (term.figure == builds::Figure::EffectiveHp) {
            // 19 hit points per point of strength; 1 + 0.06 x armour, with 0.14
            // armour per point of agility.
            product.x.constant = 19.0L * (static_cast<long double>(bare.intHeroStreX) +
                                          hero.intHeroExtraStre - hero.intHeroStre0) +
                                 hero.intHeroHP0;
            product.x.perUnit[Strength] += 19.0L;
            product.x.perUnit[HitPoints] += 1.0L;
            // With 20 agility, intHeroDef 3 and no extras, the armour is 2.8 + 3 - 1 = 4.8 and the
            // factor 1.288, before the slack.
            product.y.constant =
                1.0L +
                0.06L *
                    ((static_cast<long double>(bare.intHeroAgilX) + hero.intHeroExtraAgil) * 0.14L +
                     hero.intHeroDef + hero.intHeroExtraArmr - 1.0L) +
                kAbsoluteSlack;
            product.y.perUnit[Agility] += 0.06L * 0.14L;
            product.y.perUnit[Armour] += 0.06L;
            product.weight = term.weight;
        } else {
            // Leaving out just this term would miss its share of the goal, so the whole bound is
            // given up.
            return std::nullopt;
        }
        chooseLambdas(product, pool, start, freeSlots);
        std::vector<long double> prices;
        for (const PoolItem& item : pool) {
            prices.push_back(static_cast<long double>(item.price));
        }
        // The lambdas must be chosen by now; gains[k] belongs to lambdas[k], and upper() relies on
        // that pairing.
        for (const long double lambda : product.lambdas) {
            std::vector<long double> gains;
            for (const PoolItem& item : pool) {
                gains.push_back(lambda * product.x.gainOf(item) + product.y.gainOf(item) / lambda);
            }
            product.gains.emplace_back(gains, prices);
        }
        products.push_back(std::move(product));
    }
    return ProductBound(unique, std::move(products));
}

void ProductBound::chooseLambdas(Product& product, const std::vector<PoolItem>& pool,
                                 const CItem& start, int freeSlots) {
    // The bound through lambda is exact where lambda x = y / lambda: spread the
    // lambdas evenly in ratio over the ratios y / x that the builds can reach.
    long double xGain = 0.0L;
    long double yGain = 0.0L;
    for (const PoolItem& item : pool) {
        xGain = std::max(xGain, product.x.gainOf(item));
        yGain = std::max(yGain, product.y.gainOf(item));
    }
    // The floors keep the quotients and roots positive. They move only the lambdas, so the bound
    // stays valid where the real sums are lower.
    const long double xLow = std::max(1.0L, product.x.at(start));
    const long double yLow = std::max(1.0e-3L, product.y.at(start));
    // The ends pair the least y with the most x and the reverse. For x from 100 to 400 and y from
    // 1 to 4 they are 0.05 and 0.2, with 0.1 in the middle.
    const long double least = std::sqrt(yLow / (xLow + freeSlots * xGain));
    const long double most = std::sqrt((yLow + freeSlots * yGain) / xLow);
    for (int k = 0; k < kLambdaCount; ++k) {
        product.lambdas.push_back(least * std::pow(most / least, k / (kLambdaCount - 1.0L)));
    }
}

long double ProductBound::upper(const CItem& item, std::size_t from, int slots,
                                std::optional<std::int64_t> goldLeft) const {
    long double total = 0.0L;
    for (const Product& product : products_) {
        const long double x = product.x.at(item);
        const long double y = product.y.at(item);
        long double least = std::numeric_limits<long double>::infinity();
        for (std::size_t k = 0; k < product.lambdas.size(); ++k) {
            const long double lambda = product.lambdas[k];
            // A negative sum must become 0 before squaring, or -4 would count as 4. With x = 100,
            // y = 4 and no gains, lambda 0.2 gives 40 and the exact 400, while lambda 0.1 gives 50
            // and 625; the least is kept.
            const long double sum =
                std::max(0.0L, lambda * x + y / lambda +
                                   product.gains[k].most(from, slots, unique_, goldLeft));
            least = std::min(least, sum * sum / 4.0L);
        }
        total += product.weight * least;
    }
    return total * (1.0L + kRelativeSlack) + kAbsoluteSlack;
}

// Holds only if the gains agree for every product and lambda. `from` must be at least 1, since the
// comparison looks at the position before it.
bool ProductBound::sameAsBefore(std::size_t from) const {
    return std::all_of(products_.begin(), products_.end(), [from](const Product& product) {
        return std::all_of(product.gains.begin(), product.gains.end(),
                           [from](const SuffixGains& gains) { return gains.sameAsBefore(from); });
    });
}

}  // namespace optimizer
