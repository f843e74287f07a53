// libFuzzer target for the integer extended type: every operation on two fuzzed
// operands gives the same bits as the x87 (x86 only).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/ExtendedAgainstX87.h"

namespace {

// Ten bytes as an operand: the significand, then the sign-and-exponent word.
extended::SoftReal operand(const std::uint8_t* bytes) {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signExponent, bytes + sizeof significand, sizeof signExponent);
    return test_support::canonical(signExponent, significand);
}

void check(const std::string& difference) {
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t operandSize = 10;
    if (size < 2 * operandSize) {
        return 0;
    }
    check(test_support::firstDifference(operand(data), operand(data + operandSize)));
    std::int64_t whole = 0;
    std::memcpy(&whole, data, sizeof whole);
    check(test_support::integerDifference(whole));
    return 0;
}
