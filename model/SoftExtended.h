#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// The 80-bit extended real in integer arithmetic, bit for bit what the x87 computes
// in its default mode (64-bit precision, round to nearest with ties to even,
// exceptions masked): a sign, a 15-bit exponent biased by 16383 and a 64-bit
// significand whose top bit is the explicit integer bit (0 only for zeros and
// denormals). Every operation rounds once. Operands are values in that canonical
// form, which is all that arithmetic and the conversions produce. An invalid
// operation gives the x87 "real indefinite" (a negative quiet NaN); a NaN operand
// comes back quieted; of two, a quiet one before a signalling one, then the one
// with the larger significand, then the positive one.
namespace extended {

__extension__ using Wide = unsigned __int128;

class SoftReal {
  public:
    constexpr SoftReal() = default;
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr SoftReal(
        Integer value)  // an integer of up to 64 bits converts exactly
        : SoftReal(fromInteger(value)) {}
    constexpr SoftReal(float value) : SoftReal(fromBinary<float, std::uint32_t, 23, 127>(value)) {}
    constexpr SoftReal(double value)
        : SoftReal(fromBinary<double, std::uint64_t, 52, 1023>(value)) {}

    // A value from its stored form: the sign-and-exponent word and the significand.
    static constexpr SoftReal fromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftReal r;
        r.signExponent_ = signExponent;
        r.significand_ = significand;
        return r;
    }
    constexpr std::uint16_t signExponent() const { return signExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    constexpr bool isNaN() const { return exponent() == kMaxExponent && (significand_ << 1) != 0; }
    constexpr bool isInfinite() const {
        return exponent() == kMaxExponent && (significand_ << 1) == 0;
    }
    constexpr bool isZero() const { return exponent() == 0 && significand_ == 0; }
    constexpr bool negative() const { return (signExponent_ & 0x8000) != 0; }

    // Rounded once to the nearest Single or Double, ties to even.
    explicit constexpr operator float() const {
        return std::bit_cast<float>(toBinary<std::uint32_t, 24, 127, 0xFF>());
    }
    explicit constexpr operator double() const {
        return std::bit_cast<double>(toBinary<std::uint64_t, 53, 1023, 0x7FF>());
    }
    // Toward zero; the value must lie within the 64-bit range.
    explicit constexpr operator std::int64_t() const {
        const std::uint64_t magnitude = truncated().magnitudeBelow2To64();
        return negative() ? static_cast<std::int64_t>(0 - magnitude)
                          : static_cast<std::int64_t>(magnitude);
    }

    constexpr SoftReal operator-() const { return fromBits(signExponent_ ^ 0x8000, significand_); }

    friend constexpr SoftReal operator+(SoftReal a, SoftReal b) { return sum(a, b, false); }
    friend constexpr SoftReal operator-(SoftReal a, SoftReal b) { return sum(a, b, true); }
    friend constexpr SoftReal operator*(SoftReal a, SoftReal b) { return product(a, b); }
    friend constexpr SoftReal operator/(SoftReal a, SoftReal b) { return quotient(a, b); }
    constexpr SoftReal& operator+=(SoftReal b) { return *this = *this + b; }
    constexpr SoftReal& operator-=(SoftReal b) { return *this = *this - b; }
    constexpr SoftReal& operator*=(SoftReal b) { return *this = *this * b; }
    constexpr SoftReal& operator/=(SoftReal b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftReal a, SoftReal b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(SoftReal a, SoftReal b) {
        if (a.isNaN() || b.isNaN()) {
            return std::partial_ordering::unordered;
        }
        if (a.isZero() && b.isZero()) {
            return std::partial_ordering::equivalent;
        }
        if (a.negative() != b.negative()) {
            return a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        const auto magnitude = [](SoftReal x) {
            return (Wide(x.exponent()) << 64) | x.significand_;
        };
        const Wide ma = magnitude(a);
        const Wide mb = magnitude(b);
        if (ma == mb) {
            return std::partial_ordering::equivalent;
        }
        return (ma < mb) != a.negative() ? std::partial_ordering::less
                                         : std::partial_ordering::greater;
    }

    // The value nearest to significand x 2^(exponent - 16383 - 127), whose top bit
    // is set, and to a little more when `sticky` says that non-zero bits follow.
    static constexpr SoftReal nearest(bool negative, int exponent, Wide significand, bool sticky) {
        return rounded(negative, exponent,
                       {static_cast<std::uint64_t>(significand >> 64),
                        static_cast<std::uint64_t>(significand)},
                       sticky);
    }

    // The same value in the bits of IEEE quadruple precision (WebAssembly's and arm64's
    // long double), for a zero, a denormal or a normal value with its integer bit: the
    // same sign and exponent field with the same bias, and 112 fraction bits whose top
    // 63 are the significand's below its integer bit. A denormal is the quadruple
    // denormal of its significand at the top of the fraction.
    constexpr Wide quadrupleBits() const {
        const Wide signExponent = Wide(signExponent_) << 112;
        if (exponent() == 0) {
            return signExponent | (Wide(significand_) << 49);
        }
        return signExponent | (Wide(significand_ << 1) << 48);
    }

    // The whole number nearest (ties to even) or toward zero as a 64-bit two's
    // complement integer; 0x8000000000000000, the x86 "integer indefinite", for NaN and
    // a whole number that no 64-bit integer holds (as for -2^63 itself).
    constexpr std::uint64_t wholeBits(bool nearest) const {
        const int stored = exponent();
        if (stored == kMaxExponent) {
            return kIntegerBit;
        }
        const int fractionBits = 63 - (stored - kBias);
        if (fractionBits <= 0) {
            return kIntegerBit;  // 2^63 or more in size
        }
        if (fractionBits > 64 || significand_ == 0) {
            return 0;  // below one half (denormals too)
        }
        std::uint64_t whole = fractionBits < 64 ? significand_ >> fractionBits : 0;
        if (nearest) {
            const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
            const std::uint64_t rest = significand_ & ((half << 1) - 1);
            if (rest > half || (rest == half && (whole & 1) != 0)) {
                ++whole;  // 2^63 at most, which stands for the indefinite both ways
            }
        }
        return negative() ? 0 - whole : whole;
    }

    // The nearest whole number, ties to even, and the whole number toward zero.
    constexpr SoftReal roundedToIntegral() const { return toIntegral(true); }
    constexpr SoftReal truncated() const { return toIntegral(false); }

  private:
    static constexpr int kBias = 16383;
    static constexpr int kMaxExponent = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    // A finite non-zero value as significand x 2^(exponent - 16383 - 63), with the
    // significand's top bit set (the exponent falls below 1 for denormals).
    struct Unpacked {
        bool negative;
        int exponent;
        std::uint64_t significand;
    };

    constexpr int exponent() const { return signExponent_ & kMaxExponent; }

    // Whether the value is normal: neither zero, denormal, infinite nor NaN, with its
    // integer bit set.
    constexpr bool isNormal() const {
        return static_cast<unsigned>(exponent() - 1) < kMaxExponent - 1 &&
               (significand_ >> 63) != 0;
    }

    constexpr Unpacked unpacked() const {
        const int shift = std::countl_zero(significand_);
        const int stored = exponent() == 0 ? 1 : exponent();
        return {negative(), stored - shift, significand_ << shift};
    }

    static constexpr SoftReal zero(bool negative) { return fromBits(negative ? 0x8000 : 0, 0); }
    static constexpr SoftReal infinity(bool negative) {
        return fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxExponent),
                        kIntegerBit);
    }
    static constexpr SoftReal indefinite() { return fromBits(0xFFFF, 0xC000000000000000); }
    static constexpr SoftReal quieted(SoftReal nan) {
        return fromBits(nan.signExponent_, nan.significand_ | 0x4000000000000000);
    }
    static constexpr SoftReal propagated(SoftReal a, SoftReal b) {
        if (a.isNaN() && b.isNaN()) {
            constexpr std::uint64_t quiet = 0x4000000000000000;
            if ((a.significand_ & quiet) != (b.significand_ & quiet)) {
                return quieted((a.significand_ & quiet) != 0 ? a : b);
            }
            if (a.significand_ == b.significand_) {
                return quieted(a.negative() ? b : a);
            }
            return quieted(a.significand_ > b.significand_ ? a : b);
        }
        return quieted(a.isNaN() ? a : b);
    }

    template <class Integer>
    static constexpr SoftReal fromInteger(Integer value) {
        const auto wide = static_cast<std::uint64_t>(value);
        if constexpr (std::is_signed_v<Integer>) {
            if (value < 0) {
                return fromMagnitude(true, 0 - wide);
            }
        }
        return fromMagnitude(false, wide);
    }
    static constexpr SoftReal fromMagnitude(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) {
            return zero(false);
        }
        const int shift = std::countl_zero(magnitude);
        return fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (kBias + 63 - shift)),
                        magnitude << shift);
    }

    // A Single or Double widened exactly; a signalling NaN is quieted.
    template <class Binary, class Bits, int kFractionBits, int kBinaryBias>
    static constexpr SoftReal fromBinary(Binary value) {
        const auto bits = std::bit_cast<Bits>(value);
        constexpr int kExponentMask = (kBinaryBias << 1) | 1;
        const bool negative = (bits >> (sizeof(Bits) * 8 - 1)) != 0;
        const int stored = static_cast<int>(bits >> kFractionBits) & kExponentMask;
        const std::uint64_t fraction =
            static_cast<std::uint64_t>(bits) << (64 - kFractionBits) >> 1;
        const std::uint16_t sign = negative ? 0x8000 : 0;
        if (stored == kExponentMask) {
            return fromBits(sign | kMaxExponent,
                            kIntegerBit | fraction | (fraction != 0 ? kIntegerBit >> 1 : 0));
        }
        if (stored == 0) {
            if (fraction == 0) {
                return zero(negative);
            }
            const int shift = std::countl_zero(fraction);
            return fromBits(static_cast<std::uint16_t>(sign | (kBias - kBinaryBias + 1 - shift)),
                            fraction << shift);
        }
        return fromBits(static_cast<std::uint16_t>(sign | (stored - kBinaryBias + kBias)),
                        kIntegerBit | fraction);
    }

    // Rounded to a Single or Double's bits, ties to even, overflow to infinity.
    template <class Bits, int kDigits, int kBinaryBias, int kMaxBinary>
    constexpr Bits toBinary() const {
        constexpr int kFractionBits = kDigits - 1;
        const Bits sign = negative() ? Bits{1} << (sizeof(Bits) * 8 - 1) : 0;
        const Bits infinite = sign | (Bits(kMaxBinary) << kFractionBits);
        if (isNaN()) {
            constexpr Bits quiet = Bits{1} << (kFractionBits - 1);
            return infinite | quiet | static_cast<Bits>((significand_ << 1) >> (65 - kDigits));
        }
        if (isInfinite()) {
            return infinite;
        }
        if (isZero()) {
            return sign;
        }
        const Unpacked u = unpacked();
        int biased = u.exponent - kBias + kBinaryBias;
        if (biased >= kMaxBinary) {
            return infinite;
        }
        int shift = 64 - kDigits;
        if (biased < 1) {
            shift += 1 - biased;
            biased = 1;
        }
        if (shift > 64) {
            return sign;
        }
        const std::uint64_t kept = shift == 64 ? 0 : u.significand >> shift;
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        const std::uint64_t rest = u.significand & ((half << 1) - 1);
        const bool up = rest > half || (rest == half && (kept & 1) != 0);
        // The integer bit carries into the exponent field: a denormal that rounds up to
        // the smallest normal and a significand that carries out both come out right.
        const Bits magnitude = (Bits(biased - 1) << kFractionBits) + Bits(kept + (up ? 1 : 0));
        return sign | (magnitude >= (Bits(kMaxBinary) << kFractionBits) ? infinite : magnitude);
    }

    // 128-bit values as two 64-bit halves: WebAssembly has no 128-bit arithmetic, and
    // its compiler calls library routines for unsigned __int128's shifts by a variable
    // amount, products and quotients.
    struct Pair {
        std::uint64_t high;
        std::uint64_t low;
    };

    static constexpr int leadingZeros(Pair x) {
        return x.high != 0 ? std::countl_zero(x.high) : 64 + std::countl_zero(x.low);
    }
    // Shifted left by 0 to 127 places.
    [[gnu::always_inline]] static constexpr Pair shiftedLeft(Pair x, int shift) {
        if (shift >= 64) {
            return {x.low << (shift - 64), 0};
        }
        if (shift == 0) {
            return x;
        }
        return {(x.high << shift) | (x.low >> (64 - shift)), x.low << shift};
    }
    // Shifted right by 1 to 127 places, the bits shifted out kept as a sticky lowest bit.
    [[gnu::always_inline]] static constexpr Pair shiftedRightSticky(Pair x, int shift) {
        if (shift < 64) {
            const bool lost = (x.low << (64 - shift)) != 0;
            return {x.high >> shift, (x.low >> shift) | (x.high << (64 - shift)) | (lost ? 1 : 0)};
        }
        if (shift == 64) {
            return {0, x.high | (x.low != 0 ? 1 : 0)};
        }
        const bool lost = x.low != 0 || (x.high << (128 - shift)) != 0;
        return {0, (x.high >> (shift - 64)) | (lost ? 1 : 0)};
    }
    // The 128-bit product of two 64-bit values, from four 32-bit products.
    [[gnu::always_inline]] static constexpr Pair productOf(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kLow32 = 0xFFFFFFFF;
        const std::uint64_t a0 = a & kLow32;
        const std::uint64_t a1 = a >> 32;
        const std::uint64_t b0 = b & kLow32;
        const std::uint64_t b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0;
        const std::uint64_t p01 = a0 * b1;
        const std::uint64_t p10 = a1 * b0;
        const std::uint64_t p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);  // < 3 x 2^32
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow32)};
    }
    // high x 2^64 / divisor and its remainder, for high below the divisor and a divisor
    // whose top bit is set: two steps of 32-bit digits, each estimated from the
    // divisor's upper half and corrected at most twice (Knuth's algorithm D, as in
    // Hacker's Delight's divlu).
    static constexpr std::uint64_t quotientOf(std::uint64_t high, std::uint64_t divisor,
                                              std::uint64_t& remainder) {
        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        const std::uint64_t upper = divisor >> 32;
        const std::uint64_t lower = divisor & (kBase - 1);
        std::uint64_t q1 = high / upper;
        std::uint64_t rest = high - q1 * upper;
        while (q1 >= kBase || q1 * lower > (rest << 32)) {
            --q1;
            rest += upper;
            if (rest >= kBase) {
                break;
            }
        }
        const std::uint64_t middle = (high << 32) - q1 * divisor;  // below the divisor
        std::uint64_t q0 = middle / upper;
        rest = middle - q0 * upper;
        while (q0 >= kBase || q0 * lower > (rest << 32)) {
            --q0;
            rest += upper;
            if (rest >= kBase) {
                break;
            }
        }
        remainder = (middle << 32) - q0 * divisor;
        return (q1 << 32) | q0;
    }

    // Rounds significand x 2^(exponent - 16383 - 127) (top bit of the significand
    // set) to the format, ties to even; `sticky` stands for non-zero bits below it.
    [[gnu::always_inline]] static constexpr SoftReal rounded(bool negative, int exponent,
                                                             Pair significand, bool sticky) {
        if (exponent >= kMaxExponent) {
            return infinity(negative);
        }
        if (exponent < 1) {
            const int shift = 1 - exponent;
            if (shift >= 128) {
                sticky = sticky || significand.high != 0 || significand.low != 0;
                significand = {0, 0};
            } else {
                const Pair kept = shiftedRightSticky(significand, shift);
                sticky = sticky || (kept.low & 1) != 0;
                // The sticky bit lies below the rounding bit: dropped, it is in `sticky`.
                significand = {kept.high, kept.low & ~std::uint64_t{1}};
            }
            exponent = 0;
        }
        std::uint64_t kept = significand.high;
        const std::uint64_t rest = significand.low;
        const bool roundBit = (rest >> 63) != 0;
        sticky = sticky || (rest << 1) != 0;
        if (roundBit && (sticky || (kept & 1) != 0)) {
            ++kept;
            if (kept == 0) {
                kept = kIntegerBit;
                ++exponent;
                if (exponent >= kMaxExponent) {
                    return infinity(negative);
                }
            } else if (exponent == 0 && kept == kIntegerBit) {
                exponent = 1;
            }
        }
        if (kept == 0) {
            return zero(negative);
        }
        return fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), kept);
    }

    static constexpr SoftReal sum(SoftReal a, SoftReal b, bool subtract) {
        if (a.isNormal() && b.isNormal()) {
            return finiteSum({a.negative(), a.exponent(), a.significand_},
                             {b.negative() != subtract, b.exponent(), b.significand_});
        }
        if (a.isNaN() || b.isNaN()) {
            return propagated(a, b);
        }
        if (subtract) {
            b = -b;
        }
        if (a.isInfinite() || b.isInfinite()) {
            if (a.isInfinite() && b.isInfinite() && a.negative() != b.negative()) {
                return indefinite();
            }
            return a.isInfinite() ? a : b;
        }
        if (a.isZero() || b.isZero()) {
            if (a.isZero() && b.isZero()) {
                return zero(a.negative() && b.negative());
            }
            return a.isZero() ? b : a;
        }
        return finiteSum(a.unpacked(), b.unpacked());
    }

    // The sum of two finite non-zero values.
    [[gnu::always_inline]] static constexpr SoftReal finiteSum(Unpacked x, Unpacked y) {
        if (x.exponent < y.exponent ||
            (x.exponent == y.exponent && x.significand < y.significand)) {
            const Unpacked larger = y;
            y = x;
            x = larger;
        }
        // One bit of headroom above for a carry; the smaller operand's bits shifted
        // out below are kept as a sticky lowest bit.
        const Pair mx{x.significand >> 1, x.significand << 63};
        Pair my{y.significand >> 1, y.significand << 63};
        const int distance = x.exponent - y.exponent;
        if (distance >= 128) {
            my = {0, 1};
        } else if (distance > 0) {
            my = shiftedRightSticky(my, distance);
        }
        Pair total{};
        if (x.negative == y.negative) {
            total.low = mx.low + my.low;
            total.high = mx.high + my.high + (total.low < mx.low ? 1 : 0);
        } else {
            total.low = mx.low - my.low;
            total.high = mx.high - my.high - (mx.low < my.low ? 1 : 0);
        }
        if (total.high == 0 && total.low == 0) {
            return zero(false);
        }
        const int shift = leadingZeros(total);
        return rounded(x.negative, x.exponent + 1 - shift, shiftedLeft(total, shift), false);
    }

    static constexpr SoftReal product(SoftReal a, SoftReal b) {
        const bool negative = a.negative() != b.negative();
        if (a.isNormal() && b.isNormal()) {
            return finiteProduct(negative, {negative, a.exponent(), a.significand_},
                                 {negative, b.exponent(), b.significand_});
        }
        if (a.isNaN() || b.isNaN()) {
            return propagated(a, b);
        }
        if (a.isInfinite() || b.isInfinite()) {
            return a.isZero() || b.isZero() ? indefinite() : infinity(negative);
        }
        if (a.isZero() || b.isZero()) {
            return zero(negative);
        }
        return finiteProduct(negative, a.unpacked(), b.unpacked());
    }

    // The product of two finite non-zero values.
    [[gnu::always_inline]] static constexpr SoftReal finiteProduct(bool negative, Unpacked x,
                                                                   Unpacked y) {
        // Both significands have their top bit set: the product has its top bit at
        // the highest place or the one below.
        const Pair total = productOf(x.significand, y.significand);
        const int shift = (total.high >> 63) != 0 ? 0 : 1;
        return rounded(negative, x.exponent + y.exponent - kBias + 1 - shift,
                       shiftedLeft(total, shift), false);
    }

    static constexpr SoftReal quotient(SoftReal a, SoftReal b) {
        const bool negative = a.negative() != b.negative();
        if (a.isNormal() && b.isNormal()) {
            return finiteQuotient(negative, {negative, a.exponent(), a.significand_},
                                  {negative, b.exponent(), b.significand_});
        }
        if (a.isNaN() || b.isNaN()) {
            return propagated(a, b);
        }
        if (a.isInfinite()) {
            return b.isInfinite() ? indefinite() : infinity(negative);
        }
        if (b.isInfinite()) {
            return zero(negative);
        }
        if (b.isZero()) {
            return a.isZero() ? indefinite() : infinity(negative);
        }
        if (a.isZero()) {
            return zero(negative);
        }
        return finiteQuotient(negative, a.unpacked(), b.unpacked());
    }

    // The quotient of two finite non-zero values.
    [[gnu::always_inline]] static constexpr SoftReal finiteQuotient(bool negative, Unpacked x,
                                                                    Unpacked y) {
        // 64 or 65 quotient bits (the 65th where x >= y), then 64 more from the
        // remainder.
        const bool carry = x.significand >= y.significand;
        std::uint64_t remainder = 0;
        const std::uint64_t high = quotientOf(carry ? x.significand - y.significand : x.significand,
                                              y.significand, remainder);
        const std::uint64_t low = quotientOf(remainder, y.significand, remainder);
        const bool inexact = remainder != 0;
        const int exponent = x.exponent - y.exponent + kBias;
        if (carry) {
            return rounded(negative, exponent,
                           {kIntegerBit | (high >> 1), (high << 63) | (low >> 1)},
                           inexact || (low & 1) != 0);
        }
        return rounded(negative, exponent - 1, {high, low}, inexact);
    }

    constexpr SoftReal toIntegral(bool nearest) const {
        if (isNaN()) {
            return quieted(*this);
        }
        if (isInfinite() || isZero()) {
            return *this;
        }
        const Unpacked u = unpacked();
        const int fractionBits = 63 - (u.exponent - kBias);
        if (fractionBits <= 0) {
            return *this;
        }
        std::uint64_t whole = 0;
        if (fractionBits < 64) {
            whole = u.significand >> fractionBits;
        }
        if (nearest && fractionBits <= 64) {
            const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
            const std::uint64_t rest = u.significand & ((half << 1) - 1);
            if (rest > half || (rest == half && (whole & 1) != 0)) {
                ++whole;
            }
        }
        if (whole == 0) {
            return zero(u.negative);
        }
        return fromMagnitude(u.negative, whole);
    }

    // The magnitude of a whole number below 2^64.
    constexpr std::uint64_t magnitudeBelow2To64() const {
        if (isZero()) {
            return 0;
        }
        const Unpacked u = unpacked();
        return u.significand >> (63 - (u.exponent - kBias));
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

}  // namespace extended

// The limits of the format, so that generic code asking for infinity or the largest
// value gets them rather than the zero of an unspecialised template.
template <>
class std::numeric_limits<extended::SoftReal> {
  public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr float_round_style round_style = round_to_nearest;

    static constexpr extended::SoftReal infinity() {
        return extended::SoftReal::fromBits(0x7FFF, std::uint64_t{1} << 63);
    }
    static constexpr extended::SoftReal quiet_NaN() {
        return extended::SoftReal::fromBits(0x7FFF, std::uint64_t{3} << 62);
    }
    static constexpr extended::SoftReal max() {
        return extended::SoftReal::fromBits(0x7FFE, ~std::uint64_t{0});
    }
    static constexpr extended::SoftReal lowest() {
        return extended::SoftReal::fromBits(0xFFFE, ~std::uint64_t{0});
    }
    static constexpr extended::SoftReal min() {
        return extended::SoftReal::fromBits(0x0001, std::uint64_t{1} << 63);
    }
    static constexpr extended::SoftReal denorm_min() { return extended::SoftReal::fromBits(0, 1); }
    static constexpr extended::SoftReal epsilon() {
        return extended::SoftReal::fromBits(0x3FFF - 63, std::uint64_t{1} << 63);
    }
};
