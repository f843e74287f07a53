/*
 * Gives both sanitizers the same exit status through their environment strings, then recognises a
 * reader that ended with that status and aborts this process.
 */
#include "platform/jet/ReaderSanitizer.h"

#include <cstdio>
#include <cstdlib>

#include "platform/jet/ReaderProcess.h"

namespace jet {

std::string readerAsanOptions(std::uint64_t memoryBytes) {
    // Leaks are libmdb's and end with the process; only errors count.
    std::string options = "ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:exitcode=" +
                          std::to_string(kSanitizerExitStatus);
    if (memoryBytes != 0) {
        // The shift turns bytes into whole mebibytes and drops the remainder: 268435456 gives 256.
        options += ":soft_rss_limit_mb=" + std::to_string(memoryBytes >> 20);
    }
    return options;
}

std::string readerUbsanOptions() {
    return "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=" +
           std::to_string(kSanitizerExitStatus);
}

void stopOnSanitizerReport(const ReaderOutcome& outcome) {
    // The build flag is tested first, because in an ordinary build this exit code has no special
    // meaning and must pass.
    if (kSanitizerBuild && outcome.ending == ReaderOutcome::Ending::Exited &&
        outcome.code == kSanitizerExitStatus) {
        std::fprintf(stderr, "the database reader stopped on a sanitizer report:\n%s\n",
                     outcome.diagnostics.c_str());
        std::abort();
    }
}

}  // namespace jet
