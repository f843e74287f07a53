#pragma once

#include <cstdint>

// The record stream in which the reader process hands the tables to the program.
// All integers are little-endian.
//
//   stream  = magic version { table } end
//   magic   = "VXJT"                    version = u32 (kStreamVersion)
//   table   = 'T' text u16:columns { column } { 'R' value... } 'E' u32:rows
//   column  = u8:type text              (type: the order of jet::ColumnType)
//   value   = u8:kind payload           (see ValueTag; text = u32:length bytes)
//   end     = 'Z' u32:tables
namespace jet::stream {

inline constexpr char kMagic[4] = {'V', 'X', 'J', 'T'};
inline constexpr std::uint32_t kStreamVersion = 1;

inline constexpr unsigned char kTableTag = 'T';
inline constexpr unsigned char kRowTag = 'R';
inline constexpr unsigned char kTableEndTag = 'E';
inline constexpr unsigned char kStreamEndTag = 'Z';

// Column types on the wire, in the order of jet::ColumnType.
enum class WireType : unsigned char {
    Boolean = 0,
    Byte = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Text = 6,
    Memo = 7,
};
inline constexpr unsigned char kWireTypeCount = 8;

enum class ValueTag : unsigned char {
    Null = 0,
    Integer = 1,  // i64
    Real = 2,     // the 8 bytes of an IEEE-754 double
    Text = 3,     // u32 length, UTF-8 bytes
    False = 4,
    True = 5,
};

}  // namespace jet::stream
