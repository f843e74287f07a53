#pragma once

#include <string>
#include <string_view>

namespace platform {

// What a write came to: done, or the step that failed and its error number
// (errno), so that a caller can say why.
struct WriteResult {
    // Refuse: what stands at the path is neither a file nor a stream. Open: a stream
    // could not be opened. Create: no new file could be made beside the target.
    enum class Step { None, Refuse, Open, Create, Write, Replace };
    Step failed = Step::None;
    int error = 0;
    // For a refusal, a static text that says what stands at the path, when the error
    // number does not say it already; otherwise none.
    const char* refusal = nullptr;

    bool ok() const { return failed == Step::None; }
    explicit operator bool() const { return ok(); }
    // Why the write did not take place, in a few words: the refusal, or the text of
    // the error number.
    std::string reason() const;
};

// Writes `bytes` to `path`, by what stands there:
// - nothing, or a regular file: whole or not at all. The bytes go to a new file in
//   the same folder, which is flushed to disk and then renamed over `path`. On any
//   failure the temporary file is removed and an existing file at `path` is left
//   exactly as it was. The new file gets the mode of any new file, 0666 less the
//   umask (0644 under the usual umask 022, 0600 under 077), whatever mode a
//   replaced file had.
// - a symbolic link that leads to a regular file: the link stays, and the file it
//   leads to is replaced whole in the same way, from its own folder.
// - "-" (the standard output), a FIFO, a device of characters (a terminal,
//   /dev/null) or a socket, also through a link: a stream, written to in order,
//   never replaced. A stream cannot take the bytes back: a failure may leave part of
//   them written.
// - anything else (a folder, a block device, a link that leads nowhere): refused,
//   and left as it is.
WriteResult writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace platform
