/*
 * Builds a complete Jet 4 database image in memory and, on request, puts it on disk. Names,
 * columns, password and creation date are checked before a page is allocated; values are checked
 * later, while their rows are encoded. Page numbers are then handed out in a strict order: header,
 * unused-page map, catalog definition, table definitions. Catalog rows are built from those
 * numbers, usage maps are reserved, and the catalog and the user tables go through the same
 * writeTable. Usage maps, page 1 and the header are filled in at the end.
 */
#include "tools/jet4/Jet4Writer.h"

#include <chrono>
#include <cstdlib>
#include <set>

#include "platform/AtomicFile.h"
#include "platform/CaseFold.h"
#include "tools/jet4/HeaderPage.h"
#include "tools/jet4/PageFile.h"
#include "tools/jet4/RowEncoder.h"
#include "tools/jet4/TableDefinition.h"
#include "tools/jet4/UsageMaps.h"
#include "tools/jet4/Utf16.h"

namespace jet4 {

namespace {

using namespace detail;

constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kMaxColumns = 255;  // readers take column numbers from one byte
constexpr std::size_t kMaxPasswordUnits = 20;

// Catalog identities of the system objects, as the Jet engine assigns them.
constexpr std::int64_t kTablesContainer = 0x0F000001;
constexpr std::int64_t kRootContainer = 0x0F000000;
constexpr std::int64_t kDatabasesContainer = 0x0F000002;
// The cast through a signed 32-bit type makes this -2147483648 rather than +2147483648, which
// would be out of range for the signed Long column Flags.
constexpr std::int64_t kSystemFlag = static_cast<std::int32_t>(0x80000000u);
constexpr std::uint32_t kCatalogPage = 2;  // readers look for the catalog's definition here

// Length is counted in UTF-16 units, not bytes: 64 accented Latin letters pass although they take
// 128 bytes in UTF-8, while a character outside the basic plane counts as two.
void checkName(const std::string& what, const std::string& name) {
    std::u16string units;
    try {
        units = utf8ToUtf16(name);
    } catch (const std::invalid_argument&) {
        throw WriteError(what + " is not valid UTF-8");
    }
    if (units.empty()) {
        throw WriteError(what + " is empty");
    }
    if (units.size() > kMaxNameLength) {
        throw WriteError(what + " \"" + name + "\" is longer than 64 characters");
    }
}

// Rejects what the file cannot hold before computing the layout, so a bad table fails before pages
// exist for it. Column order is kept, because rows supply their values by position.
TableLayout userLayout(const TableContents& tableContents) {
    checkName("table name", tableContents.name);
    if (platform::asciiLower(tableContents.name).starts_with("msys")) {
        throw WriteError("table name \"" + tableContents.name + "\" is reserved for system tables");
    }
    if (tableContents.columns.empty() || tableContents.columns.size() > kMaxColumns) {
        throw WriteError("table \"" + tableContents.name + "\" must have 1 to 255 columns");
    }
    std::set<std::string> seen;
    std::vector<std::pair<std::string, TypeCode>> columns;
    for (const jet::Column& c : tableContents.columns) {
        checkName("column name in table \"" + tableContents.name + "\"", c.name);
        // Names are compared in folded form, so "Id" and "ID" count as the same column; the
        // message quotes the later one as the caller spelled it.
        if (!seen.insert(platform::asciiLower(c.name)).second) {
            throw WriteError("table \"" + tableContents.name + "\" has two columns named \"" +
                             c.name + "\"");
        }
        columns.emplace_back(c.name, typeCodeOf(c.type));
    }
    return layOutTable(tableContents.name, columns, false);
}

// The order of these 17 columns is the contract with catalogRow, which fills its cells by index;
// inserting or moving a column means changing both.
TableLayout catalogLayout() {
    return layOutTable("MSysObjects",
                       {{"Id", TypeCode::Long},
                        {"ParentId", TypeCode::Long},
                        {"Name", TypeCode::Text},
                        {"Type", TypeCode::Integer},
                        {"DateCreate", TypeCode::DateTime},
                        {"DateUpdate", TypeCode::DateTime},
                        {"Owner", TypeCode::Binary},
                        {"Flags", TypeCode::Long},
                        {"Database", TypeCode::Memo},
                        {"Connect", TypeCode::Memo},
                        {"ForeignName", TypeCode::Text},
                        {"RmtInfoShort", TypeCode::Binary},
                        {"RmtInfoLong", TypeCode::Ole},
                        {"Lv", TypeCode::Ole},
                        {"LvProp", TypeCode::Ole},
                        {"LvModule", TypeCode::Ole},
                        {"LvExtra", TypeCode::Ole}},
                       true);
}

std::vector<jet::Value> catalogRow(std::int64_t id, std::int64_t parent, const std::string& name,
                                   std::int64_t type, std::int64_t flags, double date) {
    // One cell for each column of catalogLayout. Cells not assigned below, such as Owner at 5 + 1
    // and LvProp at 14, keep the default value.
    std::vector<jet::Value> row(17);
    row[0] = jet::Value::ofInteger(id);
    row[1] = jet::Value::ofInteger(parent);
    row[2] = jet::Value::ofText(name);
    row[3] = jet::Value::ofInteger(type);
    row[4] = jet::Value::ofReal(date);
    row[5] = jet::Value::ofReal(date);
    row[7] = jet::Value::ofInteger(flags);
    return row;
}

double oleDateNow() {
    using namespace std::chrono;
    const double seconds = duration<double>(system_clock::now().time_since_epoch()).count();
    // The clock counts from 1970 in UTC, so the result is UTC too: noon on 1970-01-02 is 129600
    // seconds, or 1.5 days, and gives 25570.5.
    return seconds / 86400.0 + 25569.0;  // 1970-01-01 is day 25569 after 1899-12-30
}

// A table between layout and writing. The rows are borrowed, not copied, so the vector behind the
// pointer must outlive this struct; definitionPages and maps start empty and must be filled before
// writeTable runs.
struct PendingTable {
    TableLayout layout;
    const std::vector<std::vector<jet::Value>>* rows;
    std::vector<std::uint32_t> definitionPages;
    DefinitionMaps maps;
};

// Encodes the rows (long values first, onto their own pages), packs them into data pages
// allocated together, then writes the definition and fills the table's usage maps.
void writeTable(PageFile& file, UsageMaps& usage, const PendingTable& table) {
    LongValueStore longValues(file);
    std::vector<Bytes> encoded;
    encoded.reserve(table.rows->size());
    for (std::size_t r = 0; r < table.rows->size(); ++r) {
        try {
            encoded.push_back(encodeRow(table.layout, (*table.rows)[r], longValues));
        } catch (const ValueError& e) {
            // The encoder's message lacks the table and row, so both are added here; r counts from
            // 0 and the message from 1.
            throw WriteError("table \"" + table.layout.name + "\", row " + std::to_string(r + 1) +
                             ", " + e.what());
        }
    }
    std::vector<std::uint32_t> dataPages;
    for (const Bytes& row : encoded) {
        // Only the last page is tried, so row order is preserved across pages and a gap left on an
        // earlier page stays unused.
        if (dataPages.empty() || !fits(file[dataPages.back()], row.size())) {
            dataPages.push_back(file.allocate());
            initDataPage(file[dataPages.back()], table.definitionPages.front());
        }
        // The page is looked up again by number because allocate can move the pages in memory,
        // which would leave an earlier reference dangling.
        addRow(file[dataPages.back()], row);
    }
    auto withRoom = [&file](const std::vector<std::uint32_t>& pages) {
        std::vector<std::uint32_t> out;
        for (std::uint32_t p : pages) {
            // A length of 0 asks whether even an empty row would fit: two free bytes for its
            // offset entry and a row count below 255.
            if (fits(file[p], 0)) {
                out.push_back(p);
            }
        }
        return out;
    };
    // Maps are assigned after the loops above because the page lists are complete only once the
    // last row has been encoded and placed.
    usage.assign(table.maps.owned, dataPages);
    usage.assign(table.maps.free, withRoom(dataPages));
    for (const LongValueMaps& lv : table.maps.longValues) {
        const auto pages = longValues.pages(lv.column);
        usage.assign(lv.owned, pages);
        usage.assign(lv.free, withRoom(pages));
    }
    writeDefinition(file, table.definitionPages, table.layout,
                    static_cast<std::uint32_t>(encoded.size()), table.maps);
}

// Reserves an owned and a free map for the table, then another such pair for each long value
// column. A table with two long value columns thus takes six maps. The contents come later, from
// writeTable, but the references must exist by then because the definition stores them.
DefinitionMaps reserveMaps(UsageMaps& usage, const TableLayout& layout) {
    DefinitionMaps maps;
    maps.owned = usage.reserve();
    maps.free = usage.reserve();
    for (const ColumnLayout& c : layout.columns) {
        if (!c.longValue) {
            continue;
        }
        const std::uint32_t owned = usage.reserve();
        maps.longValues.push_back({c.number, owned, usage.reserve()});
    }
    return maps;
}

// No password and an empty password both yield an empty string, so the header gets the same
// zero-filled field for either.
std::u16string passwordUnits(const WriteOptions& options) {
    if (!options.password) {
        return {};
    }
    std::u16string units;
    try {
        units = utf8ToUtf16(*options.password);
    } catch (const std::invalid_argument&) {
        throw WriteError("database password is not valid UTF-8");
    }
    if (units.size() > kMaxPasswordUnits) {
        throw WriteError("database password longer than 20 characters");
    }
    // The header field is padded with zeros, so an embedded NUL could not be told apart from the
    // end of the password.
    if (units.find(u'\0') != std::u16string::npos) {
        throw WriteError("database password contains a NUL character");
    }
    return units;
}

}  // namespace

std::vector<std::uint8_t> buildDatabase(const std::vector<TableContents>& tables,
                                        const WriteOptions& options) {
    const std::u16string password = passwordUnits(options);
    const double created = options.creationDate != 0 ? options.creationDate : oleDateNow();
    // Written as a negated range so that NaN, which fails both comparisons, is rejected as well.
    if (!(created > 0 && created < 2958466)) {  // 2958466 is the first day of the year 10000
        throw WriteError("creation date outside the years 1900 to 9999");
    }

    std::vector<PendingTable> pending;
    std::set<std::string> names;
    for (const TableContents& tableContents : tables) {
        // Keeps the address of the caller's rows, which stays valid because `tables` outlives this
        // function's use of it.
        pending.push_back({userLayout(tableContents), &tableContents.rows, {}, {}});
        if (!names.insert(platform::asciiLower(tableContents.name)).second) {
            throw WriteError("two tables named \"" + tableContents.name + "\"");
        }
    }

    PageFile file;
    // The order of these three calls fixes the page numbers, since allocate numbers pages
    // consecutively from 0.
    file.allocate();  // 0: header, written last
    file.allocate();  // 1: the file's own map of unused pages
    const std::uint32_t catalogPage = file.allocate();
    if (catalogPage != kCatalogPage) {
        throw std::logic_error("catalog definition misplaced");
    }
    // Definition pages are allocated ahead of the data because the first one's number serves as
    // the table's catalog id and as the owner of its data pages. A layout needing two pages,
    // placed first, gets pages 3 and 4.
    for (PendingTable& t : pending) {
        for (std::size_t k = 0; k < definitionPageCount(t.layout); ++k) {
            t.definitionPages.push_back(file.allocate());
        }
    }

    std::vector<std::vector<jet::Value>> catalogRows = {
        catalogRow(kTablesContainer, kRootContainer, "Tables", 3, kSystemFlag, created),
        catalogRow(kDatabasesContainer, kRootContainer, "Databases", 3, kSystemFlag, created),
        catalogRow(0x0F000003, kRootContainer, "Relationships", 3, kSystemFlag, created),
        catalogRow(0x10000000, kDatabasesContainer, "MSysDb", 2, kSystemFlag, created),
        catalogRow(kCatalogPage, kTablesContainer, "MSysObjects", 1, kSystemFlag, created),
    };
    for (const PendingTable& t : pending) {
        catalogRows.push_back(
            catalogRow(t.definitionPages.front(), kTablesContainer, t.layout.name, 1, 0, created));
    }
    // Points at catalogRows, which is complete by now and must stay alive until the catalog has
    // been written.
    PendingTable catalog{catalogLayout(), &catalogRows, {kCatalogPage}, {}};

    UsageMaps usage(file);
    catalog.maps = reserveMaps(usage, catalog.layout);
    for (PendingTable& t : pending) {
        t.maps = reserveMaps(usage, t.layout);
    }
    writeTable(file, usage, catalog);
    for (const PendingTable& t : pending) {
        writeTable(file, usage, t);
    }
    // Must follow the last writeTable, which is where page lists are assigned to the maps.
    try {
        usage.writeAll();
    } catch (const std::length_error&) {
        throw WriteError("database too large");
    }

    // Page 1 marks every page from the end of the file up to its reach as unused.
    initDataPage(file[1], 1);
    std::vector<std::uint32_t> unused;
    // Runs after the last allocation so that file.size() is final. A file of 40 pages lists 40 up
    // to kInlineMapPages - 1; one that already reaches that limit lists none.
    for (std::uint32_t p = file.size(); p < kInlineMapPages; ++p) {
        unused.push_back(p);
    }
    addRow(file[1], inlineMap(0, unused));
    addRow(file[1], inlineMap(0, {}));

    file[0] = headerPage(password, created);
    return file.bytes();
}

void writeDatabase(const std::string& path, const std::vector<TableContents>& tables,
                   const WriteOptions& options) {
    // The image is finished before the disk is touched, so a WriteError cannot leave a partial
    // file.
    const std::vector<std::uint8_t> bytes = buildDatabase(tables, options);
    const platform::WriteResult result = platform::writeFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (result) {
        return;
    }
    const std::string reason = result.reason();
    switch (result.failed) {
        case platform::WriteResult::Step::Create:
            throw std::runtime_error("cannot create a file beside " + path + ": " + reason);
        case platform::WriteResult::Step::Replace:
            throw std::runtime_error("cannot replace " + path + ": " + reason);
        default:
            throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}

}  // namespace jet4
