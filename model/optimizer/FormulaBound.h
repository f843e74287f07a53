#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/optimizer/Goal.h"
#include "model/optimizer/ItemPool.h"
#include "model/optimizer/ProductBound.h"
#include "model/optimizer/SuffixGains.h"

namespace optimizer {

// Upper bounds of a goal through the formulas of its figures in the item sums, where
// raising every field to its own most counts the same gold and the same slot once for
// every field: each item here counts once, with its price, for all of them.
//
// Hit points, mana, armour, attack damage, attack speed and hit-point regeneration are
// at most sums linear in the item sums (the percentage of base damage at its largest,
// its rounding at most half a point up); their weighted sum is one such sum, which
// grows by a fixed amount per copy of an item. Damage per second and effective hit
// points are at most products x y of two such sums: the attack damage times the
// attack speed (over the attack time and the target's armour divisor), the hit points
// times 1 + 0.06 x armour. For every lambda above 0, x y <= (lambda x + y / lambda)^2 / 4,
// where lambda x + y / lambda grows by a fixed amount per item; the bound takes the
// least over a few lambdas spread over the ratios the builds can reach.
class FormulaBound {
  public:
    // The bound of the goal's terms with such formulas, none where no term has one:
    // `hero` carries the level and extras, `start` is the item sums of the kept items
    // and `lowest` the lowest item sums any build reaches. The attack damage has a
    // formula where its base and its raise by the percentage are not negative for any
    // build, the attack speed where no build needs raising to the least speed.
    static std::optional<FormulaBound> of(const CHero& hero, const Goal& goal,
                                          const std::vector<PoolItem>& pool, bool unique,
                                          const CItem& start, const CItem& lowest, int freeSlots);

    // At least the goal of any build with item sums at most `item` and up to `slots`
    // more items from `from` on, for at most `goldLeft` gold, where `others` is at
    // least the weighted sum of the terms without a formula.
    long double upper(const CItem& item, std::size_t from, int slots,
                      std::optional<std::int64_t> goldLeft, long double others) const;

    // The terms without a formula (movement speed, the regenerations, or a formula
    // that is no bound for every build), with the goal's context.
    const Goal& others() const { return others_; }

    // Whether the items from `from` on give the same bounds as those from `from` - 1 on.
    bool sameAsBefore(std::size_t from) const;

  private:
    // A sum that grows linearly with the item sums.
    struct Linear {
        long double constant = 0.0L;
        FieldValues perUnit{};  // not negative

        // The constant and the factors in ProductReal, rounded to nearest (round()).
        ProductReal constantInReal = 0;
        std::array<ProductReal, kFieldCount> perUnitInReal{};

        long double at(const CItem& item) const;
        long double size(const CItem& item) const;       // at least the size of each term of at()
        long double gainOf(const PoolItem& item) const;  // at most, per copy
        void add(const Linear& other, long double weight);
        void round();
        // at() and the sum of its terms' sizes in ProductReal from the rounded factors:
        // each within 12.3 u of the size of the exact sum's terms, where u is ProductReal's
        // unit roundoff (the factors' roundings and the products' 2.01 u of each term, up
        // to ten additions u of the sizes each).
        std::pair<ProductReal, ProductReal> sumAndSize(const CItem& item) const;
    };
    // weight x x y, bounded through each lambda with the gains of its items.
    struct Product {
        long double weight = 0.0L;
        Linear x;
        Linear y;
        std::vector<long double> lambdas;        // each a value of ProductReal
        std::vector<ProductReal> lambdasInReal;  // the same values
        std::vector<SuffixGains> gains;          // of lambda x + y / lambda, one per lambda
    };

    FormulaBound(bool unique, Linear linear, SuffixGains linearGains, std::vector<Product> products,
                 Goal others)
        : unique_(unique),
          linear_(linear),
          linearGains_(std::move(linearGains)),
          products_(std::move(products)),
          others_(std::move(others)) {
        linear_.round();
        for (Product& product : products_) {
            product.x.round();
            product.y.round();
            product.lambdasInReal.assign(product.lambdas.begin(), product.lambdas.end());
        }
    }

    long double upperInLongDouble(const CItem& item, std::size_t from, int slots,
                                  std::optional<std::int64_t> goldLeft, long double others) const;
    long double upperInProductReal(const CItem& item, std::size_t from, int slots,
                                   std::optional<std::int64_t> goldLeft, long double others) const;

    static void chooseLambdas(Product& product, const std::vector<PoolItem>& pool,
                              const CItem& start, int freeSlots);

    bool unique_;
    Linear linear_;  // the weighted sum of the linear figures
    SuffixGains linearGains_;
    std::vector<Product> products_;
    Goal others_;
};

}  // namespace optimizer
