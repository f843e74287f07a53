/*
 * Reads an Access database from memory through libmdb and passes the chosen tables to a
 * StreamWriter. The entry point checks the file and the catalog, selects entries and hands them
 * one by one to a single table reader, which checks the definition, then fetches, cracks and
 * converts row by row. Rows stay in libmdb's main page buffer while memo text is fetched through
 * its second one. A failed check throws DumpError, by which time part of the output may already
 * have been handed to the writer.
 */
#include "platform/jet/reader/MdbDump.h"

// glib.h first: mdbtools.h 1.0.0 includes it inside extern "C", which breaks C++.
#include <glib.h>
#include <mdbtools.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_set>

#include "platform/jet/reader/TextDecode.h"

namespace reader {

namespace {

using jet::stream::WireType;

constexpr std::size_t kMemoHeaderBytes = 12;
// The top two bits of the header's first word are flags and the other 30 the length: 0x80000005 is
// an inline memo of 5 bytes.
constexpr std::uint32_t kMemoInline = 0x80000000u;
constexpr std::uint32_t kMemoSingleRow = 0x40000000u;
constexpr std::uint32_t kMemoLengthMask = 0x3FFFFFFFu;
constexpr unsigned kDataPageType = 0x01;
// An entry of a page's row table has 16 bits: flags at the top, and the row's offset in the page
// in the low 13.
constexpr unsigned kRowDeleted = 0x4000;
constexpr unsigned kRowOffsetMask = 0x1FFF;
// Row pointers keep the row number in one byte, hence 256.
constexpr std::size_t kMaxRowsPerPage = 256;

// The deleters release libmdb's objects when a check throws. The table definition is local to
// read, so it is freed before the handle it came from.
struct HandleCloser {
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
struct TableFreer {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;
using TableDef = std::unique_ptr<MdbTableDef, TableFreer>;

std::uint32_t le32(const unsigned char* p) {
    // Only the top byte needs the cast: as an int, 0x80 << 24 would run into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
unsigned le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}

// How a stored column type is read: its storage, and what it becomes on the wire.
// Types without a wire form are checked but not passed on.
struct TypeRule {
    bool fixed;
    int size;  // bytes of a fixed column; 0 when any size is right
    std::optional<WireType> wire;
};

// An empty result means an unknown type, which fails the whole table; a rule with an empty wire
// means a known type whose column is left out.
std::optional<TypeRule> ruleFor(int type) {
    switch (type) {
        case MDB_BOOL:
            // Size 0 skips the size check, since a Yes/No value occupies no bytes among the row's
            // data.
            return TypeRule{true, 0, WireType::Boolean};
        case MDB_BYTE:
            return TypeRule{true, 1, WireType::Byte};
        case MDB_INT:
            return TypeRule{true, 2, WireType::Integer};
        case MDB_LONGINT:
            return TypeRule{true, 4, WireType::Long};
        case MDB_FLOAT:
            return TypeRule{true, 4, WireType::Single};
        case MDB_DOUBLE:
        case MDB_DATETIME:  // days since 1899-12-30
        case MDB_MONEY:     // read as a real number of currency units
            return TypeRule{true, 8, WireType::Double};
        case MDB_TEXT:
            return TypeRule{false, 0, WireType::Text};
        case MDB_MEMO:
            return TypeRule{false, 0, WireType::Memo};
        case MDB_REPID:
            return TypeRule{true, 16, std::nullopt};
        case MDB_NUMERIC:
            return TypeRule{true, 17, std::nullopt};
        case MDB_BINARY:
        case MDB_OLE:
            return TypeRule{false, 0, std::nullopt};
        default:
            return std::nullopt;
    }
}

// One reader serves the tables in turn; tableName_ is set at the start of each read so that errors
// name the current table. The handle is borrowed and must outlive the reader.
class TableReader {
  public:
    TableReader(MdbHandle* mdb, std::size_t fileBytes) : mdb_(mdb), fileBytes_(fileBytes) {}

    void read(MdbCatalogEntry* entry, StreamWriter& out);

  private:
    struct Wanted {
        // Position among all the table's columns, not among the wanted ones. The two differ as
        // soon as a column without a wire form is left out.
        unsigned index;
        int type;
        WireType wire;
    };

    void writeValue(const Wanted& column, const MdbField& field, int rowStart, int rowEnd,
                    StreamWriter& out);
    std::string memo(const unsigned char* header, std::size_t size);
    std::vector<unsigned char> lvalRow(std::uint32_t pointer);

    [[noreturn]] void fail(const std::string& why) const {
        throw DumpError("table " + tableName_ + ": " + why);
    }

