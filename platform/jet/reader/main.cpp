// vexa-mdb-reader: reads the Access file open on descriptor 3 with libmdb and writes
// its tables to standard output as a record stream. The program runs it as a child
// process with resource limits, so that a damaged file can crash or hang only this.
//
//   vexa-mdb-reader [--table NAME]...      (every user table without --table)
//
// Exit status 0 with a complete stream, or non-zero with the reason on stderr.
// libmdb reports damage it steps over (pages beyond the end of the file, rows it
// cannot parse) only as text on stderr, and dumps bytes to stdout; both are caught,
// and any such text makes the file count as damaged.

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Descriptor.h"
#include "platform/jet/reader/MdbDump.h"

namespace {

constexpr int kInputFd = 3;

bool readWholeFile(int fd, std::vector<unsigned char>& out) {
    struct stat info {};
    // The program has checked the size; the memory limit bounds what it may cost here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    out.resize(static_cast<std::size_t>(info.st_size));
    return platform::preadAll(fd, out.data(), out.size(), 0) == static_cast<ssize_t>(out.size());
}

// The first line libmdb wrote to the capture, or nothing.
std::string firstCapturedLine(int capture) {
    std::fflush(stdout);
    std::fflush(stderr);
    char buffer[512];
    const ssize_t n = ::pread(capture, buffer, sizeof buffer, 0);
    if (n <= 0) {
        return {};
    }
    std::string text(buffer, static_cast<std::size_t>(n));
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

int main(int argc, char** argv) {
    ::signal(SIGPIPE, SIG_IGN);
    // Switches libmdb reads from the environment; none of them may apply here.
    for (const char* name : {"MDBPATH", "MDBOPTS", "MDBICONV", "MDB_JET3_CHARSET"}) {
        ::unsetenv(name);
    }
    // The real stdout carries the stream only, the real stderr our own reports.
    const int data = ::dup(1);
    const int report = ::dup(2);
    const int capture = ::memfd_create("libmdb-diagnostics", MFD_CLOEXEC);
    if (data < 0 || report < 0 || capture < 0 || ::dup2(capture, 1) < 0 || ::dup2(capture, 2) < 0) {
        std::fprintf(stderr, "cannot set up output\n");
        return 3;
    }

    std::vector<std::string> tables;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--table") == 0 && i + 1 < argc) {
            tables.emplace_back(argv[++i]);
        } else {
            ::dprintf(report, "usage: vexa-mdb-reader [--table NAME]... (file on fd 3)\n");
            return 2;
        }
    }

    std::vector<unsigned char> file;
    if (!readWholeFile(kInputFd, file)) {
        ::dprintf(report, "cannot read the database file\n");
        return 1;
    }
    reader::StreamWriter out;
    try {
        reader::dumpDatabase(file, tables, out);
    } catch (const reader::DumpError& e) {
        ::dprintf(report, "%s\n", e.what());
        return 1;
    }
    const std::string complaint = firstCapturedLine(capture);
    if (!complaint.empty()) {
        ::dprintf(report, "damaged file: %s\n", complaint.c_str());
        return 1;
    }
    if (!platform::writeAll(data, out.bytes().data(), out.bytes().size())) {
        ::dprintf(report, "cannot write the tables\n");
        return 1;
    }
    return 0;
}
