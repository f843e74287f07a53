#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CHero;

namespace builds {

// The extra bonuses in the order of their edits: strength, agility, intelligence,
// armour, percentage of base attack damage, flat attack damage.
enum class Extra : std::size_t { Strength, Agility, Intelligence, Armour, BasePercent, Flat };
inline constexpr std::size_t kExtraCount = 6;
inline constexpr std::size_t kSlotCount = 6;
inline constexpr std::int32_t kMinLevel = 1;
inline constexpr std::int32_t kMaxLevel = 25;
// The range of each extra bonus that a build code, the optimizer and the scripted
// mode take. The main window's edits take any whole number (their hint warns against
// values like 99999); a build with an extra outside this range has no build code.
inline constexpr std::int32_t kMinExtra = -99999;
inline constexpr std::int32_t kMaxExtra = 99999;

// Everything the statistics depend on that the player chooses: the hero, its level,
// the six inventory slots in order (item serial numbers, 0 for a free slot) and the
// six extra bonuses.
struct Build {
    std::int32_t heroSN = 0;
    std::int32_t level = kMinLevel;
    std::array<std::int32_t, kSlotCount> slots{};
    std::array<std::int32_t, kExtraCount> extras{};

    bool operator==(const Build&) const = default;
};

// How the shops fill an empty inventory with the items of `build`, each item bought
// going into the first free slot: the items to buy in turn, a stand-in (the build's
// first item) for each free slot before a later item, then the slots to empty again
// (0 to 5). The desktop's and the web edition's loading of a build both click so.
struct SlotLoading {
    std::vector<std::int32_t> purchases;
    std::vector<std::size_t> emptied;
};
SlotLoading slotLoading(const Build& build);

// Copies the build's level and extras into the hero record.
void applyLevelAndExtras(CHero& hero, const Build& build);
// The level, extras and hero serial number of a hero record with the given slots.
Build buildOf(const CHero& hero, const std::array<std::int32_t, kSlotCount>& slots);

}  // namespace builds
