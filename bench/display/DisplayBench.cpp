// How long the texts of one refresh take: the live panel runs after every click.
#include <benchmark/benchmark.h>

#include "display/ExtraNumber.h"
#include "display/LivePanel.h"
#include "display/NumberText.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ExtendedHost.h"
#include "tests/support/HeroBuilders.h"

namespace {

void BM_GeneralRealTextOfSingle(benchmark::State& state) {
    const float value = 0.28f;
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a call whose result is otherwise unused.
        benchmark::DoNotOptimize(display::generalRealText(value, "."));
    }
}
BENCHMARK(BM_GeneralRealTextOfSingle);

// The worst case: a value whose exact expansion has thousands of digits.
void BM_GeneralRealTextOfTinyExtended(benchmark::State& state) {
    // 1e-4900 lies far below the smallest double, about 4.9e-324, so the literal needs a long
    // double with a wider exponent range, such as the 80-bit x87 format.
    const extended::Real value = extended::fromLongDouble(1e-4900L) / 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(display::generalRealText(value, "."));
    }
}
BENCHMARK(BM_GeneralRealTextOfTinyExtended);

void BM_FixedText(benchmark::State& state) {
    const float value = 5.84f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(display::fixedText("%4.1f", value, "."));
    }
}
BENCHMARK(BM_FixedText);

void BM_ParseExtraNumber(benchmark::State& state) {
    for (auto _ : state) {
        // The text puts surrounding spaces, a sign, a fraction and an exponent into one call.
        benchmark::DoNotOptimize(display::parseExtraNumber(" -12.5e1 ", "."));
    }
}
BENCHMARK(BM_ParseExtraNumber);

void BM_LivePanel(benchmark::State& state) {
    // The hero and the item are built once, before the loop, so the time measured is that of
    // computeLivePanel and not of their construction.
    CHero hero = test_support::heroWith(
        {.attribute = 2, .agility = 16, .bonusArmour = 5.84f, .attackInterval = 1.47f});
    CItem item = test_support::itemsOf({.agility = 6, .armour = 5.0f});
    for (auto _ : state) {
        benchmark::DoNotOptimize(display::computeLivePanel(hero, item, "600", "."));
    }
}
BENCHMARK(BM_LivePanel);

}  // namespace
