#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test_support {

// Things in a data folder that carry a file's name but are no ordinary file: each
// must be refused as the file would be when damaged, never waited on or read
// without end.
enum class HostileKind { Fifo, Device, Socket, Folder };

struct HostileCase {
    const char* name;
    HostileKind kind;
};

inline constexpr HostileCase kHostileCases[] = {
    {"a FIFO, which blocks an ordinary open until a writer comes", HostileKind::Fifo},
    {"a link to /dev/zero, which never ends", HostileKind::Device},
    {"a socket", HostileKind::Socket},
    {"a folder", HostileKind::Folder},
};

// Puts a thing of `kind` at `path`, creating the folders above it.
inline void makeHostile(const std::string& path, HostileKind kind) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    bool made = false;
    switch (kind) {
        case HostileKind::Fifo:
            made = ::mkfifo(path.c_str(), 0600) == 0;
            break;
        case HostileKind::Device:
            made = ::symlink("/dev/zero", path.c_str()) == 0;
            break;
        case HostileKind::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (path.size() >= sizeof address.sun_path) {
                throw std::runtime_error("socket path too long: " + path);
            }
            std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // The socket's name stays in the folder after the socket is closed.
            made = fd >= 0 &&
                   ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            if (fd >= 0) {
                ::close(fd);
            }
            break;
        }
        case HostileKind::Folder:
            made = std::filesystem::create_directory(path);
            break;
    }
    if (!made) {
        throw std::runtime_error("cannot make the hostile file " + path);
    }
}

}  // namespace test_support
