#include "platform/jet/EarlyOpen.h"

#include <system_error>

namespace jet {

EarlyOpen::EarlyOpen(const std::string& path, const OpenOptions& options)
    : path_(path), options_(options) {
    try {
        result_ =
            std::async(std::launch::async, [path, options] { return openDatabase(path, options); });
    } catch (const std::system_error&) {
        // No thread to spare: the open reads when it is asked for.
    }
}

EarlyOpen::~EarlyOpen() {
    if (result_.valid()) {
        result_.wait();
    }
}

std::unique_ptr<Database> EarlyOpen::take(const std::string& path, const OpenOptions& options) {
    if (!result_.valid() || path != path_ || !(options == options_)) {
        return nullptr;
    }
    // An error of the early read is the error of this open.
    return std::make_unique<Database>(result_.get());
}

}  // namespace jet
