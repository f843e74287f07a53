#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/optimizer/Goal.h"
#include "model/optimizer/ItemPool.h"
#include "model/optimizer/SuffixGains.h"

namespace optimizer {

// Upper bounds of a goal that weighs only damage per second and effective hit points,
// where raising every field to its own most counts the same gold and the same slot
// for every factor of a product.
//
// Each figure is at most a product x y of two sums that grow by a fixed amount per
// copy of an item: damage per second by the average attack (the percentage of base
// damage at its largest, the rounding at most half a point up) times the attack
// speed, over the attack time and the target's armour divisor; effective hit points
// by the hit points times 1 + 0.06 x armour. For every lambda above 0,
// x y <= (lambda x + y / lambda)^2 / 4, where lambda x + y / lambda grows by a fixed
// amount per item: each item counts once, with its price, for both factors. The bound
// takes the least over a few lambdas around the ratios the builds can reach.
class ProductBound {
  public:
    // None where the goal weighs another figure, or the products are not bounds for
    // every build: `hero` carries the level and extras, `start` is the item sums of
    // the kept items and `lowest` the lowest item sums any build reaches. The caller
    // has checked that the figures grow with every field from the lowest sums on.
    static std::optional<ProductBound> of(const CHero& hero, const Goal& goal,
                                          const std::vector<PoolItem>& pool, bool unique,
                                          const CItem& start, const CItem& lowest, int freeSlots);

    // At least the goal of any build with item sums `item` and up to `slots` more
    // items from `from` on, for at most `goldLeft` gold.
    long double upper(const CItem& item, std::size_t from, int slots,
                      std::optional<std::int64_t> goldLeft) const;

    // Whether the items from `from` on give the same bounds as those from `from` - 1 on.
    bool sameAsBefore(std::size_t from) const;

  private:
    // A sum that grows linearly with the item sums.
    struct Linear {
        long double constant = 0.0L;
        FieldValues perUnit{};  // not negative

        long double at(const CItem& item) const;
        long double gainOf(const PoolItem& item) const;  // at most, per copy
    };
    // weight x x y, bounded through each lambda with the gains of its items.
    struct Product {
        long double weight = 0.0L;
        Linear x;
        Linear y;
        std::vector<long double> lambdas;
        std::vector<SuffixGains> gains;  // of lambda x + y / lambda, one per lambda
    };

    ProductBound(bool unique, std::vector<Product> products)
        : unique_(unique), products_(std::move(products)) {}

    static void chooseLambdas(Product& product, const std::vector<PoolItem>& pool,
                              const CItem& start, int freeSlots);

    bool unique_;
    std::vector<Product> products_;
};

}  // namespace optimizer
