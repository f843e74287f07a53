/*
 * Opens a data store in two stages and returns its tables in memory. The file is first checked in
 * this process through one open descriptor: kind, size, header and password. The same descriptor
 * then goes to a separate reader process, whose output stream is decoded into tables once it has
 * exited with code 0. Failures to open, check, start or finish are turned into OpenError, with the
 * reader's last diagnostic line added where it helps.
 */
#include "platform/jet/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/CaseFold.h"
#include "platform/Descriptor.h"
#include "platform/jet/Header.h"
#include "platform/jet/ReaderPath.h"
#include "platform/jet/ReaderProcess.h"
#include "platform/jet/RecordStream.h"

namespace jet {

namespace {

// The last non-empty line the reader wrote to its diagnostics, to say why it failed.
std::string lastLine(const std::string& text) {
    std::size_t end = text.find_last_not_of("\r\n \t");
    if (end == std::string::npos) {
        return {};
    }
    // Searching back from the last visible character finds the break before that line. For "a\nbad
    // page\n", end is 9 and the break is at 1, so the 8 characters from 2 are returned; without a
    // break the line starts at 0.
    std::size_t start = text.find_last_of('\n', end);
    start = start == std::string::npos ? 0 : start + 1;
    return text.substr(start, end + 1 - start);
}

std::string withDetail(std::string message, const std::string& diagnostics) {
    const std::string detail = lastLine(diagnostics);
    if (!detail.empty()) {
        message += " (" + detail + ")";
    }
    return message;
}

void readHeader(int fd, const std::string& path, const OpenOptions& options) {
    // Asks the descriptor rather than the path, so the file checked is the one the reader receives
    // even if the path is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw OpenError("cannot read " + path + ": " + std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw OpenError(path + " is not a regular file");
    }
    if (static_cast<std::uint64_t>(info.st_size) > options.maxFileBytes) {
        throw OpenError(path + " is too large for a database of this program");
    }
    // Jet writes whole pages only; anything else was cut short or is no database.
    if (info.st_size % static_cast<off_t>(kPageSize) != 0) {
        throw OpenError(path + " is not a whole number of database pages");
    }
    unsigned char page0[kPageSize];
    const ssize_t got = platform::preadAll(fd, page0, kPageSize, 0);
    if (got < 0) {
        throw OpenError("cannot read " + path + ": " + std::strerror(errno));
    }
    // An empty file passes the page check above, as 0 is a multiple of any page size, and is
    // refused here.
    if (static_cast<std::size_t>(got) < kPageSize) {
        throw OpenError(path + " is too short to be a database");
    }
    checkHeader(page0, options.password);
}

}  // namespace

// The first match wins. The pointer leads into `tables`, so it is valid only while this Database
// lives and that vector is unchanged.
const Table* Database::table(std::string_view name) const {
    for (const Table& t : tables) {
        if (platform::equalIgnoringAsciiCase(t.name(), name)) {
            return &t;
        }
    }
    return nullptr;
}

Database openDatabase(const std::string& path, const OpenOptions& options) {
    platform::Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        throw OpenError("cannot open " + path + ": " + std::strerror(errno));
    }
    readHeader(file.get(), path, options);

    std::vector<std::string> arguments;
    for (const std::string& name : options.tables) {
        arguments.push_back("--table");
        arguments.push_back(name);
    }
    const std::string reader =
        options.readerPath.empty() ? defaultReaderPath() : options.readerPath;
    // Filled by position, so the order must follow the fields of ReaderLimits.
    ReaderLimits limits{options.memoryBytes, options.cpuSeconds, options.wallMs,
                        options.maxStreamBytes};
    ReaderOutcome outcome;
    try {
        // An exception here means that pipes or process could not be set up. A reader program that
        // cannot be executed shows up later instead, as exit code 127 with a diagnostic line.
        outcome = runReader(reader, arguments, file.get(), limits);
    } catch (const std::system_error& e) {
        throw OpenError(std::string("cannot start the database reader: ") + e.what());
    }

    switch (outcome.ending) {
        case ReaderOutcome::Ending::TimedOut:
            throw OpenError(withDetail(
                "reading " + path + " took longer than " + std::to_string(options.wallMs) + " ms",
                outcome.diagnostics));
        case ReaderOutcome::Ending::OutputTooLarge:
            throw OpenError("the tables of " + path + " are too large");
        case ReaderOutcome::Ending::Signalled:
            throw OpenError(withDetail("the database reader stopped on signal " +
                                           std::to_string(outcome.code) + " reading " + path,
                                       outcome.diagnostics));
        case ReaderOutcome::Ending::Exited:
            if (outcome.code != 0) {
                throw OpenError(withDetail("cannot read " + path, outcome.diagnostics));
            }
            break;
    }

    // Reached only after exit code 0, so the partial output of a failed reader is never decoded.
    return Database{decodeRecordStream(outcome.output)};
}

}  // namespace jet
