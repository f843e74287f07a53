#include "platform/jet/EarlyOpen.h"

#include <future>
#include <mutex>
#include <system_error>

namespace jet {

struct EarlyOpen::Pending {
    std::string path;
    OpenOptions options;
    std::future<Database> result;
};

namespace {

std::mutex registryMutex;
// The read nobody has taken yet; guarded by registryMutex.
std::shared_ptr<EarlyOpen::Pending> registered;

}  // namespace

EarlyOpen::EarlyOpen(const std::string& path, const OpenOptions& options) {
    const std::lock_guard lock(registryMutex);
    if (registered) {
        return;
    }
    auto pending = std::make_shared<Pending>();
    pending->path = path;
    pending->options = options;
    try {
        pending->result =
            std::async(std::launch::async, [path, options] { return readDatabase(path, options); });
    } catch (const std::system_error&) {
        // No thread to spare: the open reads when it is asked for.
        return;
    }
    pending_ = std::move(pending);
    registered = pending_;
}

EarlyOpen::~EarlyOpen() {
    if (!pending_) {
        return;
    }
    bool untaken = false;
    {
        const std::lock_guard lock(registryMutex);
        if (registered == pending_) {
            registered.reset();
            untaken = true;
        }
    }
    // A taken read was waited for by the open that took it.
    if (untaken) {
        pending_->result.wait();
    }
}

std::unique_ptr<Database> takeEarlyOpen(const std::string& path, const OpenOptions& options) {
    std::shared_ptr<EarlyOpen::Pending> taken;
    {
        const std::lock_guard lock(registryMutex);
        if (!registered || registered->path != path || !(registered->options == options)) {
            return nullptr;
        }
        taken = std::move(registered);
    }
    // An error of the early read is the error of this open.
    return std::make_unique<Database>(taken->result.get());
}

}  // namespace jet
