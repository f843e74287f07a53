// How a build's items are bought into an empty inventory, each into the first free slot.
#include "model/Build.h"

#include <gtest/gtest.h>

namespace {

TEST(SlotLoading, FreeSlotsBeforeALaterItemTakeAStandInThatIsSoldAgain) {
    struct Case {
        std::array<std::int32_t, builds::kSlotCount> slots;
        std::vector<std::int32_t> purchases;
        std::vector<std::size_t> emptied;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, {}, {}},
        {{98, 0, 0, 0, 0, 0}, {98}, {}},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {}},
        {{7, 7, 0, 0, 0, 0}, {7, 7}, {}},
        {{0, 0, 7, 0, 9, 0}, {7, 7, 7, 7, 9}, {0, 1, 3}},
        {{0, 0, 0, 0, 0, 4}, {4, 4, 4, 4, 4, 4}, {0, 1, 2, 3, 4}},
        {{5, 0, 6, 0, 0, 8}, {5, 5, 6, 5, 5, 8}, {1, 3, 4}},
    };
    for (const Case& c : cases) {
        builds::Build build;
        build.slots = c.slots;
        const builds::SlotLoading loading = builds::slotLoading(build);
        EXPECT_EQ(loading.purchases, c.purchases) << testing::PrintToString(c.slots);
        EXPECT_EQ(loading.emptied, c.emptied) << testing::PrintToString(c.slots);
    }
}

}  // namespace
