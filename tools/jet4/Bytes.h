/*
 * Splits numbers into bytes by shifting, so the stored order is little-endian whatever the host's
 * order. The put functions overwrite bytes already in a buffer and the append functions grow a
 * vector. Neither put nor get checks bounds, so the caller must supply enough room.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

// Little-endian stores into page and row buffers.
namespace jet4::detail {

inline constexpr std::size_t kPageSize = 4096;
using Page = std::array<std::uint8_t, kPageSize>;
using Bytes = std::vector<std::uint8_t>;

inline void put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

inline void putDouble(std::uint8_t* at, double v) {
    std::uint64_t bits;
    // Copies the bit pattern through memcpy, since reading a double through an integer pointer
    // would be undefined behaviour.
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) {
        at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

inline void putFloat(std::uint8_t* at, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put32(at, bits);
}

inline std::uint16_t get16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline void append16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void append32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

// A row pointer: page number in the upper 24 bits, row number in the low byte.
inline std::uint32_t rowPointer(std::uint32_t page, std::uint32_t row) {
    // Page 3, row 2 gives 0x302; a row above 255 would spill into the page number.
    return (page << 8) | row;
}

}  // namespace jet4::detail
