/*
 * Serialises values by appending to one growing byte string, so output order is exactly call
 * order. The constructor puts the magic bytes and version first; each later record opens with a
 * one-byte tag. Numbers go through uint and names and text through string, which keeps one byte
 * order and one length format throughout.
 */
#include "platform/jet/reader/StreamWriter.h"

#include <cstring>

namespace reader {

using jet::stream::ValueTag;

StreamWriter::StreamWriter() {
    bytes_.append(jet::stream::kMagic, sizeof jet::stream::kMagic);
    uint(jet::stream::kStreamVersion, 4);
}

void StreamWriter::uint(std::uint64_t v, int size) {
    // Least significant byte first, whatever the host's order: 0x1234 with size 2 becomes 34 12.
    for (int i = 0; i < size; ++i) {
        u8(static_cast<unsigned char>(v >> (8 * i)));
    }
}

void StreamWriter::string(std::string_view s) {
    uint(s.size(), 4);
    bytes_.append(s);
}

void StreamWriter::beginTable(std::string_view name, std::uint16_t columnCount) {
    u8(jet::stream::kTableTag);
    string(name);
    uint(columnCount, 2);
}

void StreamWriter::column(jet::stream::WireType type, std::string_view name) {
    u8(static_cast<unsigned char>(type));
    string(name);
}

void StreamWriter::beginRow() {
    u8(jet::stream::kRowTag);
}

void StreamWriter::nullValue() {
    u8(static_cast<unsigned char>(ValueTag::Null));
}

void StreamWriter::integer(std::int64_t v) {
    u8(static_cast<unsigned char>(ValueTag::Integer));
    // The cast keeps the two's complement bits, so -1 is stored as eight FF bytes.
    uint(static_cast<std::uint64_t>(v), 8);
}

void StreamWriter::real(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    u8(static_cast<unsigned char>(ValueTag::Real));
    uint(bits, 8);
}

void StreamWriter::text(std::string_view utf8) {
    u8(static_cast<unsigned char>(ValueTag::Text));
    string(utf8);
}

void StreamWriter::boolean(bool v) {
    // The tag itself carries the value, so no payload follows.
    u8(static_cast<unsigned char>(v ? ValueTag::True : ValueTag::False));
}

void StreamWriter::endTable(std::uint32_t rows) {
    u8(jet::stream::kTableEndTag);
    uint(rows, 4);
}

void StreamWriter::finish(std::uint32_t tables) {
    u8(jet::stream::kStreamEndTag);
    uint(tables, 4);
}

}  // namespace reader
