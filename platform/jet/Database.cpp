#include "platform/jet/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/jet/EarlyOpen.h"
#include "platform/jet/Header.h"
#include "platform/jet/ReaderPath.h"
#include "platform/jet/ReaderProcess.h"
#include "platform/jet/ReaderSanitizer.h"
#include "platform/jet/RecordStream.h"

namespace jet {

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// The last non-empty line the reader wrote to its diagnostics, to say why it failed.
std::string lastLine(const std::string& text) {
    std::size_t end = text.find_last_not_of("\r\n \t");
    if (end == std::string::npos) {
        return {};
    }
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
    std::size_t got = 0;
    while (got < kPageSize) {
        const ssize_t n = ::pread(fd, page0 + got, kPageSize - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw OpenError("cannot read " + path + ": " + std::strerror(errno));
        }
        if (n == 0) {
            throw OpenError(path + " is too short to be a database");
        }
        got += static_cast<std::size_t>(n);
    }
    checkHeader(page0, options.password);
}

}  // namespace

const Table* Database::table(std::string_view name) const {
    for (const Table& t : tables) {
        if (sameNameIgnoringCase(t.name(), name)) {
            return &t;
        }
    }
    return nullptr;
}

Database openDatabase(const std::string& path, const OpenOptions& options) {
    if (std::unique_ptr<Database> early = takeEarlyOpen(path, options)) {
        return std::move(*early);
    }
    return readDatabase(path, options);
}

Database readDatabase(const std::string& path, const OpenOptions& options) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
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
    ReaderLimits limits{options.memoryBytes, options.cpuSeconds, options.wallMs,
                        options.maxStreamBytes};
    ReaderOutcome outcome;
    try {
        outcome = runReader(reader, arguments, file.get(), limits);
    } catch (const std::system_error& e) {
        throw OpenError(std::string("cannot start the database reader: ") + e.what());
    }

    stopOnSanitizerReport(outcome);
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

    return Database{decodeRecordStream(outcome.output)};
}

}  // namespace jet
