#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/jet/Table.h"
#include "tools/jet4/Bytes.h"
#include "tools/jet4/PageFile.h"

namespace jet4::detail {

// Jet 4 column type codes. Date/Time, Binary and OLE appear only in the system catalog.
enum class TypeCode : std::uint8_t {
    Boolean = 0x01,
    Byte = 0x02,
    Integer = 0x03,
    Long = 0x04,
    Single = 0x06,
    Double = 0x07,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
};

TypeCode typeCodeOf(jet::ColumnType type);

struct ColumnLayout {
    std::string name;
    std::u16string name16;
    TypeCode type;
    std::uint16_t number = 0;
    std::uint16_t varIndex = 0;     // variable-length columns: slot in the row's offset table
    std::uint16_t fixedOffset = 0;  // fixed-length columns: offset in the row's fixed area
    std::uint16_t fixedSize = 0;    // bytes in the fixed area (0 for Yes/No)
    bool variable = false;
    bool longValue = false;  // Memo and OLE: stored through a long-value header
};

struct TableLayout {
    std::string name;
    std::u16string name16;
    std::vector<ColumnLayout> columns;
    std::uint16_t fixedSize = 0;
    std::uint16_t varCount = 0;
    bool system = false;
};

// Numbers the columns in order, gives fixed columns their offsets and variable columns
// their slots. Names must already be valid UTF-8.
TableLayout layOutTable(const std::string& name,
                        const std::vector<std::pair<std::string, TypeCode>>& columns, bool system);

// The usage maps of one long-value column, as row pointers.
struct LongValueMaps {
    std::uint16_t column;
    std::uint32_t owned;
    std::uint32_t free;
};

struct DefinitionMaps {
    std::uint32_t owned = 0;
    std::uint32_t free = 0;
    std::vector<LongValueMaps> longValues;  // one per Memo/OLE column, in column order
};

// Length of the definition stream of a table, which decides how many pages it takes.
std::size_t definitionLength(const TableLayout& table);
std::size_t definitionPageCount(const TableLayout& table);

// Writes the definition into its pages (allocated beforehand, definitionPageCount of
// them, the first one being the table's identity), chained through their next-page fields.
void writeDefinition(PageFile& file, const std::vector<std::uint32_t>& pages,
                     const TableLayout& table, std::uint32_t rowCount, const DefinitionMaps& maps);

}  // namespace jet4::detail
