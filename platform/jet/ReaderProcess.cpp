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
#include <utility>

#include "platform/Descriptor.h"

namespace jet {

namespace {

using platform::Descriptor;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kDiagnosticsTail = 4096;
// The child's exit codes when it cannot become the reader: its descriptors could
// not be set up, or the program could not be executed.
constexpr int kSetupFailedExit = 126;
constexpr int kExecFailedExit = 127;
constexpr int kFirstFreeFd = 10;
constexpr int kStreamPipeBytes = 1 << 20;

[[noreturn]] void systemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void makePipe(platform::Descriptor& readEnd, platform::Descriptor& writeEnd) {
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
[[noreturn]] void execChild(const char* program, char* const* argv, int inputFd, int outFd,
                            int errFd, int nullFd, const ReaderLimits& limits) {
    // Move the descriptors out of the way first, so that no dup2 overwrites a source.
    int in = ::fcntl(inputFd, F_DUPFD, kFirstFreeFd);
    int out = ::fcntl(outFd, F_DUPFD, kFirstFreeFd);
    int err = ::fcntl(errFd, F_DUPFD, kFirstFreeFd);
    int null = ::fcntl(nullFd, F_DUPFD, kFirstFreeFd);
    if (in < 0 || out < 0 || err < 0 || null < 0 || ::dup2(null, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0 || ::dup2(in, 3) < 0) {
        ::_exit(kSetupFailedExit);
    }
    ::close_range(4, ~0U, 0);
    setLimit(RLIMIT_CORE, 0);
    if (limits.memoryBytes) {
        setLimit(RLIMIT_AS, limits.memoryBytes);
    }
    if (limits.cpuSeconds) {
        setLimit(RLIMIT_CPU, limits.cpuSeconds);
    }
    // The reader's own default dispositions, whatever the program had set.
    ::signal(SIGPIPE, SIG_DFL);
    char localeC[] = "LC_ALL=C";
    char* const environment[] = {localeC, nullptr};
    ::execve(program, argv, environment);
    const char message[] = "cannot start the database reader\n";
    [[maybe_unused]] auto ignored = ::write(2, message, sizeof message - 1);
    ::_exit(kExecFailedExit);
}

// The running reader: its process and the read ends of its two output pipes.
struct RunningReader {
    pid_t pid = -1;
    Descriptor output;
    Descriptor diagnostics;
};

RunningReader startReader(const std::string& program, const std::vector<std::string>& arguments,
                          int inputFd, const ReaderLimits& limits) {
    RunningReader reader;
    Descriptor outWrite, errWrite;
    makePipe(reader.output, outWrite);
    // Room for the whole stream of an ordinary data store, so that the reader
    // writes it in one go instead of waiting, 64 KiB at a time, for this process
    // to be scheduled and drain the pipe. Where the system refuses, the default
    // size only costs time.
    ::fcntl(reader.output.get(), F_SETPIPE_SZ, kStreamPipeBytes);
    makePipe(reader.diagnostics, errWrite);
    Descriptor devNull(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!devNull.valid()) {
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

    reader.pid = ::fork();
    if (reader.pid < 0) {
        systemError("fork");
    }
    if (reader.pid == 0) {
        execChild(program.c_str(), argv.data(), inputFd, outWrite.get(), errWrite.get(),
                  devNull.get(), limits);
    }
    return reader;
}

enum class PumpEnd { StreamsClosed, TimedOut, TooLarge };

// Collects both output streams until both are closed, the deadline passes or the
// output grows beyond its limit; the diagnostics keep only their tail.
PumpEnd pumpOutput(RunningReader& reader, Clock::time_point deadline, std::uint64_t maxOutputBytes,
                   ReaderOutcome& outcome) {
    pollfd fds[2] = {{reader.output.get(), POLLIN, 0}, {reader.diagnostics.get(), POLLIN, 0}};
    char buffer[65536];
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return PumpEnd::TimedOut;
        }
        const int ready = ::poll(fds, 2, static_cast<int>(left));
        if (ready < 0 && errno != EINTR) {
            return PumpEnd::StreamsClosed;
        }
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t n = platform::retryOnInterrupt(
                [&] { return ::read(fds[i].fd, buffer, sizeof buffer); });
            if (n <= 0) {
                fds[i].fd = -1;
                continue;
            }
            if (i == 0) {
                outcome.output.append(buffer, static_cast<std::size_t>(n));
                if (outcome.output.size() > maxOutputBytes) {
                    return PumpEnd::TooLarge;
                }
            } else {
                outcome.diagnostics.append(buffer, static_cast<std::size_t>(n));
                if (outcome.diagnostics.size() > 2 * kDiagnosticsTail) {
                    outcome.diagnostics.erase(0, outcome.diagnostics.size() - kDiagnosticsTail);
                }
            }
        }
    }
    return PumpEnd::StreamsClosed;
}

// Waits for the reader to end, within the deadline; a reader that is still running
// then, or whose output was cut off, is killed. Returns its wait status and whether
// it ran out of time.
std::pair<int, bool> reap(pid_t pid, PumpEnd pumped, Clock::time_point deadline) {
    int status = 0;
    bool timedOut = pumped == PumpEnd::TimedOut;
    for (;;) {
        if (timedOut || pumped == PumpEnd::TooLarge) {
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
    return {status, timedOut};
}

void classify(ReaderOutcome& outcome, int status, bool timedOut, bool tooLarge) {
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
}

}  // namespace

ReaderOutcome runReader(const std::string& program, const std::vector<std::string>& arguments,
                        int inputFd, const ReaderLimits& limits) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits.wallMs);
    RunningReader reader = startReader(program, arguments, inputFd, limits);

    ReaderOutcome outcome;
    const PumpEnd pumped = pumpOutput(reader, deadline, limits.maxOutputBytes, outcome);
    const auto [status, timedOut] = reap(reader.pid, pumped, deadline);
    if (outcome.diagnostics.size() > kDiagnosticsTail) {
        outcome.diagnostics.erase(0, outcome.diagnostics.size() - kDiagnosticsTail);
    }
    classify(outcome, status, timedOut, pumped == PumpEnd::TooLarge);
    return outcome;
}

}  // namespace jet
