/*
 * Offers the calls that build a stream: beginTable, one column call per declared column, then
 * beginRow and its values for each row, endTable, and at last finish. Keeping that order and
 * passing matching counts is the caller's duty.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/jet/StreamFormat.h"

namespace reader {

// Builds the record stream of StreamFormat.h in memory.
class StreamWriter {
  public:
    StreamWriter();

    void beginTable(std::string_view name, std::uint16_t columnCount);
    void column(jet::stream::WireType type, std::string_view name);
    void beginRow();
    void nullValue();
    void integer(std::int64_t v);
    void real(double v);
    void text(std::string_view utf8);
    void boolean(bool v);
    void endTable(std::uint32_t rows);
    void finish(std::uint32_t tables);

    const std::string& bytes() const { return bytes_; }

  private:
    void u8(unsigned char v) { bytes_.push_back(static_cast<char>(v)); }
    void uint(std::uint64_t v, int size);
    void string(std::string_view s);

    std::string bytes_;
};

}  // namespace reader
