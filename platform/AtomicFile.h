#pragma once

#include <string>
#include <string_view>

namespace platform {

// What a whole-or-nothing write came to: done, or the step that failed and its
// error number (errno), so that a caller can say why.
struct WriteResult {
    enum class Step { None, Create, Write, Replace };
    Step failed = Step::None;
    int error = 0;

    bool ok() const { return failed == Step::None; }
    explicit operator bool() const { return ok(); }
};

// Writes `bytes` to `path` whole or not at all: the bytes go to a new file in
// the same folder, which is flushed to disk and then renamed over `path`. On
// any failure the temporary file is removed and an existing file at `path` is
// left exactly as it was. The new file is readable by everyone (mode 0644).
WriteResult writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace platform