    MdbHandle* mdb_;
    std::size_t fileBytes_;
    std::string tableName_;
};

void TableReader::read(MdbCatalogEntry* entry, StreamWriter& out) {
    tableName_ = entry->object_name;
    TableDef table(mdb_read_table(entry));
    if (!table) {
        fail("no valid table definition");
    }
    // libmdb 1.0.0 dereferences an empty usage map while fetching.
    if (table->map_sz == 0 || table->usage_map == nullptr) {
        fail("empty usage map");
    }
    // The length must equal num_cols because g_ptr_array_index checks no bounds in the loops
    // below.
    if (!mdb_read_columns(table.get()) || table->columns == nullptr ||
        table->columns->len != table->num_cols) {
        fail("unreadable columns");
    }

    std::vector<Wanted> wanted;
    for (unsigned i = 0; i < table->num_cols; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        const auto rule = ruleFor(col->col_type);
        if (!rule) {
            fail("column " + std::string(col->name) + " has an unknown type");
        }
        if (bool(col->is_fixed) != rule->fixed || (rule->size && col->col_size != rule->size)) {
            fail("column " + std::string(col->name) + " has a size that does not fit its type");
        }
        if (rule->wire) {
            wanted.push_back({i, col->col_type, *rule->wire});
        }
    }
    // The count is written as 16 bits, and the cast below would silently drop the higher ones.
    if (wanted.size() > UINT16_MAX) {
        fail("too many columns");
    }

    // Output starts only after all columns have passed, so a refused definition leaves no
    // half-written table.
    out.beginTable(tableName_, static_cast<std::uint16_t>(wanted.size()));
    for (const Wanted& w : wanted) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, w.index));
        out.column(w.wire, col->name);
    }

    // A ceiling that ends the loop even if damaged page links make the fetch repeat itself. A file
    // of 1 MiB has 256 pages of 4096 bytes, so at most 65536 rows.
    const std::size_t maxRows = (fileBytes_ / MDB_PGSIZE) * kMaxRowsPerPage;
    std::vector<MdbField> fields(table->num_cols + 1);
    std::uint32_t rows = 0;
    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        if (++rows > maxRows) {
            fail("more rows than the file can hold");
        }
        // Crack the row again to tell NULL from the empty text and read the Yes/No bits.
        int start = 0;
        size_t length = 0;
        // mdb_fetch_row has already moved cur_row past the row it delivered, hence the minus one;
        // the test for 0 keeps that from wrapping.
        if (table->cur_row == 0 || mdb_find_row(mdb_, table->cur_row - 1, &start, &length) != 0) {
            fail("row not found again");
        }
        // start and end are offsets in the page, end exclusive. writeValue uses them as the limits
        // for each field.
        const int end = start + static_cast<int>(length);
        if (start < 0 || length == 0 || end > MDB_PGSIZE) {
            fail("row outside its page");
        }
        if (mdb_crack_row(table.get(), start, length, fields.data()) <= 0) {
            fail("damaged row");
        }
        out.beginRow();
        for (const Wanted& w : wanted) {
            writeValue(w, fields[w.index], start, end, out);
        }
    }
    out.endTable(rows);
}

void TableReader::writeValue(const Wanted& column, const MdbField& field, int rowStart, int rowEnd,
                             StreamWriter& out) {
    // A Yes/No value lives in the row's null mask: a set bit is Yes.
    if (column.type == MDB_BOOL) {
        // This must come before the NULL test: for a Yes/No column is_null means No, and a NULL
        // there would be refused by the decoder.
        out.boolean(!field.is_null);
        return;
    }
    if (field.is_null) {
        out.nullValue();
        return;
    }
    // A size of 0 is allowed, so an empty text passes and stays distinct from NULL.
    if (field.siz < 0 || field.start < rowStart || field.start + field.siz > rowEnd) {
        fail("a value lies outside its row");
    }
    const unsigned char* p = mdb_->pg_buf + field.start;
    const auto size = static_cast<std::size_t>(field.siz);
    // The size must match exactly, so the fixed-width reads below take the whole field and nothing
    // beyond it.
    auto need = [&](std::size_t bytes) {
        if (size != bytes) {
            fail("a value has the wrong size for its type");
        }
    };
    switch (column.type) {
        case MDB_BYTE:
            need(1);
            out.integer(p[0]);
            return;
        case MDB_INT:
            need(2);
            out.integer(static_cast<std::int16_t>(le16(p)));
            // The cast restores the sign: 0xFF 0xFF reads as 65535 and becomes -1. A Byte, above,
            // stays unsigned.
            return;
        case MDB_LONGINT:
            need(4);
            out.integer(static_cast<std::int32_t>(le32(p)));
            return;
        case MDB_FLOAT: {
            need(4);
            float f = 0;
            // memcpy because p may be unaligned. The bytes are taken in host order, which must
            // therefore be little-endian, here and in the 8-byte cases below.
            std::memcpy(&f, p, 4);
            out.real(f);
            return;
        }
        case MDB_DOUBLE:
        case MDB_DATETIME: {
            need(8);
            double d = 0;
            std::memcpy(&d, p, 8);
            out.real(d);
            return;
        }
        case MDB_MONEY: {
            need(8);
            std::int64_t units = 0;
            std::memcpy(&units, p, 8);
            // Money is stored as an integer count of ten-thousandths: 123400 becomes 12.34.
            out.real(static_cast<double>(units) / 10000.0);
            return;
        }
        case MDB_TEXT:
            out.text(jetTextToUtf8(p, size));
            return;
        case MDB_MEMO:
            out.text(memo(p, size));
            return;
        default:
            fail("unexpected column type");
    }
}

