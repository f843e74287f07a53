#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/AppPath.h"
#include "platform/Descriptor.h"

namespace platform {

namespace {

// Makes the rename itself durable; a folder that refuses fsync is no failure of
// the write, which has already taken place.
void syncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

WriteResult failure(WriteResult::Step step, const std::string& temporary) {
    const int error = errno;
    if (!temporary.empty()) {
        ::unlink(temporary.c_str());
    }
    return {step, error};
}

}  // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string folder =
        path.find('/') == std::string::npos ? std::string(".") : folderOf(path);
    // A short fixed name keeps the temporary file within the name length limit
    // even when the target's own name is near it.
    std::string temporary = folder;
    if (temporary.back() != '/') {
        temporary += '/';
    }
    temporary.append(".vexa-write-XXXXXX");
    Descriptor file(::mkstemp(temporary.data()));
    if (!file.valid()) {
        return failure(WriteResult::Step::Create, {});
    }
    // mkstemp makes the file private; what is written here is an ordinary document.
    if (::fchmod(file.get(), 0644) != 0 || !writeAll(file.get(), bytes.data(), bytes.size()) ||
        ::fsync(file.get()) != 0 || !file.close()) {
        return failure(WriteResult::Step::Write, temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return failure(WriteResult::Step::Replace, temporary);
    }
    syncFolder(folder);
    return {};
}

}  // namespace platform
