#pragma once

#include <cstdint>
#include <string>

namespace jet {

// A sanitizer build (VEXA_SANITIZE) runs the reader process with AddressSanitizer,
// whose shadow memory takes terabytes of address space: an address-space limit
// (RLIMIT_AS) would stop it before it starts. There, and only there, the reader's
// memory is bounded by the sanitizer's own resident-memory limit instead: past
// it, every allocation fails, as it would at the address-space limit.
#if defined(VEXA_SANITIZE)
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif

// The exit status of a reader whose sanitizer found a fault in it. In a sanitizer
// build such an ending is a fault of this program, never a damaged file.
inline constexpr int kSanitizerExitStatus = 86;

// The sanitizer settings of the reader's environment in a sanitizer build, with
// its memory bounded to `memoryBytes` (0: unbounded).
std::string readerAsanOptions(std::uint64_t memoryBytes);
std::string readerUbsanOptions();

struct ReaderOutcome;

// In a sanitizer build, a reader that ended on a sanitizer report stops this
// program with the report, so that a test sees a crash and not a refused file.
// Elsewhere, and for any other ending, does nothing.
void stopOnSanitizerReport(const ReaderOutcome& outcome);

}  // namespace jet