// A memo field holds a 12-byte header: length and storage flags, then a pointer to a
// long-value row. Its text is inline, in one long-value row, or in a chain of them.
std::string TableReader::memo(const unsigned char* header, std::size_t size) {
    if (size < kMemoHeaderBytes) {
        fail("memo header too short");
    }
    const std::uint32_t word = le32(header);
    const std::size_t length = word & kMemoLengthMask;
    // Tested before any row is followed, so it also limits how much the chain loop can gather.
    if (length > kMaxMemoBytes) {
        fail("memo longer than " + std::to_string(kMaxMemoBytes) + " bytes");
    }
    std::vector<unsigned char> data;
    // With both flags ruled out first, each later branch sees exactly one flag or none.
    if ((word & kMemoInline) && (word & kMemoSingleRow)) {
        fail("memo with contradictory flags");
    } else if (word & kMemoInline) {
        // The header check above keeps this subtraction from wrapping. A 20-byte field has room
        // for 8 bytes of inline text.
        if (size - kMemoHeaderBytes < length) {
            fail("inline memo longer than its field");
        }
        data.assign(header + kMemoHeaderBytes, header + kMemoHeaderBytes + length);
    } else if (word & kMemoSingleRow) {
        data = lvalRow(le32(header + 4));
        if (data.size() < length) {
            fail("memo row shorter than the memo");
        }
        // The row may be longer than the memo; the excess is cut off.
        data.resize(length);
    } else {
        std::uint32_t pointer = le32(header + 4);
        std::unordered_set<std::uint32_t> seen;
        // A memo of length 0 skips the loop, so its pointer is not looked at. Otherwise each pass
        // needs a pointer not met before, which ends a circular chain even when its rows carry no
        // text.
        while (data.size() < length) {
            if (pointer == 0 || !seen.insert(pointer).second) {
                fail("broken memo chain");
            }
            const std::vector<unsigned char> row = lvalRow(pointer);
            if (row.size() < 4) {
                fail("memo chain row too short");
            }
            // The first 4 bytes of a chain row point to the next row and the rest is text. The
            // last row is cut to what is still missing: with 4000 of 6000 bytes gathered, a row of
            // 2504 bytes adds 2000, not 2500.
            pointer = le32(row.data());
            const std::size_t take = std::min(row.size() - 4, length - data.size());
            data.insert(data.end(), row.begin() + 4, row.begin() + 4 + take);
        }
    }
    // The joined bytes are decoded in one go, so a character split between two rows is seen whole.
    return jetTextToUtf8(data.data(), data.size());
}

// The bytes of one long-value row, read through libmdb's second page buffer so that
// the current data page stays loaded.
std::vector<unsigned char> TableReader::lvalRow(std::uint32_t pointer) {
    // The upper 24 bits are the page, the low 8 the row: 0x00012A03 is row 3 of page 298.
    const std::uint32_t page = pointer >> 8;
    const unsigned row = pointer & 0xFF;
    // Page 0 is the file's header page, so it cannot hold a memo. The division counts full pages
    // only.
    if (page == 0 || page >= fileBytes_ / MDB_PGSIZE) {
        fail("memo points outside the file");
    }
    if (mdb_read_alt_pg(mdb_, page) != MDB_PGSIZE) {
        fail("memo page unreadable");
    }
    const unsigned char* buf = mdb_->alt_pg_buf;
    const unsigned countOffset = mdb_->fmt->row_count_offset;
    if (buf[0] != kDataPageType) {
        fail("memo points to a page that holds no data");
    }
    const unsigned rows = le16(buf + countOffset);
    // The row table follows the 2-byte count with 2 bytes per row: at offset 12 with 3 rows it
    // ends at 20. Both tests below must pass before an entry is read.
    const unsigned tableEnd = countOffset + 2 + 2 * rows;
    if (row >= rows || tableEnd > MDB_PGSIZE) {
        fail("memo points to a missing row");
    }
    const unsigned entry = le16(buf + countOffset + 2 + 2 * row);
    if (entry & kRowDeleted) {
        fail("memo points to a deleted row");
    }
    const unsigned start = entry & kRowOffsetMask;
    // Rows are laid from the page's end downwards, so row 0 ends at the page's end and any other
    // row where its predecessor starts. With row 0 at 3900 and row 1 at 3800, row 1 is bytes 3800
    // to 3899.
    const unsigned end =
        row == 0 ? MDB_PGSIZE : (le16(buf + countOffset + 2 + 2 * (row - 1)) & kRowOffsetMask);
    if (start < tableEnd || start >= end || end > MDB_PGSIZE) {
        fail("memo row outside its page");
    }
    // Returned as a copy, because the next page read overwrites the buffer while a chain is still
    // being gathered.
    return std::vector<unsigned char>(buf + start, buf + end);
}

