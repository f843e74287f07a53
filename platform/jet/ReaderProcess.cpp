#include "platform/jet/ReaderProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "platform/jet/ReaderSanitizer.h"

namespace jet {

namespace {

constexpr std::size_t kDiagnosticsTail = 4096;
constexpr int kFirstFreeFd = 10;
constexpr int kStreamPipeBytes = 1 << 20;
// The largest file the reader may write. It writes none; libmdb's complaints go to
// an in-memory file, which the memory limit does not cover.
constexpr rlim_t kMaxReaderFileBytes = 16 << 20;

class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

  private:
    int fd_;
};

[[noreturn]] void systemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void makePipe(Fd& readEnd, Fd& writeEnd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        systemError("pipe2");
    }
    readEnd.reset(fds[0]);
    writeEnd.reset(fds[1]);
}

void setLimit(int resource, rlim_t value) {
    struct rlimit limit = {value, value};
    ::setrlimit(resource, &limit);
}

// In the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void execChild(const char* program, char* const* argv, char* const* environment,
                            int inputFd, int outFd, int errFd, int nullFd,
                            const ReaderLimits& limits) {
    // Move the descriptors out of the way first, so that no dup2 overwrites a source.
    int in = ::fcntl(inputFd, F_DUPFD, kFirstFreeFd);
    int out = ::fcntl(outFd, F_DUPFD, kFirstFreeFd);
    int err = ::fcntl(errFd, F_DUPFD, kFirstFreeFd);
    int null = ::fcntl(nullFd, F_DUPFD, kFirstFreeFd);
    if (in < 0 || out < 0 || err < 0 || null < 0 || ::dup2(null, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0 || ::dup2(in, 3) < 0) {
        ::_exit(126);
    }
    ::close_range(4, ~0U, 0);
    setLimit(RLIMIT_CORE, 0);
    setLimit(RLIMIT_FSIZE, kMaxReaderFileBytes);
    if (limits.memoryBytes && !kSanitizerBuild) {
        setLimit(RLIMIT_AS, limits.memoryBytes);
    }
    if (limits.cpuSeconds) {
        setLimit(RLIMIT_CPU, limits.cpuSeconds);
    }
    // The reader's own default dispositions, whatever the program had set; a write
    // past the file size limit fails instead of ending the reader.
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGXFSZ, SIG_IGN);
    ::execve(program, argv, environment);
    const char message[] = "cannot start the database reader\n";
    [[maybe_unused]] auto ignored = ::write(2, message, sizeof message - 1);
    ::_exit(127);
}

}  // namespace

ReaderOutcome runReader(const std::string& program, const std::vector<std::string>& arguments,
                        int inputFd, const ReaderLimits& limits) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits.wallMs);

    Fd outRead, outWrite, errRead, errWrite;
    makePipe(outRead, outWrite);
    // Room for the whole stream of an ordinary data store, so that the reader
    // writes it in one go instead of waiting, 64 KiB at a time, for this process
    // to be scheduled and drain the pipe. Where the system refuses, the default
    // size only costs time.
    ::fcntl(outRead.get(), F_SETPIPE_SZ, kStreamPipeBytes);
    makePipe(errRead, errWrite);
    Fd devNull(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (devNull.get() < 0) {
        systemError("open /dev/null");
    }

    // Everything the child needs is prepared before fork.
    std::vector<std::string> argStore;
    argStore.push_back(program);
    argStore.insert(argStore.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : argStore) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> environmentStore{"LC_ALL=C"};
    if (kSanitizerBuild) {
        environmentStore.push_back(readerAsanOptions(limits.memoryBytes));
        environmentStore.push_back(readerUbsanOptions());
    }
    std::vector<char*> environment;
    for (auto& e : environmentStore) {
        environment.push_back(e.data());
    }
    environment.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) {
        systemError("fork");
    }
    if (pid == 0) {
        execChild(program.c_str(), argv.data(), environment.data(), inputFd, outWrite.get(),
                  errWrite.get(), devNull.get(), limits);
    }
    outWrite.reset();
    errWrite.reset();

    ReaderOutcome outcome;
    bool timedOut = false;
    bool tooLarge = false;
    pollfd fds[2] = {{outRead.get(), POLLIN, 0}, {errRead.get(), POLLIN, 0}};
    char buffer[65536];
    while ((fds[0].fd >= 0 || fds[1].fd >= 0) && !timedOut && !tooLarge) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        const int ready = ::poll(fds, 2, static_cast<int>(left));
        if (ready < 0 && errno != EINTR) {
            break;
        }
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                fds[i].fd = -1;
                continue;
            }
            if (i == 0) {
                outcome.output.append(buffer, static_cast<std::size_t>(n));
                tooLarge = outcome.output.size() > limits.maxOutputBytes;
            } else {
                outcome.diagnostics.append(buffer, static_cast<std::size_t>(n));
                if (outcome.diagnostics.size() > 2 * kDiagnosticsTail) {
                    outcome.diagnostics.erase(0, outcome.diagnostics.size() - kDiagnosticsTail);
                }
            }
        }
    }

    // Both streams are closed (or we gave up): wait for the exit within the deadline.
    int status = 0;
    for (;;) {
        if (timedOut || tooLarge) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) {
            break;
        }
        if (Clock::now() >= deadline) {
            timedOut = true;
            continue;
        }
        ::poll(nullptr, 0, 1);
    }

    if (outcome.diagnostics.size() > kDiagnosticsTail) {
        outcome.diagnostics.erase(0, outcome.diagnostics.size() - kDiagnosticsTail);
    }
    if (timedOut) {
        outcome.ending = ReaderOutcome::Ending::TimedOut;
    } else if (tooLarge) {
        outcome.ending = ReaderOutcome::Ending::OutputTooLarge;
    } else if (WIFSIGNALED(status)) {
        outcome.ending = ReaderOutcome::Ending::Signalled;
        outcome.code = WTERMSIG(status);
    } else {
        outcome.ending = ReaderOutcome::Ending::Exited;
        outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return outcome;
}

}  // namespace jet
