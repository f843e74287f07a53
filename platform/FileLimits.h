#pragma once

#include <cstdint>

namespace platform {

// The largest file of each kind the program reads. Each lies far above any real
// file of its kind; a larger one is treated as unreadable, as a damaged file is,
// so that a stray huge file in a data folder cannot freeze the program or fill
// the memory.

// A spell text of the skill list window holds a few lines of description.
constexpr std::uint64_t kMaxSpellTextBytes = 1ull << 20;
// Config.ini holds five short settings.
constexpr std::uint64_t kMaxSettingsBytes = 1ull << 20;
// A picture of the data folder is a small JPEG icon or a short animated GIF.
constexpr std::uint64_t kMaxPictureFileBytes = 64ull << 20;
// A CSV table of vexadata holds a few hundred records.
constexpr std::uint64_t kMaxCsvBytes = 64ull << 20;
// The player's saved builds: a name and a code of about a hundred bytes each.
constexpr std::uint64_t kMaxSavedBuildsBytes = 16ull << 20;

}  // namespace platform