// libmdb 1.0.0 crashes inside catalog reading when the catalog's own usage map is an
// empty row; look at it first (through libmdb's page reader, which decodes pages).
void checkCatalogUsageMap(MdbHandle* mdb, std::size_t fileBytes) {
    constexpr std::uint32_t kCatalogPage = 2;
    constexpr unsigned kTableDefinitionType = 0x02;
    const std::size_t pages = fileBytes / MDB_PGSIZE;
    if (pages <= kCatalogPage || mdb_read_alt_pg(mdb, kCatalogPage) != MDB_PGSIZE ||
        mdb->alt_pg_buf[0] != kTableDefinitionType) {
        throw DumpError("no catalog");
    }
    // The pointer is taken out before the next mdb_read_alt_pg, which replaces the contents of
    // this same buffer.
    const std::uint32_t pointer = le32(mdb->alt_pg_buf + mdb->fmt->tab_usage_map_offset);
    const std::uint32_t page = pointer >> 8;
    const unsigned row = pointer & 0xFF;
    if (page == 0 || page >= pages || mdb_read_alt_pg(mdb, page) != MDB_PGSIZE) {
        throw DumpError("catalog usage map outside the file");
    }
    const unsigned char* buf = mdb->alt_pg_buf;
    const unsigned countOffset = mdb->fmt->row_count_offset;
    const unsigned rows = le16(buf + countOffset);
    if (row >= rows || countOffset + 2 + 2 * rows > MDB_PGSIZE) {
        throw DumpError("catalog usage map missing");
    }
    const unsigned start = le16(buf + countOffset + 2 + 2 * row) & kRowOffsetMask;
    const unsigned end =
        row == 0 ? MDB_PGSIZE : (le16(buf + countOffset + 2 + 2 * (row - 1)) & kRowOffsetMask);
    // The map's contents are not read here; the row only has to hold at least one byte.
    if (start >= end || end > MDB_PGSIZE) {
        throw DumpError("empty catalog usage map");
    }
}

}  // namespace

// An empty list selects all user tables in catalog order. Otherwise tables follow the order of the
// names; a name without a table is skipped without an error, and a repeated name is written twice.
void dumpDatabase(std::vector<unsigned char>& file, const std::vector<std::string>& tables,
                  StreamWriter& out) {
    if (file.size() < MDB_PGSIZE) {
        throw DumpError("file too short");
    }
    // The handle reads from the caller's buffer, so the vector must not be resized while the
    // handle is open.
    Handle mdb(mdb_open_buffer(file.data(), file.size(), MDB_NOFLAGS));
    if (!mdb) {
        throw DumpError("not an Access database");
    }
    // Must precede the page checks, which count in MDB_PGSIZE, the 4096-byte page of Jet 4; Jet 3
    // pages have 2048 bytes.
    if (mdb->f->jet_version != MDB_VER_JET4) {
        throw DumpError("not a Jet 4 database");
    }
    checkCatalogUsageMap(mdb.get(), file.size());
    // The catalog is read once: reading it again frees entries that tables refer to.
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE)) {
        throw DumpError("unreadable catalog");
    }

    // The entries belong to the catalog inside the handle, so these pointers are borrowed and not
    // freed here.
    std::vector<MdbCatalogEntry*> entries;
    if (tables.empty()) {
        for (unsigned i = 0; i < mdb->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            // System tables are filtered out only in this branch; one requested by name is
            // written.
            if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry)) {
                entries.push_back(entry);
            }
        }
    } else {
        for (const std::string& name : tables) {
            MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(mdb.get(), name.c_str());
            if (entry && entry->object_type == MDB_TABLE) {
                entries.push_back(entry);
            }
        }
    }

    TableReader reader(mdb.get(), file.size());
    for (MdbCatalogEntry* entry : entries) {
        reader.read(entry, out);
    }
    // A table that fails throws instead of being skipped, so this count equals the number of
    // tables written.
    out.finish(static_cast<std::uint32_t>(entries.size()));
}

}  // namespace reader
