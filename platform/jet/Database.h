#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/jet/OpenError.h"
#include "platform/jet/Table.h"

namespace jet {

struct OpenOptions {
    // The database password setting. A file protected by another password does not
    // open; a file without a password opens whatever this says.
    std::string password;
    // The reader program; empty means vexa-mdb-reader of the running program
    // (defaultReaderPath).
    std::string readerPath;
    // Tables to read, matched without regard to ASCII letter case; empty means every
    // user table. A listed table that the file does not hold is left out, so that
    // the caller decides whether it is needed.
    std::vector<std::string> tables;
    // Limits of the reader process.
    std::uint64_t memoryBytes = 768ull << 20;  // address space
    unsigned cpuSeconds = 10;
    unsigned wallMs = 10000;  // killed when it runs longer
    // Files and streams beyond these sizes are refused rather than read.
    std::uint64_t maxFileBytes = 256ull << 20;
    std::uint64_t maxStreamBytes = 512ull << 20;

    bool operator==(const OpenOptions&) const = default;
};

// The tables of one data store, read whole into memory.
struct Database {
    std::vector<Table> tables;

    // The named table (ASCII letters matched without regard to case), or nullptr.
    const Table* table(std::string_view name) const;
};

// Checks the file's header and password, then reads its tables in an isolated
// reader process. Every failure, of the file or of the reader, is an OpenError.
Database openDatabase(const std::string& path, const OpenOptions& options);

}  // namespace jet
