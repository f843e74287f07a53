// Mutated databases through the whole isolated path: seed files made by our writer
// are damaged at random (seeded, so a run can be repeated) and opened with
// openDatabase. Every open must end in tables or an OpenError within the wall
// limit; anything else (another exception, a crash of this process, a hang) fails.
//
//   jet_mutate [--count N] [--seed S] [--wall-ms MS] [--keep DIR]
//
// With --keep, each file that took too long is copied into DIR.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "tests/support/JetFixtures.h"

namespace {

using jet::ColumnType;
using jet::Value;
using test_support::Bytes;

// Builds two seed files once, then in each round picks one, damages a copy, writes it to a single
// reused path, opens it and counts the outcome. One generator serves both the choice of seed file
// and the damage, so file number i depends on all the draws before it and can be reproduced only
// by running from file 0 with the same seed. The exit status is 0 when no open was slow or threw
// an unexpected exception, 1 otherwise, and 2 for an unknown option.
constexpr std::size_t kPage = 4096;

std::vector<Bytes> seeds() {
    std::string memo;
    // 1800 characters, or 3600 bytes as UTF-16: long for a field, yet less than one page.
    for (int i = 0; i < 900; ++i) {
        memo += "英雄";
    }
    std::vector<std::vector<Value>> heroes;
    for (int i = 1; i <= 12; ++i) {
        // Rows 3, 6, 9 and 12 have a null story, rows 4 and 8 the long memo, and the other six
        // "short". The Single values are exact multiples of 1.25, so they lose nothing as floats,
        // while i / 7.0 needs a Double.
        heroes.push_back({Value::ofInteger(i), Value::ofBoolean(i % 2 == 0),
                          Value::ofInteger(i * 3),
                          Value::ofReal(static_cast<double>(1.25f * static_cast<float>(i))),
                          Value::ofReal(i / 7.0), Value::ofText("英雄" + std::to_string(i)),
                          i % 3 == 0 ? Value::null() : Value::ofText(i % 4 ? "short" : memo)});
    }
    const std::vector<jet::Column> heroColumns = {
        {"HeroSN", ColumnType::Long},         {"Available", ColumnType::Boolean},
        {"initialHP", ColumnType::Integer},   {"initialArmor", ColumnType::Single},
        {"StrengthGrow", ColumnType::Double}, {"HeroName", ColumnType::Text},
        {"HeroStory", ColumnType::Memo}};
    std::vector<std::vector<Value>> items;
    for (int i = 1; i <= 20; ++i) {
        items.push_back({Value::ofInteger(i), Value::ofInteger(i), Value::ofText("物品")});
    }
    const jet4::TableContents itemTable = {"ItemData",
                                           {{"ItemSN", ColumnType::Long},
                                            {"ItemPrice", ColumnType::Byte},
                                            {"ItenNameCN", ColumnType::Text}},
                                           items};
    // 12000 characters, 24000 bytes as UTF-16, so this memo cannot fit in one page and has to be
    // spread over several.
    std::string chain;
    for (int i = 0; i < 6000; ++i) {
        chain += "三国";
    }
    const jet4::TableContents lore = {"Lore",
                                      {{"ID", ColumnType::Long}, {"Body", ColumnType::Memo}},
                                      {{Value::ofInteger(1), Value::ofText(chain)}}};
    // The order matters: main gives the password to the file at index 1 and none to the one at
    // index 0.
    return {
        test_support::build({{"HeroData", heroColumns, heroes}, itemTable}),
        test_support::build({{"HeroData", heroColumns, heroes}, itemTable, lore}, "quorbinake")};
}

Bytes mutate(const Bytes& seed, std::mt19937_64& rng) {
    Bytes b = seed;
    // Takes the remainder of a raw draw instead of using a standard distribution, whose results
    // differ between libraries; a seed therefore gives the same draws everywhere. For n == 0 it
    // returns 0 without drawing.
    auto pick = [&](std::size_t n) { return n ? static_cast<std::size_t>(rng() % n) : 0; };
    const std::size_t changes = 1 + pick(8);
    // Damage adds up over 1 to 8 changes. The position is drawn anew each time because an earlier
    // change may have shortened the file.
    for (std::size_t k = 0; k < changes; ++k) {
        // Mostly pages after the header: a damaged header page is refused up front.
        const std::size_t at =
            pick(10) == 0 || b.size() <= kPage ? pick(b.size()) : kPage + pick(b.size() - kPage);
        switch (pick(6)) {
            case 0:
                b[at] ^= static_cast<std::uint8_t>(1u << pick(8));
                break;
            case 1:
                b[at] = static_cast<std::uint8_t>(rng());
                break;
            case 2: {  // an interesting 16- or 32-bit value
                static const std::uint32_t values[] = {0,      1,          0xFF,      0x100,
                                                       0x1000, 0x1FFF,     0x7FFF,    0x8000,
                                                       0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF};
                const std::uint32_t v = values[pick(std::size(values))];
                // Writes the value in little-endian order, stopping at the end of the file. All
                // four bytes are written even for small values: 0x1FFF becomes FF 1F 00 00, which
                // also clears the two bytes after a 16-bit field.
                for (std::size_t i = 0; i < 4 && at + i < b.size(); ++i) {
                    b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
                }
                break;
            }
            case 3: {  // copy a run of bytes from elsewhere
                const std::size_t from = pick(b.size());
                // Both positions lie inside the file, so the run has 1 to 64 bytes and is clipped
                // to end within the file at both places.
                const std::size_t n = std::min({pick(64) + 1, b.size() - at, b.size() - from});
                // The two runs may overlap, which memmove allows and memcpy does not.
                std::memmove(&b[at], &b[from], n);
                break;
            }
            case 4: {  // copy a whole page over another
                const std::size_t pages = b.size() / kPage;
                // With a single page there is no target after the header, and page 1 would lie
                // beyond the buffer.
                if (pages < 2) {
                    break;
                }
                // The target is never page 0, but the source may be, so a header can turn up where
                // a data page is expected.
                const std::size_t to = 1 + pick(pages - 1);
                const std::size_t from = pick(pages);
                std::memmove(&b[to * kPage], &b[from * kPage], kPage);
                break;
            }
            default:  // cut the file, sometimes on a page boundary
                if (pick(4) == 0) {
                    // Rounds down to the start of a page and keeps at least the header page: 9000
                    // gives 8192, and 100 gives 4096. The buffer thus never becomes empty, which
                    // the draws above rely on.
                    b.resize(std::max(kPage, at / kPage * kPage));
                }
                break;
        }
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    long count = 300;
    unsigned long long seed = 1;
    unsigned wallMs = 3000;
    std::string keep;
    // Options are read as pairs of flag and value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--count") {
            count = std::atol(argv[i + 1]);
        } else if (flag == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (flag == "--wall-ms") {
            wallMs = static_cast<unsigned>(std::atol(argv[i + 1]));
        } else if (flag == "--keep") {
            keep = argv[i + 1];
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }

    const std::vector<Bytes> seedFiles = seeds();
    std::mt19937_64 rng(seed);
    test_support::TempDir dir;
    const std::string path = dir / "mutant.mdb";
    long opened = 0, intact = 0, refused = 0, slow = 0, wrong = 0;
    double slowestMs = 0;
    for (long i = 0; i < count; ++i) {
        const std::size_t which = static_cast<std::size_t>(rng() % seedFiles.size());
        test_support::writeFile(path, mutate(seedFiles[which], rng));
        auto opts = test_support::options(which == 1 ? "quorbinake" : "", wallMs);
        const auto start = std::chrono::steady_clock::now();
        try {
            const jet::Database db = jet::openDatabase(path, opts);
            ++opened;
            if (db.table("HeroData") && db.table("ItemData")) {
                ++intact;
            }
        } catch (const jet::OpenError&) {
            // A refusal is a good outcome for a damaged file and does not affect the exit status.
            ++refused;
        } catch (const std::exception& e) {
            // The run goes on after an unexpected exception, so one bad file does not hide later
            // ones. Something not derived from std::exception would end the process.
            ++wrong;
            std::fprintf(stderr, "file %ld: unexpected %s\n", i, e.what());
        }
        // Measured after the try block, so refused files are timed as well as opened ones.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        slowestMs = std::max(slowestMs, ms);
        // One second of grace for work around the limit: with the default of 3000 ms, an open
        // fails the run only above 4000 ms.
        if (ms > wallMs + 1000.0) {
            ++slow;
            std::fprintf(stderr, "file %ld: took %.0f ms\n", i, ms);
        }
        // Keeping starts at the limit itself, without the grace, so a file that took 3500 ms is
        // copied though it does not count as slow. The copy has to be made now, as the next round
        // overwrites the path.
        if (ms >= wallMs && !keep.empty()) {
            std::filesystem::copy_file(path, keep + "/slow-" + std::to_string(i) + ".mdb",
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    std::printf(
        "%ld files: %ld opened (%ld with both game tables), %ld refused, %ld slow, %ld with "
        "another error; slowest open %.0f ms\n",
        count, opened, intact, refused, slow, wrong, slowestMs);
    return slow == 0 && wrong == 0 ? 0 : 1;
}
